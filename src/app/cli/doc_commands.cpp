// quorvel-cli doc: create, inspect, list, re-save and edit .qvdoc documents. The settings and the
// document default files are read, never written.

#include "app/cli/doc_commands.h"

#include "app/cli/cli_dictionary.h"
#include "app/cli/commands.h"
#include "core/documents/doc_edits.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// Shared by new, resave and edit. Each of them calls it before opening anything, so a missing -o
// fails as a usage error and no document is read.
QString OutputFile(const TArgs& Args)
{
    const QString file = Args.Value(u"-o"_s);
    if (file.isEmpty())
        throw TUsageError(u"-o FILE is required"_s);
    return file;
}

// Builds a document from the settings' defaults, applies the option overrides and writes it to -o.
// It takes no positional argument.
int RunNew(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(0, 0);
    const QString file = OutputFile(Args);
    auto doc = NewDocument();
    // The current values, which come from the settings, are the defaults, so an option changes
    // only what it names.
    doc->SetMainLanguage(Args.IntValue(u"--main"_s, doc->MainLanguage(), 1, 2));
    doc->SetSubLanguage(Args.IntValue(u"--sub"_s, doc->SubLanguage(), 0, 2));
    // Compares the sub set the document kept with the one asked for, so any value SetSubLanguage
    // declines becomes this usage error.
    if (Args.Has(u"--sub"_s) && doc->SubLanguage() != Args.IntValue(u"--sub"_s, 0, 0, 2))
        throw TUsageError(u"--sub must differ from the main character set"_s);
    if (Args.Has(u"--rom"_s)) {
        // 0 means no romanization. Any other value up to 27 must also pass IsRomScheme.
        const int scheme = Args.IntValue(u"--rom"_s, 0, 0, 27);
        if (scheme != 0 && !IsRomScheme(scheme))
            throw TUsageError(u"--rom %1 is no romanization scheme"_s.arg(scheme));
        doc->SetMainRomanization(scheme);
    }
    // SetSubRomanization reports a refusal by returning false, which becomes a usage error.
    if (Args.Has(u"--subrom"_s) && !doc->SetSubRomanization(Args.IntValue(u"--subrom"_s, 0, 0, 27)))
        throw TUsageError(u"--subrom must be a scheme of the other language than --rom"_s);
    const QStringList languages = Args.Values(u"--lang"_s);
    // Any --lang replaces the default definition languages entirely, in the order given. A
    // negative result from AddDefLanguage is a refusal. The first language then becomes the output
    // language.
    if (!languages.isEmpty()) {
        doc->ClearDefLanguages();
        for (const QString& name : languages) {
            if (doc->AddDefLanguage(name) < 0)
                throw TUsageError(
                    u"--lang \"%1\" cannot be added (empty, repeated or an eleventh)"_s.arg(name));
        }
        doc->SetOutputDefLangID(doc->DefFirstLanguage());
    }
    return Save(*doc, file, Io);
}

// 1 and 2 are named; any other value prints as "none".
QString SetName(int set)
{
    return set == 1 ? u"simplified"_s : set == 2 ? u"traditional"_s : u"none"_s;
}

int RunInfo(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    auto doc = OpenDocument(Args.Positional(0), Io);
    if (!doc)
        return ExitNotFound;
    Io.Out << "Title: " << doc->Title() << '\n'
           << "Author: " << doc->Author() << '\n'
           << "Main characters: " << SetName(doc->MainLanguage()) << '\n'
           << "Sub characters: " << SetName(doc->SubLanguage()) << '\n'
           << "Main romanization: " << doc->MainRomanization() << ' '
           << RomSchemeShortName(doc->MainRomanization()) << '\n'
           << "Sub romanization: " << doc->SubRomanization() << ' '
           << RomSchemeShortName(doc->SubRomanization()) << '\n';
    // Only the definition slots that exist are printed, numbered from 1, and the output language
    // is marked.
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (doc->GetDefLangExists(slot))
            Io.Out << "Language " << slot << ": " << doc->GetDefLanguageName(slot)
                   << (slot == doc->OutputDefLangID() ? " (output)" : "") << '\n';
    }
    for (int i = 0; i < doc->ParagraphStyleCount(); ++i)
        Io.Out << "Style " << i << ": " << doc->GetParStyle(i).StyleName << '\n';
    Io.Out << "Custom styles: " << doc->CustomParStyleCount() << '\n'
           << "Paper: " << PaperSizeName(doc->PageLayout().PaperSize) << ' ' << doc->PageLayout().PageWidth()
           << " x " << doc->PageLayout().PageHeight() << '\n'
           << "Words: " << doc->WordCount() << '\n'
           << "Paragraphs: " << doc->GetParagraphCount() << '\n'
           << "Selection: " << doc->SelStart() << '-' << doc->GetSelEnd() << '\n';
    for (const QString& property : doc->UserDocProperties())
        Io.Out << "Property: " << property << '\n';
    return ExitOk;
}

// The keys follow the document: "sub", "reading" and "subReading" appear only when the document
// has a sub character set or that romanization. Definitions are keyed by language name. Readings
// here use the raw text, while WordText uses MainRomText and SubRomText.
QJsonObject WordJson(const TQVDocument& Doc, const TQVWord& Word, bool Tags)
{
    QJsonObject object{
        {u"lead"_s, Word.LeadPunct()}, {u"main"_s, Word.MainText()}, {u"trail"_s, Word.TrailPunct()}};
    if (Doc.SubLanguage() != 0)
        object.insert(u"sub"_s, Word.SubText());
    if (Doc.MainRomanization() != 0)
        object.insert(u"reading"_s, Word.MainRomRawText());
    if (Doc.SubRomanization() != 0)
        object.insert(u"subReading"_s, Word.SubRomRawText());
    QJsonObject definitions;
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (Doc.GetDefLangExists(slot))
            definitions.insert(Doc.GetDefLanguageName(slot), Word.Defs(slot));
    }
    object.insert(u"definitions"_s, definitions);
    if (Tags)
        object.insert(u"tags"_s, Word.GetTagString());
    return object;
}

// One tab-separated line per word. The first field is lead|main|trail, and the later columns vary
// with the document's settings, in the same order as the JSON keys.
QString WordText(const TQVDocument& Doc, const TQVWord& Word, bool Tags)
{
    QStringList fields{Word.LeadPunct() + u'|' + Word.MainText() + u'|' + Word.TrailPunct()};
    if (Doc.SubLanguage() != 0)
        fields << Word.SubText();
    if (Doc.MainRomanization() != 0)
        fields << Word.MainRomText();
    if (Doc.SubRomanization() != 0)
        fields << Word.SubRomText();
    for (int slot = 1; slot <= kDefSlotCount; ++slot) {
        if (Doc.GetDefLangExists(slot))
            fields << Word.Defs(slot);
    }
    if (Tags)
        fields << Word.GetTagString();
    return fields.join(u'\t');
}

// With --from, the positional input is imported rather than opened, and nothing is saved. Output
// is either one JSON array or one text line per word.
int RunWords(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    auto doc = Args.Has(u"--from"_s) ? ImportDocument(Args, Io) : OpenDocument(Args.Positional(0), Io);
    if (!doc)
        return ExitNotFound;
    const bool tags = Args.Has(u"--tags"_s);
    if (Args.Has(u"--json"_s)) {
        QJsonArray words;
        for (int i = 0; i < doc->WordCount(); ++i)
            words.append(WordJson(*doc, *doc->Word(i), tags));
        Io.Out << QString::fromUtf8(QJsonDocument(words).toJson(QJsonDocument::Indented));
        return ExitOk;
    }
    for (int i = 0; i < doc->WordCount(); ++i)
        Io.Out << WordText(*doc, *doc->Word(i), tags) << '\n';
    return ExitOk;
}

// Reads the document and writes it to -o unchanged. A failed read gives ExitNotFound without
// writing.
int RunResave(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    const QString file = OutputFile(Args);
    auto doc = OpenDocument(Args.Positional(0), Io);
    return doc ? Save(*doc, file, Io) : int(ExitNotFound);
}

// The single edit the options name.
TDocEditResult ApplyEdit(const TArgs& Args, TQVDocument& Doc)
{
    const QStringList edits{u"--merge"_s,     u"--split"_s,        u"--insert-par"_s,
                            u"--new-style"_s, u"--delete-style"_s, u"--add-lang"_s};
    // Counts the edit options given. Both zero and two or more are usage errors, so exactly one
    // branch below runs.
    int given = 0;
    for (const QString& edit : edits)
        given += Args.Has(edit) ? 1 : 0;
    if (given != 1)
        throw TUsageError(u"give exactly one of %1"_s.arg(edits.join(u", "_s)));
    if (Args.Has(u"--merge"_s))
        return MergeWithNextEdit(Doc, Args.IntValue(u"--merge"_s, 0, 0, std::numeric_limits<int>::max()));
    if (Args.Has(u"--split"_s)) {
        // The value must split into exactly two parts. "3:1" splits word 3 after one character,
        // while "3" or "3:1:2" is refused.
        const QStringList parts = Args.Value(u"--split"_s).split(u':');
        if (parts.size() != 2)
            throw TUsageError(u"--split takes I:N (word index and length of its first part)"_s);
        return SplitWordEdit(Doc, ParseIntArg(parts[0], u"--split I"_s, 0, std::numeric_limits<int>::max()),
                             ParseIntArg(parts[1], u"--split N"_s, 0, std::numeric_limits<int>::max()));
    }
    if (Args.Has(u"--insert-par"_s))
        return InsertParagraphEdit(Doc,
                                   Args.IntValue(u"--insert-par"_s, 0, 0, std::numeric_limits<int>::max()));
    if (Args.Has(u"--new-style"_s))
        return NewStyleEdit(Doc, Args.Value(u"--new-style"_s));
    if (Args.Has(u"--delete-style"_s))
        return DeleteStyleEdit(Doc,
                               Args.IntValue(u"--delete-style"_s, 0, 0, std::numeric_limits<int>::max()));
    // No other edit option is present, so the one given must be --add-lang.
    return AddLanguageEdit(Doc, Args.Value(u"--add-lang"_s));
}

// The edit is applied in memory. A refused edit prints its reason and returns ExitNotFound without
// writing the output file.
int RunEdit(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    const QString file = OutputFile(Args);
    auto doc = OpenDocument(Args.Positional(0), Io);
    if (!doc)
        return ExitNotFound;
    const TDocEditResult result = ApplyEdit(Args, *doc);
    if (!result.Ok) {
        Io.Err << "Refused: " << result.Reason << '\n';
        return ExitNotFound;
    }
    return Save(*doc, file, Io);
}

TOptionSpec Output()
{
    return {u"-o"_s, u"FILE"_s, u"the document to write"_s};
}

} // namespace

// Switches to read-only settings before the document is built, so its defaults come from settings
// that are not created or written.
std::unique_ptr<TQVDocument> NewDocument()
{
    UseReadOnlySettings();
    return std::make_unique<TQVDocument>(u"Document1"_s);
}

// A document with settings defaults but no dictionary environment, filled from the file. On a load
// failure the loader's message goes to stderr and the result is null.
std::unique_ptr<TQVDocument> OpenDocument(const QString& FileName, TCliIo& Io)
{
    auto doc = NewDocument();
    const TQVDocLoadResult result = doc->LoadFromFile(FileName);
    if (!result.Ok) {
        Io.Err << result.Message << '\n';
        return nullptr;
    }
    return doc;
}

// Passes true as the second argument of SaveToFile, as RunComplete does. A failed write names the
// file on stderr.
int Save(TQVDocument& Doc, const QString& FileName, TCliIo& Io)
{
    if (!Doc.SaveToFile(FileName, true)) {
        Io.Err << "The document could not be written to \"" << FileName << "\".\n";
        return ExitNotFound;
    }
    return ExitOk;
}

TCommand DocCommand()
{
    TCommand create{u"new"_s,
                    u"Write a new, empty document with the default settings and styles."_s,
                    QString(),
                    u"The settings and the per-user default files give the defaults; the options override\n"
                    "the character sets, romanization schemes and definition languages."_s,
                    {{u"--main"_s, u"1|2"_s, u"main characters: 1 simplified, 2 traditional"_s},
                     {u"--sub"_s, u"0|1|2"_s, u"sub characters: 0 none, or the other set"_s},
                     {u"--rom"_s, u"N"_s, u"main romanization scheme (0 none)"_s},
                     {u"--subrom"_s, u"N"_s, u"sub romanization scheme, of the other language (0 none)"_s},
                     {u"--lang"_s, u"NAME"_s, u"a definition language (repeat for more, at most ten)"_s},
                     Output()},
                    RunNew,
                    {}};
    TCommand info{u"info"_s, u"Print a document's properties, styles, languages, word count and selection."_s,
                  u"FILE"_s, QString(),
                  {},        RunInfo,
                  {}};
    // --tags and --json come first, then the import options, so "words --from" accepts the same
    // options as "doc import".
    std::vector<TOptionSpec> wordOptions{{u"--tags"_s, QString(), u"add each word's tag field"_s},
                                         {u"--json"_s, QString(), u"print a JSON array"_s}};
    for (TOptionSpec& option : ImportOptions())
        wordOptions.push_back(std::move(option));
    TCommand words{
        u"words"_s,
        u"Print the words, one a line: lead|main|trail, sub text, readings, definitions."_s,
        u"FILE|-"_s,
        u"With --from the FILE (or standard input, \"-\") is a plain text or an HTML file, imported\n"
        "as doc import does, and nothing is saved."_s,
        wordOptions,
        RunWords,
        {}};
    TCommand resave{u"resave"_s, u"Read a document and write it again."_s,
                    u"IN"_s,     u"A file the program wrote comes back byte for byte."_s,
                    {Output()},  RunResave,
                    {}};
    TCommand edit{u"edit"_s,
                  u"Apply one edit and write the result; exit 1 with the reason when it is refused."_s,
                  u"FILE"_s,
                  QString(),
                  {{u"--merge"_s, u"I"_s, u"merge word I with the next word"_s},
                   {u"--split"_s, u"I:N"_s, u"split word I after N characters"_s},
                   {u"--insert-par"_s, u"I"_s, u"end a paragraph after word I"_s},
                   {u"--new-style"_s, u"NAME"_s, u"add a paragraph style copied from style 0"_s},
                   {u"--delete-style"_s, u"N"_s, u"delete paragraph style N"_s},
                   {u"--add-lang"_s, u"NAME"_s, u"add a definition language"_s},
                   Output()},
                  RunEdit,
                  {}};
    // The doc subcommands appear in this order: the five built here, then epub, import, analysis,
    // page, export and layout.
    std::vector<TCommand> commands{create, info, words, resave, edit};
    for (TCommand& command : DocEpubCommands())
        commands.push_back(std::move(command));
    for (TCommand& command : DocImportCommands())
        commands.push_back(std::move(command));
    for (TCommand& command : DocAnalysisCommands())
        commands.push_back(std::move(command));
    for (TCommand& command : DocPageCommands())
        commands.push_back(std::move(command));
    for (TCommand& command : DocExportCommands())
        commands.push_back(std::move(command));
    for (TCommand& command : DocLayoutCommands())
        commands.push_back(std::move(command));
    // "doc" has no handler and no options; it only groups the subcommands.
    return TCommand{
        u"doc"_s,
        u"Create, show, edit, analyse, lay out, render and export interlinear documents (.qvdoc)."_s,
        QString(),
        QString(),
        {},
        {},
        commands};
}

} // namespace qv::cli
