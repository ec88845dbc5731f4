// quorvel-cli dict import, dict export and dict row: dictionary entries in and out of exchange
// files (the own tab-separated format and CEDICT). Import writes the per-user dictionary.

#include "app/cli/cli_dictionary.h"
#include "app/cli/commands.h"
#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_export.h"
#include "core/dictionary/dictionary_import.h"
#include "core/services/progress.h"
#include "core/settings/options.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// Import and row parsing need complete character tables. The folder is named in the message, and
// callers return ExitNotFound.
bool CharDataLoaded(TCliIo& Io)
{
    if (dmCharData().CreationComplete())
        return true;
    Io.Err << "The character data in " << dmCharData().Folder() << " is missing or damaged.\n";
    return false;
}

// The choice is absent or one of the listed words. "after", the fallback, maps to ixaAddAfter.
TIfExistsActions IfExistsChoice(const TArgs& Args)
{
    const QString choice =
        Args.Choice(u"--if-exists"_s, {u"ignore"_s, u"after"_s, u"before"_s, u"overwrite"_s}, u"after"_s);
    if (choice == u"ignore")
        return ixaIgnore;
    if (choice == u"before")
        return ixaAddBefore;
    return choice == u"overwrite" ? ixaOverwrite : ixaAddAfter;
}

int RunImportCommand(const TArgs& Args, TCliIo& Io)
{
    // Exactly one FILE. A usage error here is reported by RunCommand with the command path.
    Args.RequirePositionals(1, 1);
    const QString format = Args.Choice(u"--format"_s, {u"auto"_s, u"quorvel"_s, u"cedict"_s}, u"auto"_s);
    TImportOptions options;
    options.IfExists = IfExistsChoice(Args);
    options.AddNewWords = !Args.Has(u"--no-new"_s);
    options.IgnoreDefs = Args.Has(u"--no-defs"_s);
    // The language must lie from 1 to DictLanguageCount; without --lang it is 1.
    options.Language = Args.IntValue(u"--lang"_s, 1, 1, DictLanguageCount);
    // This combination is rejected before any input is read.
    if (options.IgnoreDefs && !options.AddNewWords)
        throw TUsageError(u"--no-defs adds new words without definitions; it cannot go with --no-new"_s);

    TImportFile file;
    const QString name = Args.Positional(0);
    // Standard input is read whole and split as if it were a file's contents.
    if (name == u"-") {
        file = SplitImportText(Io.ReadStdin().toUtf8());
    } else if (!ReadImportFile(name, file)) {
        Io.Err << "Import cancelled: " << name << " could not be opened.\n";
        return ExitNotFound;
    }
    // A forced format replaces the detected file type; "auto" keeps the detection.
    if (format != u"auto")
        file.FileType = format == u"cedict" ? ImportFileCEDict : ImportFileOwn;
    // A file with no usable rows stops here, before the character data and the dictionary are
    // loaded.
    if (file.NonCommentedRowCount < 1) {
        Io.Err << "No valid rows found.\n";
        return ExitNotFound;
    }
    if (!CharDataLoaded(Io))
        return ExitNotFound;
    // The character data is checked first, then the writable dictionary is requested.
    TDictionary* const writable = WritableDictionary(Io);
    if (writable == nullptr)
        return ExitNotFound;
    TDictionary& dict = *writable;
    // UserFolder here is the per-user folder of StandardFolders, which WritableDictionary set.
    const TImportResult result =
        RunImport(dict, dmCharData(), file, options, NoProgress(), Options().Folders().UserFolder);
    Io.Out << DescribeImportResult(result) << '\n';
    // An unusable header is still described on stdout, but nothing is saved and the exit code is
    // 1.
    if (result.HeaderUnusable)
        return ExitNotFound;
    // The dictionary is saved only when some row was processed; otherwise the file is left
    // untouched and the result is still ExitOk.
    if (result.Processed() > 0) {
        if (!dict.Save()) {
            Io.Err << "The dictionary could not be saved in " << TDictionary::SaveFolder() << ".\n";
            return ExitNotFound;
        }
        Io.Out << "Dictionary saved in " << TDictionary::SaveFolder() << '\n';
    }
    return ExitOk;
}

int RunExportCommand(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    // Anything but "cedict" selects file type 1 below, and "cedict" selects type 2.
    const bool cedict = Args.Choice(u"--format"_s, {u"quorvel"_s, u"cedict"_s}, u"quorvel"_s) == u"cedict";
    TExportOptions options;
    options.SetFileType(cedict ? 2 : 1);
    // Choice returns only the listed digits, so toInt always succeeds here.
    options.MandScheme = Args.Choice(u"--mand"_s, {u"0"_s, u"1"_s, u"2"_s}, u"0"_s).toInt();
    options.CantScheme =
        Args.Choice(u"--cant"_s, {u"0"_s, u"21"_s, u"22"_s, u"24"_s, u"26"_s}, u"0"_s).toInt();
    options.UserEntriesOnly = Args.Has(u"--user-only"_s);
    options.WordsWithoutDefs = !cedict; // a CEDICT line needs a definition to be read back
    // Export only reads, so the read-only dictionary is enough.
    TDictionary* const found = ReadOnlyDictionary(Io);
    if (found == nullptr)
        return ExitNotFound;
    TDictionary& dict = *found;
    const QString name = Args.Positional(0);
    TExportResult result;
    if (name == u"-") {
        // Io.Out is flushed first so earlier buffered output comes before the exported bytes,
        // which go through a separate QFile on the stdout handle.
        Io.Out.flush();
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly))
            return ExitNotFound;
        result = WriteExport(dict, out, options, NoProgress());
    } else {
        result = ExportToFile(dict, name, options, NoProgress());
    }
    if (result.FileError) {
        Io.Err << "Export cancelled. (File error)\n";
        return ExitNotFound;
    }
    // The count goes to stderr so that with "-" stdout holds only the exported rows.
    Io.Err << result.RowsExported << " rows exported.\n";
    return ExitOk;
}

QJsonObject DefJson(const TDefsData& Def)
{
    return QJsonObject{{u"text"_s, Def.DefText},        {u"notes"_s, Def.Notes}, {u"pos"_s, Def.POSID},
                       {u"category"_s, Def.CatID},      {u"level"_s, Def.Level}, {u"rank"_s, Def.Rank},
                       {u"frequency"_s, Def.Frequency}, {u"flags"_s, Def.Flags}};
}

QJsonObject RowJson(const TImportRow& Row, TImportRowFault Fault)
{
    const TChinWordData& word = Row.Word;
    QJsonArray defs;
    for (const TDefsData& def : Row.Defs)
        defs.append(DefJson(def));
    // The fault text is looked up by the enum's integer value. "valid" is true only for
    // TImportRowFault::None.
    static const char* const Faults[] = {"", "invalid", "outside-bmp"};
    return QJsonObject{{u"valid"_s, Fault == TImportRowFault::None},
                       {u"fault"_s, QString::fromLatin1(Faults[int(Fault)])},
                       {u"traditional"_s, word.Traditional},
                       {u"simplified"_s, word.Simplified},
                       {u"mandarin"_s, word.Mandarin},
                       {u"cantonese"_s, word.Cantonese},
                       {u"level"_s, word.Level},
                       {u"rank"_s, word.Rank},
                       {u"frequency"_s, std::int32_t(word.Frequency)},
                       {u"segFreq"_s, word.SegFreq},
                       {u"segSpec"_s, word.SegSpec},
                       {u"definitions"_s, defs}};
}

int RunRowCommand(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    // Exactly one of --cedict and --header is needed; both together or neither is a usage error.
    if (Args.Has(u"--cedict"_s) == Args.Has(u"--header"_s))
        throw TUsageError(u"give either --cedict or --header TEXT"_s);
    if (!CharDataLoaded(Io))
        return ExitNotFound;
    // The dictionary's parts of speech and categories name the row's; without a dictionary file
    // the row is read against the built-in lists.
    TDictionary* const found = ReadOnlyDictionary(Io);
    // Without a dictionary file the unloaded Dictionary() still supplies the built-in
    // part-of-speech and category lists.
    TDictionary& dict = found != nullptr ? *found : Dictionary();
    // ROW may be "-" for standard input; trimming drops surrounding whitespace such as a trailing
    // newline.
    const QString text = TextArgument(Args.Positional(0), Io).trimmed();
    TImportRow row;
    bool parsed = false;
    if (Args.Has(u"--cedict"_s)) {
        parsed = ParseCEDictRow(text, 1, row);
    } else {
        const TImportHeader header = ParseImportHeader(Args.Value(u"--header"_s));
        // A header that names no characters or no romanization column is a usage error, raised
        // before the row is parsed.
        if (!header.Usable())
            throw TUsageError(u"the header names no characters or no romanization column"_s);
        parsed = ParseTabRow(dmCharData(), text, header, {1, &dict.POSList, &dict.CategoryList}, row);
    }
    if (!parsed) {
        Io.Err << "The row could not be parsed.\n";
        return ExitNotFound;
    }
    // The row is tidied in order: normalized, definitions cleaned with English correction when the
    // dictionary's first language calls for it, and texts cut. Only then is the word checked.
    NormalizeImportRow(row);
    CleanImportDefs(row.Defs, dict.GetDefCorrectLang(1) == TDefCorrectLang::dclEnglish);
    CutImportDefTexts(row.Defs);
    const TImportRowFault fault = CheckImportWord(dmCharData(), row.Word);
    // One compact JSON line on stdout. The exit code is 1 whenever the check found a fault.
    Io.Out << QJsonDocument(RowJson(row, fault)).toJson(QJsonDocument::Compact) << '\n';
    return fault == TImportRowFault::None ? ExitOk : ExitNotFound;
}

} // namespace

// The three commands fill TCommand in field order: name, summary, arguments, description, options,
// run, sub-commands.
std::vector<TCommand> DictExchangeCommands()
{
    TCommand importCommand{
        u"import"_s,
        u"Import entries from an exchange file into the per-user dictionary."_s,
        u"FILE"_s,
        u"Reads the own tab-separated format (a header line naming the columns) or CEDICT\n"
        "lines; FILE \"-\" reads standard input. Prints what was done and saves the dictionary\n"
        "in the per-user folder. Rows not imported are kept in \"Ignored Import Rows.tmp\" and\n"
        "\"Invalid Import Rows.tmp\" there."_s,
        {{u"--format"_s, u"auto|quorvel|cedict"_s, u"the file's format (default auto)"_s},
         {u"--if-exists"_s, u"ignore|after|before|overwrite"_s,
          u"definitions of words already there (default after)"_s},
         {u"--no-new"_s, QString(), u"only update words already in the dictionary"_s},
         {u"--no-defs"_s, QString(), u"add new words without their definitions"_s},
         {u"--lang"_s, u"N"_s, u"language of the definitions, 1 to 4 (default 1)"_s}},
        RunImportCommand,
        {}};
    TCommand exportCommand{
        u"export"_s,
        u"Export dictionary entries to an exchange file."_s,
        u"FILE"_s,
        u"Writes every entry (only those the user amended or imported with --user-only) in rank\n"
        "order, UTF-8 with a byte-order mark and CR LF. FILE \"-\" writes standard output."_s,
        {{u"--format"_s, u"quorvel|cedict"_s, u"the file's format (default quorvel)"_s},
         {u"--mand"_s, u"0|1|2"_s, u"Mandarin column: 0 stored form, or scheme 1 or 2 (default 0)"_s},
         {u"--cant"_s, u"0|21|22|24|26"_s, u"Cantonese column: 0 stored form, or a scheme (default 0)"_s},
         {u"--user-only"_s, QString(), u"only entries the user amended or imported"_s}},
        RunExportCommand,
        {}};
    TCommand row{u"row"_s,
                 u"Print an import row as it would be read, tidied and checked, as JSON."_s,
                 u"ROW"_s,
                 u"ROW is one line of the own format (with --header giving the header line, columns\n"
                 "separated by tabs) or of CEDICT (--cedict); \"-\" reads standard input. Exit code 1\n"
                 "when the row would not be imported."_s,
                 {{u"--cedict"_s, QString(), u"ROW is a CEDICT line"_s},
                  {u"--header"_s, u"TEXT"_s, u"the header line of the own format"_s}},
                 RunRowCommand,
                 {}};
    // They are returned in this order: import, export, row.
    return {importCommand, exportCommand, row};
}

} // namespace qv::cli
