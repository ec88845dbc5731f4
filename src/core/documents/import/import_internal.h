#pragma once

// Helpers that the loaders and the document tools of this folder share.

#include <QString>
#include <vector>

namespace qv {

class TQVDocument;

// Deletes the words whose flag in `Gone` is set (`Gone[i]` for word `From + i`) in one pass over
// the words from `From` on, so that many deletions cost no more than one.
void RemoveMarkedWords(TQVDocument& Doc, int From, const std::vector<char>& Gone);

// Every run of `Ch` in the text becomes a single one.
void CollapseRuns(QString& Text, QChar Ch);

// Links the word to the first entry with its characters (in the document's main set) whose
// Mandarin reading begins with a capital; false, changing nothing, when there is none.
bool ChooseCapitalEntry(TQVDocument& Doc, int WordID);

} // namespace qv
