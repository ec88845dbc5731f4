// quorvel-cli lookup and dict: word look-up in the dictionary by characters, romanization or
// definition text, and the dictionary's counts. The dictionary is loaded read-only.

#include "app/cli/commands.h"
#include "core/chardata/data_folder.h"
#include "core/dictionary/dictionary.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"
#include "core/shell/lookup_list.h"
#include "core/shell/lookup_sources.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// Loads the dictionary without ever writing: the per-user folder is named, not created.
TDictionary& LoadedDictionary()
{
    static bool loaded = false;
    if (!loaded) {
        TQVFolders folders;
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        folders.UserFolder = base.isEmpty() ? QString() : base + u"/Quorvel"_s;
        folders.ProgramFolder = DataFolder();
        folders.DocumentsFolder = QDir::homePath();
        SetOptionsFolders(folders);
        (void)Dictionary().Load(false);
        loaded = true;
    }
    return Dictionary();
}

// Appends the IDs not yet in `Found`.
void AddNew(std::vector<int>& Found, const std::vector<int>& IDs)
{
    for (int id : IDs) {
        if (std::find(Found.begin(), Found.end(), id) == Found.end())
            Found.push_back(id);
    }
}

// Sorts by rank (stable).
void SortByRank(TDictionary& Dict, std::vector<int>& IDs)
{
    std::stable_sort(IDs.begin(), IDs.end(),
                     [&](int a, int b) { return unsigned(Dict.GetCWRank(a)) < unsigned(Dict.GetCWRank(b)); });
}

// The words that a romanization search key finds in a reading index: every entry whose key
// matches (wildcards in the key: every entry that matches the pattern), in rank order.
std::vector<int> SearchReadings(TDictionary& Dict, const TRomListSource& Source, const QString& Key,
                                bool Mandarin)
{
    TLookupList entries;
    entries.BuildEveryPosition(Source);
    const std::vector<int> rows = IsWildcardSearchText(Key)
                                      ? SearchWildcardRows(entries, Source, Key, true)
                                      : SearchRomanizationRows(entries, Source, Key, Mandarin, true);
    std::vector<int> ids = WordIDsOfRows(entries, Source, rows);
    SortByRank(Dict, ids);
    return ids;
}

// The query as Pinyin in the Mandarin index first, then read in each Cantonese scheme (as stored
// Yale) in the Cantonese index.
std::vector<int> FindByRom(TDictionary& Dict, const QString& Query, int Limit)
{
    const int yiBuTones = Options().YiBuTones();
    std::vector<int> found = SearchReadings(Dict, TRomListSource(Dict, RomSchemePinyinDigits, yiBuTones),
                                            RomSearchInput(Query, true), true);
    // Cantonese matches follow the Mandarin ones: the Cantonese index is sorted only when they
    // can still be shown.
    if (int(found.size()) >= Limit) {
        found.resize(std::size_t(Limit));
        return found;
    }
    const TRomListSource yale(Dict, RomSchemeYaleDigits, yiBuTones);
    QStringList keys;
    for (int scheme = RomSchemeYaleMarks; scheme <= RomSchemeJyutpingPlain; ++scheme) {
        const QString key = RomSearchInput(ConvertCantRom(Query, scheme, 0), false);
        if (!RomSearchPrefix(key).isEmpty() && !keys.contains(key))
            keys << key;
    }
    std::vector<int> cantonese;
    for (const QString& key : keys)
        AddNew(cantonese, SearchReadings(Dict, yale, key, false));
    SortByRank(Dict, cantonese);
    AddNew(found, cantonese);
    found.resize(std::min(found.size(), std::size_t(Limit)));
    return found;
}

std::vector<int> FindByChars(TDictionary& Dict, const QString& Query, bool Simplified, int Limit)
{
    std::vector<int> found;
    for (const TChinSortOrders index :
         {Simplified ? cdxSimplified : cdxTraditional, Simplified ? cdxTraditional : cdxSimplified}) {
        int pos = 0;
        if (!Dict.FindFirstChinese(Query, index, pos))
            continue;
        // A text sorts before the longer texts that begin with it: exact matches come first.
        for (; pos <= Dict.SortIndexCount(index) && int(found.size()) < Limit; ++pos) {
            const int id = Dict.GetWordIDFromIndex(pos, index);
            if (id <= 0)
                continue;
            if (!Dict.GetCWChinese(id, index == cdxSimplified).startsWith(Query))
                break;
            found.push_back(id);
        }
        if (!found.empty())
            break;
    }
    return found;
}

// Definitions that are the query itself, then those that begin with it as a word, each group in
// rank order. "*" and "?" search the definitions as wildcards.
std::vector<int> FindByDef(TDictionary& Dict, const QString& Query, int Limit)
{
    const TDefListSource source(Dict, Options().DefsMainLanguage());
    TLookupList entries;
    entries.BuildEveryPosition(source);
    const bool wildcard = IsWildcardSearchText(Query);
    std::vector<int> found = WordIDsOfRows(entries, source,
                                           wildcard ? SearchWildcardRows(entries, source, Query, true)
                                                    : SearchDefinitionRows(entries, source, Query, true));
    SortByRank(Dict, found);
    if (!wildcard && int(found.size()) < Limit) {
        std::vector<int> longer =
            WordIDsOfRows(entries, source, SearchWildcardRows(entries, source, Query + u" *"_s, true));
        SortByRank(Dict, longer);
        AddNew(found, longer);
    }
    found.resize(std::min(found.size(), std::size_t(Limit)));
    return found;
}

bool HasChinese(const QString& Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar ch) { return ch.unicode() >= 0x2E80; });
}

QStringList Definitions(TDictionary& Dict, int WordID)
{
    TDefsDataArray defs;
    Dict.GetWordDefsDataArray(defs, WordID, 0, false);
    QStringList texts;
    for (const TDefsData& def : defs)
        texts << def.DefText;
    return texts;
}

// The reading in a scheme, without the invisible syllable marks of the display form.
QString Reading(TDictionary& Dict, int WordID, int Scheme)
{
    QString reading = Dict.GetChinWord_Romanization(WordID, Scheme);
    reading.remove(QChar(0x1F));
    return reading;
}

void PrintResults(TDictionary& Dict, const std::vector<int>& IDs, const TArgs& Args, TCliIo& Io)
{
    const int scheme = Args.IntValue(u"--scheme"_s, RomSchemePinyinMarks, 1, 27);
    if (!IsRomScheme(scheme))
        throw TUsageError(u"--scheme must be 1 to 3 (Mandarin) or 21 to 27 (Cantonese)"_s);
    const bool simplified = Args.Choice(u"--charset"_s, {u"1"_s, u"2"_s}, u"1"_s) == u"1";
    if (!Args.Has(u"--json"_s)) {
        for (int id : IDs) {
            Io.Out << Dict.GetCWChinese(id, simplified) << '\t' << Reading(Dict, id, scheme) << '\t'
                   << Definitions(Dict, id).join(u"; "_s) << '\n';
        }
        return;
    }
    QJsonArray array;
    for (int id : IDs) {
        QJsonObject entry;
        entry[u"simplified"_s] = Dict.GetCWSimp(id);
        entry[u"traditional"_s] = Dict.GetCWTrad(id);
        entry[u"mandarin"_s] = Dict.GetCWMandRaw(id);
        entry[u"cantonese"_s] = Dict.GetCWCantRaw(id);
        entry[u"reading"_s] = Reading(Dict, id, scheme);
        entry[u"definitions"_s] = QJsonArray::fromStringList(Definitions(Dict, id));
        entry[u"rank"_s] = Dict.GetCWRank(id);
        entry[u"frequency"_s] = Dict.GetCWFreq(id);
        array.append(entry);
    }
    Io.Out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

int RunLookup(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    const QString query = TextArgument(Args.Positional(0), Io).trimmed();
    const QString by = Args.Choice(u"--by"_s, {u"auto"_s, u"chars"_s, u"rom"_s, u"def"_s}, u"auto"_s);
    const int limit = Args.IntValue(u"--limit"_s, 20, 1, 100000);
    const bool simplified = Args.Choice(u"--charset"_s, {u"1"_s, u"2"_s}, u"1"_s) == u"1";
    if (query.isEmpty())
        throw TUsageError(u"QUERY is empty"_s);
    TDictionary& dict = LoadedDictionary();
    std::vector<int> found;
    if (by == u"chars" || (by == u"auto" && HasChinese(query)))
        found = FindByChars(dict, query, simplified, limit);
    else if (by == u"rom")
        found = FindByRom(dict, query, limit);
    else if (by == u"def")
        found = FindByDef(dict, query, limit);
    else {
        found = FindByRom(dict, query, limit);
        if (found.empty())
            found = FindByDef(dict, query, limit);
    }
    if (found.empty()) {
        Io.Err << "Nothing found.\n";
        return ExitNotFound;
    }
    PrintResults(dict, found, Args, Io);
    return ExitOk;
}

int RunInfo(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(0, 0);
    TDictionary& dict = LoadedDictionary();
    if (dict.LoadedFileName().isEmpty()) {
        Io.Err << "No dictionary file found.\n";
        return ExitNotFound;
    }
    Io.Out << "File: " << dict.LoadedFileName() << '\n'
           << "Words: " << dict.GetChinWordCount() << '\n'
           << "Words with definitions: " << dict.GetChinWordHasDefCount(0) << '\n'
           << "Definitions: " << dict.GetDefCount(0) << '\n'
           << "Languages: " << dict.LanguageList.join(u", "_s) << '\n'
           << "Parts of speech: " << dict.POSList.size() << '\n';
    return ExitOk;
}

} // namespace

TCommand LookupCommand()
{
    return TCommand{u"lookup"_s,
                    u"Find words by characters, romanization or definition."_s,
                    u"QUERY"_s,
                    u"Characters find the word and the longer words that begin with it; romanization in any\n"
                    "scheme matches with or without tones (\"*\" and \"?\" are wildcards); definition text\n"
                    "matches whole words. Prints one entry a line: characters, reading, definitions.\n"
                    "QUERY \"-\" reads standard input."_s,
                    {{u"--by"_s, u"auto|chars|rom|def"_s, u"what the query is (default auto)"_s},
                     {u"--scheme"_s, u"N"_s, u"romanization scheme of the reading (default 1)"_s},
                     {u"--charset"_s, u"1|2"_s, u"1 simplified, 2 traditional characters (default 1)"_s},
                     {u"--limit"_s, u"N"_s, u"at most N entries (default 20)"_s},
                     {u"--json"_s, QString(), u"print a JSON array"_s}},
                    RunLookup,
                    {}};
}

TCommand DictCommand()
{
    TCommand info{
        u"info"_s, u"Print the dictionary's counts and the file in use."_s, QString(), QString(), {}, RunInfo,
        {}};
    std::vector<TCommand> commands{info};
    for (TCommand& command : DictExchangeCommands())
        commands.push_back(std::move(command));
    commands.push_back(DictEntryCommand());
    return TCommand{u"dict"_s, u"The dictionary."_s, QString(), QString(), {}, {}, commands};
}

} // namespace qv::cli
