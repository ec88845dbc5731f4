// quorvel-cli "char grid" and "dict entry": the lists of the character input window, and the
// dictionary entry editor's derivation, view and save from the shell.

#include "app/cli/cli_dictionary.h"
#include "app/cli/commands.h"
#include "core/char_lookup/char_input_grids.h"
#include "core/char_lookup/char_input_state.h"
#include "core/char_lookup/syllable_lookup.h"
#include "core/chardata/char_data.h"
#include "core/dictionary/dictionary.h"
#include "core/entry_editor/entry_edit_model.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"
#include "core/services/prompt_service.h"
#include "core/settings/options.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace qv::cli {

namespace {

// ---- char grid ----

void PrintGrid(const TCharGrid& grid, TCliIo& io)
{
    // Header cells print in brackets, and trailing empty cells are dropped so a line does not end
    // in tabs.
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            const TCharGridCell& cell = grid.Cell(r, c);
            cells.append(cell.Header ? u'[' + cell.Text + u']' : cell.Text);
        }
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
        io.Out << cells.join(u'\t') << '\n';
    }
}

int RunCharGrid(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 2);
    const QString list = args.Positional(0);
    // The scheme option runs from 1 to 27 and is mapped through CharInputScheme before any lookup.
    const int scheme = CharInputScheme(args.IntValue(u"--scheme"_s, 1, 1, 27));
    TCharInputState state;
    // The set is given as 1, 2 or 4 and opens the input state, whose CharSet filters the lists
    // below.
    state.Open(args.Choice(u"--set"_s, {u"1"_s, u"2"_s, u"4"_s}, u"1"_s).toInt(), scheme);
    const QString arg = args.Positional(1);
    const TdmCharData& data = dmCharData();
    // The character data is checked before any list is built.
    if (!data.CreationComplete()) {
        io.Err << "The character data in " << data.Folder() << " is missing or damaged.\n";
        return ExitNotFound;
    }
    TCharGrid grid;
    if (list == u"syllables") {
        (void)FillSyllableList(data, scheme, grid);
        for (int r = 0; r < grid.RowCount(); ++r)
            io.Out << grid.Text(r, 0) << '\t' << grid.Text(r, 1) << '\n';
        return ExitOk;
    }
    if (list == u"syllable") {
        // "v" stands for "ü", as when typing into the window's syllable list.
        const QString syllable = IsMandRomScheme(scheme) ? QString(arg).replace(u'v', QChar(0x00FC)) : arg;
        const quint16 id = RomTextToID(data, syllable, scheme);
        // A syllable ID of 0 means the spelling matched nothing.
        if (id == 0)
            throw TUsageError(u"\"%1\" is no syllable of the scheme"_s.arg(arg));
        FillSyllableChars(data, scheme, state.CharSet(), id, grid);
    } else if (list == u"radicals") {
        // With no argument, the stroke count passed is 0; a given count must lie between 0 and 17.
        FillRadicalList(data, arg.isEmpty() ? 0 : ParseIntArg(arg, u"STROKES"_s, 0, 17), state.CharSet(),
                        scheme, grid);
    } else if (list == u"radical") {
        // The radical must be exactly one UTF-16 unit, because only arg[0] is passed on.
        if (arg.size() != 1)
            throw TUsageError(u"give the radical as one character"_s);
        // --further defaults to -1 when it is not given.
        FillRadicalChars(data, arg[0], args.IntValue(u"--further"_s, -1, -1, 99), state.CharSet(), grid,
                         scheme);
    } else if (list == u"strokes") {
        FillStrokeChars(data, ParseIntArg(arg, u"STROKES"_s, 1, 99), state.CharSet(), scheme, grid);
    } else {
        throw TUsageError(u"the list must be syllables, syllable, radicals, radical or strokes"_s);
    }
    PrintGrid(grid, io);
    // An empty list exits with ExitNotFound.
    return grid.IsEmpty() ? ExitNotFound : ExitOk;
}

// ---- dict entry ----

// Answers the duplicate question from the command line.
class TCliPrompts final : public TPromptService {
public:
    // The prompt answers Yes only when the user passed --replace-duplicate; otherwise it answers
    // No and prints how to allow the replacement.
    TCliPrompts(bool yes, TCliIo& io) : fYes(yes), fIo(io) {}
    TPromptButton Ask(const TPromptRequest& request) override
    {
        QString text = request.Text;
        // The request is const, so the text is copied before carriage returns are replaced with
        // newlines for the terminal.
        fIo.Err << text.replace(u'\r', u'\n') << '\n';
        if (!fYes)
            fIo.Err << "Not written: add --replace-duplicate to replace the existing word.\n";
        return fYes ? TPromptButton::Yes : TPromptButton::No;
    }

private:
    bool fYes;
    TCliIo& fIo;
};

TEntryView ViewArg(const TArgs& args)
{
    // --view 0, 1 or 2 is cast straight to TEntryView.
    return TEntryView(args.IntValue(u"--view"_s, 0, 0, 2));
}

void PrintModel(const TEntryEditModel& model, TCliIo& io)
{
    io.Out << "Simplified: " << model.SimpText() << '\n'
           << "Traditional: " << model.TradText() << '\n'
           << "Mandarin: " << model.MandarinRawText() << '\n'
           << "Cantonese: " << model.CantoneseRawText() << '\n';
}

int RunDerive(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 1);
    // Deriving uses a fresh TDictionary rather than the user's dictionary, and the model opens
    // with no text.
    TDictionary dict;
    TEntryEditModel model(dmCharData(), dict);
    model.Open(0, -1, QString(), QString(), ViewArg(args));
    QString message;
    if (!model.SetEditableText(TextArgument(args.Positional(0), io).trimmed(), &message)) {
        io.Err << message << '\n';
        // Text the model refuses is a usage error, and the model's message is printed.
        return ExitUsage;
    }
    if (args.Has(u"--mand"_s)) {
        TRomDefArray defs;
        (void)ParseStoredRomToDefs(dmCharData(), args.Value(u"--mand"_s), defs, RomSchemePinyinDigits, 0);
        model.SetMandDefs(defs);
    }
    PrintModel(model, io);
    return ExitOk;
}

// The JSON object holds one dictionary entry; show builds these objects for both its JSON and its
// plain output.
QJsonObject EntryJson(TDictionary& dict, int id)
{
    QJsonObject entry;
    entry[u"id"_s] = id;
    entry[u"simplified"_s] = dict.GetCWSimp(id);
    entry[u"traditional"_s] = dict.GetCWTrad(id);
    entry[u"mandarin"_s] = dict.GetCWMandRaw(id);
    entry[u"cantonese"_s] = dict.GetCWCantRaw(id);
    entry[u"level"_s] = dict.GetCWLevel(id);
    entry[u"frequency"_s] = dict.GetCWFreq(id);
    entry[u"segSpec"_s] = dict.GetCWSegSpec(id);
    entry[u"segFreq"_s] = dict.GetCWSegFreq(id);
    entry[u"flags"_s] = dict.GetCWFlags(id);
    TDefsDataArray defs;
    dict.GetWordDefsDataArray(defs, id, 0, false);
    QJsonArray array;
    for (const TDefsData& def : defs) {
        array.append(QJsonObject{{u"language"_s, def.Language},
                                 {u"text"_s, def.DefText},
                                 {u"notes"_s, def.Notes},
                                 {u"pos"_s, TDictionary::CPIDToShortText(def.POSID, dict.POSList)},
                                 {u"level"_s, def.Level},
                                 {u"flags"_s, def.Flags},
                                 {u"rank"_s, def.Rank}});
    }
    entry[u"definitions"_s] = array;
    return entry;
}

int RunShow(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 1);
    const QString query = TextArgument(args.Positional(0), io).trimmed();
    TDictionary* const found = ReadOnlyDictionary(io);
    if (found == nullptr)
        return ExitNotFound;
    TDictionary& dict = *found;
    std::vector<int> ids;
    // Word IDs run from 1 to GetChinWordCount inclusive. Each valid word whose simplified or
    // traditional text equals the query exactly is kept.
    for (int id = 1; id <= dict.GetChinWordCount(); ++id) {
        if (dict.GetChinWordIsValid(id) && (dict.GetCWSimp(id) == query || dict.GetCWTrad(id) == query))
            ids.push_back(id);
    }
    if (ids.empty()) {
        io.Err << "Nothing found.\n";
        return ExitNotFound;
    }
    QJsonArray array;
    for (const int id : ids)
        array.append(EntryJson(dict, id));
    // The JSON array is built in either case, and the plain output reads its fields back from it.
    if (args.Has(u"--json"_s)) {
        io.Out << QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return ExitOk;
    }
    for (const QJsonValue& value : array) {
        const QJsonObject entry = value.toObject();
        io.Out << entry[u"simplified"_s].toString() << '\t' << entry[u"traditional"_s].toString() << '\t'
               << entry[u"mandarin"_s].toString() << '\t' << entry[u"cantonese"_s].toString() << '\n';
        for (const QJsonValue& def : entry[u"definitions"_s].toArray())
            io.Out << "  " << def[u"language"_s].toInt() << ": " << def[u"text"_s].toString() << '\n';
    }
    return ExitOk;
}

int RunWrite(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 1);
    TDictionary* const writable = WritableDictionary(io);
    if (writable == nullptr)
        return ExitNotFound;
    TDictionary& dict = *writable;
    const QString chars = TextArgument(args.Positional(0), io).trimmed();
    const TEntryView view = ViewArg(args);
    const int language = args.IntValue(u"--lang"_s, 1, 1, 4);
    TEntryEditModel model(dmCharData(), dict);
    // The view decides which reading is passed to Open: --cant in the Cantonese view, otherwise
    // --mand.
    model.Open(0, -1, chars, args.Value(view == evCantonese ? u"--cant"_s : u"--mand"_s), view);
    // The text the model keeps must equal CHARS, so input that the model changes on opening is
    // refused, as is an empty text or one longer than MaxWordChars.
    if (chars.isEmpty() || chars.size() > MaxWordChars || model.EditableText() != chars) {
        io.Err << "CHARS must be 1 to 10 characters of the Basic Multilingual Plane.\n";
        return ExitUsage;
    }
    const QString other = args.Value(view == evCantonese ? u"--mand"_s : u"--cant"_s);
    if (!other.isEmpty()) {
        TRomDefArray defs;
        // In the Mandarin views the other reading is Cantonese and is parsed as Yale digits; in
        // the Cantonese view it is Mandarin and is parsed as Pinyin digits.
        const bool cant = view != evCantonese;
        (void)ParseStoredRomToDefs(dmCharData(), other, defs,
                                   cant ? RomSchemeYaleDigits : RomSchemePinyinDigits, 0);
        if (cant)
            model.SetCantDefs(defs);
        else
            model.SetMandDefs(defs);
    }
    // The level runs from 0 to DictMaxLevel, and the frequency is passed as text with the default
    // "0".
    model.SetLevel(args.IntValue(u"--level"_s, 0, 0, DictMaxLevel));
    model.SetFrequency(args.Value(u"--freq"_s, u"0"_s));
    TEntryDefRows& rows = model.Definitions();
    int row = -1;
    for (int r = 0; r < rows.Count(); ++r)
        row = row < 0 && rows.Row(r).IsLanguage && rows.Row(r).Language == language ? r : row;
    const QStringList defs = args.Value(u"--def"_s).split(u'/', Qt::SkipEmptyParts);
    for (const QString& text : defs) {
        // Each definition fills an empty definition row that directly follows row, or else a new
        // row added after it. With "a/b", for example, "a" goes just below the heading and "b"
        // just below "a".
        row = rows.IsDefinition(row + 1) && rows.Row(row + 1).Text.isEmpty() ? row + 1
                                                                             : model.AddDefinition(row);
        rows.SetText(row, text.trimmed());
    }
    TCliPrompts prompts(args.Has(u"--replace-duplicate"_s), io);
    // The prompts are installed only for the duration of Save and cleared right after, so nothing
    // keeps pointing at this local object once it is gone.
    SetPrompts(&prompts);
    QString error;
    const TEntrySaveResult result = model.Save(&error);
    SetPrompts(nullptr);
    if (result != TEntrySaveResult::Saved) {
        if (!error.isEmpty())
            io.Err << error << '\n';
        return ExitNotFound;
    }
    // The save folder is created first, so the first save into the per-user folder can succeed.
    QDir().mkpath(TDictionary::SaveFolder());
    if (!dict.Save()) {
        io.Err << "The dictionary could not be saved in " << TDictionary::SaveFolder() << ".\n";
        return ExitNotFound;
    }
    // The four texts printed are those of the word that was actually saved.
    io.Out << dict.GetCWSimp(model.SavedWordID()) << '\t' << dict.GetCWTrad(model.SavedWordID()) << '\t'
           << dict.GetCWMandRaw(model.SavedWordID()) << '\t' << dict.GetCWCantRaw(model.SavedWordID())
           << '\n';
    return ExitOk;
}

} // namespace

TCommand CharGridCommand()
{
    return TCommand{u"grid"_s,
                    u"Print a list of the character input window."_s,
                    u"syllables|syllable|radicals|radical|strokes [ARG]"_s,
                    u"syllables: the syllables with characters (ID and spelling); syllable SYL: the\n"
                    "characters read so; radicals [STROKES]: the radicals (all when no count), each\n"
                    "stroke count as [N]; radical CHAR: the characters built on a radical; strokes N:\n"
                    "the characters of a total stroke count. Cells are separated by tabs."_s,
                    {{u"--scheme"_s, u"N"_s, u"romanization scheme (default 1)"_s},
                     {u"--set"_s, u"1|2|4"_s, u"simplified, traditional or all characters (default 1)"_s},
                     {u"--further"_s, u"N"_s, u"radical: only this count of further strokes"_s}},
                    RunCharGrid,
                    {}};
}

TCommand DictEntryCommand()
{
    const TOptionSpec view{u"--view"_s, u"0|1|2"_s,
                           u"0 simplified Mandarin, 1 traditional Mandarin, 2 Cantonese (default 0)"_s};
    TCommand derive{u"derive"_s,
                    u"Derive the other set and both readings from typed characters."_s,
                    u"CHARS"_s,
                    u"--mand chooses the Mandarin reading (stored form), as the reading editor does;\n"
                    "the forms that depend on it are derived again."_s,
                    {view, {u"--mand"_s, u"STORED"_s, u"the Mandarin reading to use"_s}},
                    RunDerive,
                    {}};
    TCommand show{u"show"_s,
                  u"Print every entry whose characters are QUERY, with all its fields."_s,
                  u"QUERY"_s,
                  QString(),
                  {{u"--json"_s, QString(), u"print a JSON array"_s}},
                  RunShow,
                  {}};
    TCommand write{u"write"_s,
                   u"Add a word to the per-user dictionary."_s,
                   u"CHARS"_s,
                   u"Characters of the view's set; the rest is derived unless given. Definitions are\n"
                   "separated by \"/\". A word with the same four texts is replaced only with\n"
                   "--replace-duplicate (exit status 1 otherwise)."_s,
                   {view,
                    {u"--mand"_s, u"STORED"_s, u"Mandarin reading (stored form)"_s},
                    {u"--cant"_s, u"STORED"_s, u"Cantonese reading (stored form)"_s},
                    {u"--def"_s, u"TEXT"_s, u"definitions, separated by \"/\""_s},
                    {u"--lang"_s, u"N"_s, u"definition language 1-4 (default 1)"_s},
                    {u"--level"_s, u"N"_s, u"level 0-10"_s},
                    {u"--freq"_s, u"N"_s, u"frequency"_s},
                    {u"--replace-duplicate"_s, QString(), u"replace a word with the same texts"_s}},
                   RunWrite,
                   {}};
    return TCommand{u"entry"_s,
                    u"Add and inspect dictionary entries as the entry editor does."_s,
                    QString(),
                    QString(),
                    {},
                    {},
                    {derive, show, write}};
}

} // namespace qv::cli
