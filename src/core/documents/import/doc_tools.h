#pragma once

// Whole-document tools of the editor: removing repeated words, numbering paragraphs as bookmarks
// and collecting the verse references of a range.

#include <QString>

namespace qv {

class TQVDocument;

// Deletes every word whose key (the chosen texts: simplified, traditional, raw Mandarin, raw
// Cantonese, without regard to case) was met before it; the number removed. With
// `PromptBeforeDelete` the user confirms first, and anything but OK removes nothing and gives 0.
int Deduplicate(TQVDocument& Doc, bool Simp, bool Trad, bool Mand, bool Cant, bool PromptBeforeDelete);

// Gives every paragraph of the main part that starts with a superscript number N the bookmark
// "Paragraph N"; with `Overwrite` such bookmarks are removed first.
void AutoNumberParagraphs(TQVDocument& Doc, bool Overwrite);

// The verse references of the words FirstWord..LastWord, each followed by ";", every run after
// the word that stands before it: "约翰福音3:16;4:2;".
[[nodiscard]] QString GetReferencesAsString(const TQVDocument& Doc, int FirstWord, int LastWord);

} // namespace qv
