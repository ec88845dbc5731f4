// quorvel-cli doc epub, and the import of books, subtitles and Chinese line files for doc import:
// the model of the editor's import window, driven from the command line.

#include "app/cli/cli_dictionary.h"
#include "app/cli/doc_commands.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/epub/epub_import.h"
#include "core/documents/qv_document.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace qv::cli {

namespace {

using namespace Qt::StringLiterals;

// Loads the source, romanizing titles with the dictionary when there is one; false (with the
// reason on stderr) when it gives nothing to import.
bool LoadSource(TQVEpubHTMLImport& Model, const TArgs& Args, TCliIo& Io, bool Romanize)
{
    // The source is the single positional file.
    const QString file = Args.Positional(0);
    // Titles are romanized only when asked and a dictionary is available. Without a dictionary the
    // source still loads, with unromanized titles.
    if (Romanize && ReadOnlyDictionary(Io) != nullptr) {
        auto doc = AnalysedDocument();
        Model.SetRomanizer(
            [doc = std::shared_ptr<TQVDocument>(std::move(doc))](const QString& Text, int Set) {
                return RomanizeChineseText(*doc, WordAnalysis(), Text, Set, 1);
            });
    }
    // --charset 1 passes true, simplified characters. --no-sort-filter passes false for the
    // sorting and filtering of the content files.
    const bool loaded =
        Model.LoadSource(file, Args.IntValue(u"--charset"_s, 1, 1, 2) == 1, !Args.Has(u"--no-sort-filter"_s));
    // Warnings are printed whether or not the load succeeds.
    for (const QString& warning : Model.Warnings())
        Io.Err << warning << '\n';
    // A generic message naming the file is used when the model gives none.
    if (!loaded)
        Io.Err << (Model.ErrorMessage().isEmpty() ? u"\"%1\" cannot be read."_s.arg(file)
                                                  : Model.ErrorMessage())
               << '\n';
    return loaded;
}

// One entry of the spine. FileSize is stored as a double.
QJsonObject FileJson(const TQVEpubFileInfo& Info)
{
    return QJsonObject{{u"id"_s, Info.SpineID},        {u"linear"_s, Info.Linear},
                       {u"file"_s, Info.FileName},     {u"entry"_s, Info.EntryName},
                       {u"found"_s, Info.Found()},     {u"size"_s, double(Info.FileSize)},
                       {u"tocTitle"_s, Info.TocTitle}, {u"tocTitleRom"_s, Info.TocTitleRom}};
}

// Title nodes carry their romanization and, through recursion, their child files. File nodes carry
// their file name and whether they are enabled.
QJsonObject NodeJson(const TQVImportNode& Node)
{
    QJsonObject object{{u"caption"_s, Node.Caption}, {u"checked"_s, Node.Checked}};
    if (Node.IsTitle()) {
        object.insert(u"rom"_s, Node.Rom);
        QJsonArray files;
        for (const TQVImportNode& child : Node.Children)
            files.append(NodeJson(child));
        object.insert(u"files"_s, files);
    } else {
        object.insert(u"file"_s, Node.FileName);
        object.insert(u"enabled"_s, Node.Enabled);
    }
    return object;
}

// Metadata, package folder, character set, the spine in reading order and the contents tree, as
// one object.
QJsonObject BookJson(TQVEpubHTMLImport& Model)
{
    const TQVEpubReader& reader = Model.Reader();
    const TQVEpubMetaData& meta = reader.MetaData();
    QJsonArray spine, tree;
    for (int i = 0; i < reader.ContentFileCount(); ++i)
        spine.append(FileJson(*reader.GetContentFileInfo(i)));
    for (const TQVImportNode& node : Model.Nodes())
        tree.append(NodeJson(node));
    return QJsonObject{{u"title"_s, meta.Title},
                       {u"titleRom"_s, meta.TitleRom},
                       {u"creator"_s, meta.Creator},
                       {u"language"_s, meta.Language},
                       {u"rights"_s, meta.Rights},
                       {u"publisher"_s, meta.Publisher},
                       {u"identifier"_s, meta.Identifier},
                       {u"packageFolder"_s, reader.ZipContentFolder()},
                       {u"charset"_s, reader.SourceLang()},
                       {u"spine"_s, spine},
                       {u"tree"_s, tree}};
}

void PrintBook(TQVEpubHTMLImport& Model, TCliIo& Io)
{
    const TQVEpubReader& reader = Model.Reader();
    const TQVEpubMetaData& meta = reader.MetaData();
    Io.Out << "Title: " << meta.Title
           << (meta.TitleRom.isEmpty() ? QString() : u" ("_s + meta.TitleRom + u')')
           << "\nCreator: " << meta.Creator << "\nLanguage: " << meta.Language
           << "\nCharacters: " << (reader.SourceLang() == 2 ? "traditional" : "simplified")
           << "\nPackage folder: " << reader.ZipContentFolder() << "\n\nSpine:\n";
    for (int i = 0; i < reader.ContentFileCount(); ++i) {
        const TQVEpubFileInfo& info = *reader.GetContentFileInfo(i);
        // A file the book lacks prints "missing" where the size would be.
        Io.Out << "  " << info.SpineID << '\t' << info.FileName << '\t'
               << (info.Found() ? QString::number(info.FileSize) : u"missing"_s)
               << (info.Linear ? "" : "\tnot linear")
               << (info.TocTitle.isEmpty() ? QString() : u"\t"_s + info.TocTitle) << '\n';
    }
    Io.Out << "\nContents:\n";
    const auto line = [&Io](const TQVImportNode& Node, const char* Indent) {
        // [x] marks a checked node, [ ] an enabled unchecked one, and [-] one that is not enabled.
        Io.Out << Indent
               << (Node.Checked   ? "[x] "
                   : Node.Enabled ? "[ ] "
                                  : "[-] ")
               << Node.Caption << (Node.IsTitle() ? QString() : u" ("_s + Node.FileName + u')') << '\n';
    };
    // Prints two levels: top nodes, and the children of each with deeper indentation.
    for (const TQVImportNode& node : Model.Nodes()) {
        line(node, "  ");
        for (const TQVImportNode& child : node.Children)
            line(child, "      ");
    }
}

// Loads the book and prints it as text or JSON. Subtitle and line files load too, but they are
// refused here because DocType is not EPUB.
int RunEpub(const TArgs& Args, TCliIo& Io)
{
    Args.RequirePositionals(1, 1);
    TQVEpubHTMLImport model;
    if (!LoadSource(model, Args, Io, !Args.Has(u"--no-romanization"_s)))
        return ExitNotFound;
    if (model.DocType() != dtyEpub) {
        Io.Err << "\"" << Args.Positional(0) << "\" is no EPUB book.\n";
        return ExitNotFound;
    }
    if (Args.Has(u"--json"_s))
        Io.Out << QString::fromUtf8(QJsonDocument(BookJson(model)).toJson(QJsonDocument::Indented));
    else
        PrintBook(model, Io);
    return ExitOk;
}

// Chooses the files named by --files (spine ids, separated by commas) or the main chapters;
// false with the reason on stderr when a name is unknown.
bool ChooseFiles(TQVEpubHTMLImport& Model, const TArgs& Args, TCliIo& Io)
{
    // Main chapters are selected first. --files then clears every choice, so when both are given
    // only the listed files stay checked.
    if (Args.Has(u"--main-chapters"_s))
        Model.SelectMainChapters(true);
    if (!Args.Has(u"--files"_s))
        return true;
    Model.SelectAll(false);
    // Empty items are skipped and ids are trimmed. An id matches every node whose file has that
    // spine id, top-level file nodes and children alike, and each match is checked.
    for (const QString& id : Args.Value(u"--files"_s).split(u',', Qt::SkipEmptyParts)) {
        bool found = false;
        for (int top = 0; top < int(Model.Nodes().size()); ++top) {
            const TQVImportNode& node = Model.Nodes()[std::size_t(top)];
            if (!node.IsTitle() &&
                Model.Reader().GetContentFileInfo(node.FileIndex)->SpineID == id.trimmed()) {
                Model.SetChecked({top, -1}, true);
                found = true;
            }
            for (int child = 0; child < int(node.Children.size()); ++child) {
                const int file = node.Children[std::size_t(child)].FileIndex;
                if (Model.Reader().GetContentFileInfo(file)->SpineID == id.trimmed()) {
                    Model.SetChecked({top, child}, true);
                    found = true;
                }
            }
        }
        if (!found) {
            Io.Err << "The book has no content file \"" << id.trimmed() << "\" to import.\n";
            return false;
        }
    }
    return true;
}

} // namespace

// The suffix is lowercased, so ".EPUB" is accepted.
bool IsImportWindowSource(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return suffix == u"epub" || suffix == u"srt" || suffix == u"pdj";
}

// Loads the source without title romanization, applies the file choices, and only then requires
// the dictionary. Each failure returns null.
std::unique_ptr<TQVDocument> ImportWindowSource(const TArgs& Args, TCliIo& Io)
{
    TQVEpubHTMLImport model;
    if (!LoadSource(model, Args, Io, false) || !ChooseFiles(model, Args, Io) ||
        ReadOnlyDictionary(Io) == nullptr)
        return nullptr;
    if (!model.CanImport()) {
        Io.Err << "No content file is chosen.\n";
        return nullptr;
    }
    auto doc = AnalysedDocument();
    TQVImportChoices choices;
    // --seg-mode is bounded to 0 through 4 and defaults to 0.
    choices.SegMode = Args.IntValue(u"--seg-mode"_s, 0, 0, 4);
    choices.ApplyFormatting = !Args.Has(u"--no-formatting"_s);
    choices.IncludeAltText = Args.Has(u"--alt-text"_s);
    // --charset overrides the character set the model found in the source. The output keeps the
    // source's set.
    choices.SourceSimp =
        Args.Has(u"--charset"_s) ? Args.IntValue(u"--charset"_s, 1, 1, 2) == 1 : model.SourceSimp();
    choices.OutputSimp = choices.SourceSimp;
    const TQVImportReport report = model.Import(*doc, WordAnalysis(), choices, false, {});
    // The import report always goes to stderr, whether or not anything was imported.
    Io.Err << report.Text() << '\n';
    // The document is returned only when at least one item was imported.
    return report.Imported > 0 ? std::move(doc) : nullptr;
}

// The order matters: DocEpubCommands drops the first two entries, --files and --main-chapters, and
// keeps --no-sort-filter.
std::vector<TOptionSpec> BookImportOptions()
{
    return {{u"--files"_s, u"LIST"_s,
             u"epub: the content files to import, their spine ids separated by commas"_s},
            {u"--main-chapters"_s, QString(), u"epub: import the main chapters (the files under titles)"_s},
            {u"--no-sort-filter"_s, QString(),
             u"epub: keep every content file as the spine lists it (no pagenav filter, notes not moved)"_s}};
}

std::vector<TCommand> DocEpubCommands()
{
    std::vector<TOptionSpec> options = BookImportOptions();
    // Removes --files and --main-chapters, which apply only to an import.
    options.erase(options.begin(), options.begin() + 2);
    options.push_back({u"--json"_s, QString(), u"print the book as one JSON object"_s});
    options.push_back({u"--charset"_s, u"1|2"_s, u"the characters assumed when the book does not tell"_s});
    options.push_back(
        {u"--no-romanization"_s, QString(), u"do not romanize the titles (no dictionary needed)"_s});
    TCommand epub{
        u"epub"_s,
        u"Show an EPUB book: its metadata, reading order and contents tree."_s,
        u"FILE"_s,
        u"The contents tree is what the import window shows: titles from the table of contents with\n"
        "their files, checked as an import would take them. A file the book lacks is marked [-]."_s,
        options,
        RunEpub,
        {}};
    return {epub};
}

} // namespace qv::cli
