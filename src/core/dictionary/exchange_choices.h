#pragma once

// What the dictionary's maintenance dialogs offer and say: the dictionary's languages and
// categories as choices, the default file names, the messages at the end of an import and the
// rows of the dictionary summary.

#include <QDateTime>
#include <QString>
#include <vector>

namespace qv {

class TDictionary;
struct TImportResult;
struct TExportResult;

struct TNameChoice {
    QString Name;
    int ID = 0;
};

// The definition languages in the order of the list.
[[nodiscard]] std::vector<TNameChoice> LanguageChoices(const TDictionary& Dict);
// The categories by their full names, without the "none" line "- (-)".
[[nodiscard]] std::vector<TNameChoice> CategoryChoices(const TDictionary& Dict);

// "Quorvel Export 2026.12.14 01.15.00.txt"
[[nodiscard]] QString DefaultExportFileName(const QDateTime& Now);
// "Quorvel Dictionary 2026.12.14 01.15.00.zip"
[[nodiscard]] QString DefaultBackupFileName(const QDateTime& Now);

// The question after an import run that may have changed the dictionary ("Import completed
// successfully." or "Import cancelled.", the rows processed and "Do you wish to save the
// dictionary?"). Empty when no row was written and there is nothing to save.
[[nodiscard]] QString ImportSaveQuestion(const TImportResult& Result);

// One row of the dictionary summary: a caption (indented for the rows of a language) and a count.
struct TSummaryRow {
    QString Caption;
    int Count = 0;
};
// The words, the words with definitions and the definitions, each followed by the counts of
// every language of the list.
[[nodiscard]] std::vector<TSummaryRow> DictionarySummary(TDictionary& Dict);

} // namespace qv
