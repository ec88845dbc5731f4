/*
 * Turns the dictionary's "name=id" language and category lists into dialog choices, builds
 * time-stamped default file names and the question asked after an import, and assembles the
 * summary rows from the dictionary's counts. ChoicesOf parses both lists. CategoryChoices then
 * filters its entries and renames them. DictionarySummary reuses LanguageChoices, so its indented
 * rows follow the order of the language list.
 */
#include "core/dictionary/exchange_choices.h"

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_import.h"

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// "name=id" lines into choices; lines without an ID are skipped.
std::vector<TNameChoice> ChoicesOf(const QStringList& Lines)
{
    std::vector<TNameChoice> choices;
    for (const QString& line : Lines) {
        // The last '=' splits name from ID, so a name may itself hold '='; "a=b=3" gives the name
        // "a=b" and the ID 3.
        const qsizetype equals = line.lastIndexOf(u'=');
        bool ok = false;
        // A line without '=' or with a non-numeric ID leaves ok false and is skipped; an ID of 0
        // still parses and is kept here.
        const int id = equals < 0 ? 0 : line.mid(equals + 1).trimmed().toInt(&ok);
        if (ok)
            choices.push_back({line.left(equals), id});
    }
    return choices;
}

} // namespace

std::vector<TNameChoice> LanguageChoices(const TDictionary& Dict)
{
    return ChoicesOf(Dict.LanguageList);
}

std::vector<TNameChoice> CategoryChoices(const TDictionary& Dict)
{
    std::vector<TNameChoice> choices;
    for (TNameChoice& choice : ChoicesOf(Dict.CategoryList)) {
        // Entries with ID 0 and the "- (-)" line are no choices.
        if (choice.ID == 0 || choice.Name.trimmed() == u"- (-)")
            continue;
        // The name from the list is replaced by the text CPIDToFullText gives for the ID.
        choice.Name = TDictionary::CPIDToFullText(choice.ID, Dict.CategoryList).trimmed();
        choices.push_back(std::move(choice));
    }
    return choices;
}

QString DefaultExportFileName(const QDateTime& Now)
{
    // The time uses dots rather than colons, because colons are not allowed in file names on
    // Windows.
    return u"Quorvel Export "_s + Now.toString(u"yyyy.MM.dd hh.mm.ss"_s) + u".txt"_s;
}

QString DefaultBackupFileName(const QDateTime& Now)
{
    return u"Quorvel Dictionary "_s + Now.toString(u"yyyy.MM.dd hh.mm.ss"_s) + u".zip"_s;
}

QString ImportSaveQuestion(const TImportResult& Result)
{
    // No processed rows means an empty string, which stands for "nothing to ask".
    if (Result.Processed() == 0)
        return QString();
    const QString start = Result.Cancelled ? u"Import cancelled.\n"_s : u"Import completed successfully.\n"_s;
    return start + u"%1 rows processed\n\nDo you wish to save the dictionary?"_s.arg(Result.Processed());
}

std::vector<TSummaryRow> DictionarySummary(TDictionary& Dict)
{
    const std::vector<TNameChoice> languages = LanguageChoices(Dict);
    std::vector<TSummaryRow> rows;
    rows.push_back({u"Chinese words"_s, Dict.GetChinWordCount()});
    // The unindented rows pass 0 as the language, the indented ones each language's ID; with two
    // languages the summary has 2 + 2 + 1 + 2 = 7 rows.
    rows.push_back({u"Chinese words with definitions"_s, Dict.GetChinWordHasDefCount(0)});
    for (const TNameChoice& language : languages)
        rows.push_back({u"    "_s + language.Name, Dict.GetChinWordHasDefCount(language.ID)});
    rows.push_back({u"Definitions"_s, Dict.GetDefCount(0)});
    for (const TNameChoice& language : languages)
        rows.push_back({u"    "_s + language.Name, Dict.GetDefCount(language.ID)});
    return rows;
}

} // namespace qv
