// Whether a tidied import row can make a dictionary entry.

#include "core/char_lookup/syllable_lookup.h"
#include "core/char_lookup/variant_correction.h"
#include "core/chardata/char_data.h"
#include "core/dictionary/import_rows.h"

#include <algorithm>

namespace qv {

namespace {

// Romanization longer than 79 UTF-16 units counts as absent for IsPresent and is rejected by
// RomTextsValid.
constexpr int MaxRomChars = 79;

// A character not in the character table has type 0 and so belongs to no character set.
quint16 CharType(const TdmCharData& Data, QChar Ch)
{
    const TCharInfo* row = Data.tblCharInfo.idxCharCode.FindFirst(Data.tblCharInfo.Rows, Ch.unicode());
    return row != nullptr ? row->ci_CharType : 0;
}

// A trailing "?" marks a value left unchecked, which counts as absent just like an empty or
// over-long text.
bool IsPresent(const QString& Text, int MaxChars)
{
    return !Text.isEmpty() && Text.size() <= MaxChars && !Text.endsWith(u'?');
}

// A text is rejected when it holds any of the listed characters or any character in the three
// listed code ranges.
bool HasForbiddenChar(const QString& Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u == u',' || u == u'/' || u == u'\\' || u == 0xFF0C || (u >= 0x3040 && u <= 0x312F) ||
               (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xE000 && u <= 0xF8FF);
    });
}

// Tests only the low byte of each UTF-16 unit: "é" (U+00E9) has low byte 0xE9 and rejects the
// text.
bool HasHighLowByte(const QString& Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar ch) { return (ch.unicode() & 0xFF) >= 0x80; });
}

// At least one character of the data and none that only the other character set has.
bool FitsCharSet(const TdmCharData& Data, const QString& Text, quint16 OwnSet, quint16 OtherSet)
{
    // For example, a simplified text holding a character typed only as traditional fails. A text
    // with no character of the table at all, such as Latin letters alone, also fails, because
    // chinese stays false.
    bool chinese = false;
    for (QChar ch : Text) {
        const quint16 type = CharType(Data, ch);
        if ((type & OtherSet) != 0 && (type & OwnSet) == 0)
            return false;
        chinese = chinese || (type & ctAll) != 0;
    }
    return chinese;
}

bool HasSurrogate(const QString& Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar ch) { return ch.isSurrogate(); });
}

// The checks run in order: blanks, length and forbidden characters, then traditional variants
// (checked on a copy, so the row is not changed), then equal lengths when both texts are present
// (2 simplified and 3 traditional characters fail), then each text against its character set.
bool CharTextsValid(const TdmCharData& Data, const TChinWordData& Word)
{
    const QString& simp = Word.Simplified;
    const QString& trad = Word.Traditional;
    for (const QString* text : {&simp, &trad}) {
        if (text->contains(u' ') || text->size() > DictMaxChineseChars || HasForbiddenChar(*text))
            return false;
    }
    QString corrected = trad;
    if (CorrectTradVariants(corrected))
        return false;
    if (IsPresent(simp, DictMaxChineseChars) && IsPresent(trad, DictMaxChineseChars) &&
        simp.size() != trad.size())
        return false;
    if (!simp.isEmpty() && !FitsCharSet(Data, simp, ctSimplified, ctTraditional))
        return false;
    return trad.isEmpty() || FitsCharSet(Data, trad, ctTraditional, ctSimplified);
}

bool RomTextsValid(const TdmCharData& Data, const TChinWordData& Word)
{
    for (const QString* text : {&Word.Mandarin, &Word.Cantonese}) {
        if (text->size() > MaxRomChars || HasHighLowByte(*text))
            return false;
    }
    return (Word.Mandarin.isEmpty() || IsValidRomText(Data, Word.Mandarin, 2)) &&
           (Word.Cantonese.isEmpty() || IsValidRomText(Data, Word.Cantonese, 22));
}

} // namespace

// Surrogates are checked first so that such rows report OutsideBmp rather than Invalid. Simplified
// characters count only with Mandarin, while traditional characters count with either reading:
// simplified plus Cantonese alone is Invalid.
TImportRowFault CheckImportWord(const TdmCharData& Data, const TChinWordData& Word)
{
    if (HasSurrogate(Word.Simplified) || HasSurrogate(Word.Traditional))
        return TImportRowFault::OutsideBmp;
    const bool mand = IsPresent(Word.Mandarin, MaxRomChars);
    const bool cant = IsPresent(Word.Cantonese, MaxRomChars);
    const bool present = (IsPresent(Word.Simplified, DictMaxChineseChars) && mand) ||
                         (IsPresent(Word.Traditional, DictMaxChineseChars) && (mand || cant));
    if (!present || !CharTextsValid(Data, Word) || !RomTextsValid(Data, Word))
        return TImportRowFault::Invalid;
    return TImportRowFault::None;
}

bool IsValidImportWord(const TdmCharData& Data, const TChinWordData& Word)
{
    return CheckImportWord(Data, Word) == TImportRowFault::None;
}

} // namespace qv
