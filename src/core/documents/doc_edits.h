#pragma once

// Single edits of a document with the reason a refused edit gives, for callers that report to a
// person (the command line, dialogs).

#include <QString>

namespace qv {

class TQVDocument;

struct TDocEditResult {
    bool Ok = false;
    QString Reason; // why the edit was refused
};

[[nodiscard]] TDocEditResult MergeWithNextEdit(TQVDocument& doc, int wordID);
[[nodiscard]] TDocEditResult SplitWordEdit(TQVDocument& doc, int wordID, int firstLength);
// Ends the paragraph after word `wordID` (the editor's Enter key with the word selected and the
// insertion point after it).
[[nodiscard]] TDocEditResult InsertParagraphEdit(TQVDocument& doc, int wordID);
[[nodiscard]] TDocEditResult NewStyleEdit(TQVDocument& doc, const QString& name);
[[nodiscard]] TDocEditResult DeleteStyleEdit(TQVDocument& doc, int styleID);
[[nodiscard]] TDocEditResult AddLanguageEdit(TQVDocument& doc, const QString& name);

} // namespace qv
