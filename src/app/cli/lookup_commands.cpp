// quorvel-cli lookup and dict: word look-up in the dictionary by characters, romanization or
// definition text, and the dictionary's counts. The dictionary is loaded read-only.

#include "app/cli/cli_dictionary.h"
#include "app/cli/cli_input.h"
#include "app/cli/commands.h"
#include "core/clipboard/clip_lookup.h"
#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"
#include "core/shell/grid_commands.h"
#include "core/shell/word_search.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// Collects the text of each definition record GetWordDefsDataArray fills for the word, in the
// order given; a word without definitions gives an empty list, which the plain output prints as an
// empty third column and the JSON output as [].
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
    // QString::remove(QChar) drops every occurrence, so a reading of several syllables loses all
    // its marks, not only the first.
    reading.remove(QChar(0x1F));
    return reading;
}

// Shared by lookup and clip lookup, so both print readings in the same scheme; a bad --scheme
// value makes SchemeArg report the error, and without the option readings come in Pinyin with tone
// marks.
int SchemeOf(const TArgs& Args)
{
    return Args.Has(u"--scheme"_s) ? SchemeArg(Args.Value(u"--scheme"_s), u"--scheme"_s, false)
                                   : RomSchemePinyinMarks;
}

// The line "Copy Entry" of the results grid puts on the clipboard for each word: characters,
// reading and every definition of the main language, TAB-separated.
void PrintEntryLines(TDictionary& Dict, const std::vector<int>& IDs, int Scheme, bool Simplified, TCliIo& Io)
{
    // One line per ID in the order found; unlike the plain and JSON outputs, which list every
    // definition, these lines carry only the definitions of the main language from Options.
    for (int id : IDs) {
        Io.Out << EntryLine(Dict.GetCWChinese(id, Simplified), Reading(Dict, id, Scheme),
                            EntryLineDefinitions(Dict, id, Options().DefsMainLanguage(), QString()), {})
               << '\n';
    }
}

// The output format is chosen in a fixed order: --entry-line wins over --json, so "--json
// --entry-line" prints entry lines; without either, plain TAB-separated lines; JSON only with
// --json alone.
void PrintResults(TDictionary& Dict, const std::vector<int>& IDs, const TArgs& Args, TCliIo& Io)
{
    const int scheme = SchemeOf(Args);
    // Only "1" (simplified) or "2" (traditional) is offered to Choice, with "1" as the default;
    // any other accepted value would count as traditional.
    const bool simplified = Args.Choice(u"--charset"_s, {u"1"_s, u"2"_s}, u"1"_s) == u"1";
    if (Args.Has(u"--entry-line"_s)) {
        PrintEntryLines(Dict, IDs, scheme, simplified, Io);
        return;
    }
    if (!Args.Has(u"--json"_s)) {
        // Each line holds the characters in the chosen set, the reading and all definitions joined
        // by "; ".
        for (int id : IDs) {
            Io.Out << Dict.GetCWChinese(id, simplified) << '\t' << Reading(Dict, id, scheme) << '\t'
                   << Definitions(Dict, id).join(u"; "_s) << '\n';
        }
        return;
    }
    // JSON ignores --charset: each entry carries both character forms and the raw stored Mandarin
    // and Cantonese readings next to the reading formatted in the chosen scheme.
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
    // The whole array is built before anything is written, so nothing appears on standard output
    // until every entry is gathered.
    Io.Out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// Every argument is checked before the dictionary is loaded, so a usage error comes out without
// the cost of loading it.
int RunLookup(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    TWordSearch search;
    // Trimming comes before the empty check below, so a query of only spaces or line breaks is
    // rejected as empty.
    search.Query = TextArgument(Args.Positional(0), Io).trimmed();
    const QStringList byNames{u"auto"_s, u"chars"_s, u"rom"_s, u"def"_s};
    // The enum value is the position of the name in byNames, so the order auto, chars, rom, def
    // must stay the same as TWordSearchBy's; the cast is valid only when Choice returns one of the
    // listed names.
    search.By = TWordSearchBy(byNames.indexOf(Args.Choice(u"--by"_s, byNames, u"auto"_s)));
    // At most 20 results by default; an explicit --limit must lie between 1 and 100000.
    search.Limit = Args.IntValue(u"--limit"_s, 20, 1, 100000);
    search.Simplified = Args.Choice(u"--charset"_s, {u"1"_s, u"2"_s}, u"1"_s) == u"1";
    if (search.Query.isEmpty())
        throw TUsageError(u"QUERY is empty"_s);
    // A null dictionary ends the command with exit status 1 and nothing printed here.
    TDictionary* dict = ReadOnlyDictionary(Io);
    if (dict == nullptr)
        return ExitNotFound;
    // Yi/bu tone handling and the definition language come from the program's options, not from
    // the command line.
    search.YiBuTones = Options().YiBuTones();
    search.LanguageID = Options().DefsMainLanguage();
    const std::vector<int> found = FindWords(*dict, search);
    // No match writes only to standard error and gives exit status 1, so scripts can test the
    // status without parsing the output.
    if (found.empty()) {
        Io.Err << "Nothing found.\n";
        return ExitNotFound;
    }
    PrintResults(*dict, found, Args, Io);
    return ExitOk;
}

// The longest copied text read; the look-up itself cuts what it segments far shorter.
constexpr qsizetype kMaxClipInput = 1 << 20;

// The input is opened before the dictionary is loaded, so a missing file ends the command without
// loading it.
int RunClipLookup(const TArgs& Args, TCliIo& Io)
{
    TTextInput input;
    if (!input.Open(Args, 0, Io))
        return ExitNotFound;
    TDictionary* dict = ReadOnlyDictionary(Io);
    if (dict == nullptr)
        return ExitNotFound;
    QString text;
    (void)input.ReadAll(text, kMaxClipInput); // longer text is cut like any long copy
    TClipLookupSettings settings;
    // Unlike lookup, the character set is kept as the number 1 or 2, which is the form
    // TClipLookupSettings takes.
    settings.CharSet = Args.IntValue(u"--charset"_s, 1, 1, 2);
    settings.RomScheme = SchemeOf(Args);
    settings.DefsMainLanguage = Options().DefsMainLanguage();
    TClipLookup lookup;
    // Only text with a Chinese character is looked up; any other text leaves the
    // default-constructed lookup, whose Found and status text are reported as they are.
    if (HasClipChineseChar(text)) {
        // The clipboard document needs the dictionary and the word analysis to cut the text into
        // words; both outlive it, since it lives only in this block.
        TQVDocEnvironment environment;
        environment.Dictionary = dict;
        environment.Analysis = &WordAnalysis();
        TQVClipboard clipDoc(u"Clipboard"_s, environment);
        lookup = LookUpClipText(*dict, clipDoc, text, settings);
    }
    // A hit prints the notification's title, its lines split on CRLF, then one row per word in the
    // same formats as lookup.
    if (lookup.Found) {
        // What the notification shows: the title, then its lines.
        Io.Out << lookup.Title << '\n';
        for (const QString& line : lookup.Text.split(u"\r\n"_s))
            Io.Out << line << '\n';
        PrintResults(*dict, lookup.WordIDs, Args, Io);
    }
    // The status line is printed in both cases; the exit status alone tells found (0) from not
    // found (1).
    Io.Out << lookup.StatusText(lookup.Found) << '\n';
    return lookup.Found ? ExitOk : ExitNotFound;
}

// The count functions get 0 as their argument as shown; only the number of parts of speech is
// printed, not their names.
int RunInfo(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(0, 0);
    TDictionary* found = ReadOnlyDictionary(Io);
    if (found == nullptr)
        return ExitNotFound;
    TDictionary& dict = *found;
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
                    "scheme matches with or without tones; definition text matches whole definitions, then\n"
                    "those that begin with it (\"to learn\" finds \"learn\" and \"learn from\"). \"*\" and\n"
                    "\"?\" are wildcards in all three. Prints one entry a line: characters, reading,\n"
                    "definitions. QUERY \"-\" reads standard input. SCHEME is one of: "_s +
                        SchemeNames(false) + u'.',
                    {{u"--by"_s, u"auto|chars|rom|def"_s, u"what the query is (default auto)"_s},
                     {u"--scheme"_s, u"SCHEME"_s, u"romanization scheme of the reading (default pinyin)"_s},
                     {u"--charset"_s, u"1|2"_s, u"1 simplified, 2 traditional characters (default 1)"_s},
                     {u"--limit"_s, u"N"_s, u"at most N entries (default 20)"_s},
                     {u"--json"_s, QString(), u"print a JSON array"_s},
                     {u"--entry-line"_s, QString(),
                      u"print each entry as the results grid's Copy Entry puts it on the clipboard"_s}},
                    RunLookup,
                    {}};
}

// "clip" has no Run of its own and holds this one subcommand, so the command line is "clip
// lookup".
TCommand ClipCommand()
{
    TCommand lookup{
        u"lookup"_s,
        u"Look up copied text as the clipboard monitor does."_s,
        u"[TEXT...|-]"_s,
        u"Text of at most 10 characters that is a dictionary word shows that word (and its other\n"
        "entries); other text is cut into words, at most its first 1000 characters. Text in the\n"
        "other character set is converted first. Prints the notification's title and lines, one\n"
        "row a word (characters, reading, definitions) and the status text; exit status 1 when\n"
        "the text was not found. SCHEME is one of: "_s +
            SchemeNames(false) + u'.',
        {{u"--charset"_s, u"1|2"_s, u"1 simplified, 2 traditional characters (default 1)"_s},
         {u"--scheme"_s, u"SCHEME"_s, u"romanization scheme of the readings (default pinyin)"_s},
         FileOption()},
        RunClipLookup,
        {}};
    return TCommand{
        u"clip"_s, u"The clipboard monitor's look-up of copied text."_s, QString(), QString(), {}, {},
        {lookup}};
}

// Subcommands keep their insertion order: info first, then the exchange commands, then the entry
// command.
TCommand DictCommand()
{
    TCommand info{
        u"info"_s, u"Print the dictionary's counts and the file in use."_s, QString(), QString(), {}, RunInfo,
        {}};
    std::vector<TCommand> commands{info};
    // The returned vector is a temporary kept alive for the whole loop, so moving its commands out
    // is allowed and avoids copies.
    for (TCommand& command : DictExchangeCommands())
        commands.push_back(std::move(command));
    commands.push_back(DictEntryCommand());
    return TCommand{u"dict"_s, u"Show, import, export and edit what the dictionary holds."_s,
                    QString(), QString(),
                    {},        {},
                    commands};
}

} // namespace qv::cli
