#pragma once

#include <QString>
#include <span>

// Variant and non-standard characters in text from outside (typed, pasted, converted, imported),
// replaced by the forms that the dictionary and the character tables use. The callers decide when
// to correct: the traditional correction for traditional text, the simplified one for simplified.
namespace qv {

struct TVariantPair {
    char16_t Variant;
    char16_t Standard;
};

// The 533 variant characters with their standard forms, sorted by the variant's code.
std::span<const TVariantPair> VariantPairs();

// "什麼" becomes "甚麼"; then every character of the variant table is replaced, in one pass (a
// replacement is not looked up again: 堿 becomes 碱, not 鹼). True when the table replaced at
// least one character.
bool CorrectTradVariants(QString& text);
// In a text of two or more characters: 麼 or 麽 after one of 什怎多那这要恁甚 becomes 么, then
// 甚 before 么 becomes 什 (甚麽 gives 什么).
void CorrectSimpVariants(QString& text);

} // namespace qv
