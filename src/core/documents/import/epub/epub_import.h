#pragma once

// The import of books and texts into a document, without widgets: the source (an EPUB book, an
// HTML file, a plain text, a subtitle file or a Chinese line file), the tree of a book's content
// files with its check rules, the choices of the import, the import itself with its article
// numbering and page breaks, and its report. The import window is a thin binding over this.

#include "core/documents/import/epub/epub_reader.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qv {

class TdmCharData;
class TQVDocument;
class TQVWordAnalysis;

enum TEDocType { dtyInvalid, dtyEpub, dtyHTML, dtyPlainText };

// A node of a book's contents tree: a title from the table of contents (no file; its children are
// the files of that title) or a content file.
struct TQVImportNode {
    QString Caption;    // a title node: the title; a file node: the spine id, or the name the user gave
    QString Rom;        // a title node: the title's romanization
    QString FileName;   // a file node: the file's href
    int FileIndex = -1; // a file node: the reader's content file; -1 for a title node
    bool Checked = false;
    bool Enabled = true; // false for a file the archive lacks: it cannot be chosen
    std::vector<TQVImportNode> Children;
    bool IsTitle() const { return FileIndex < 0; }
};

// A node: the top-level node `Top`, or its child `Child`.
struct TQVNodeRef {
    int Top = -1;
    int Child = -1;
};

// What the user chose in the window.
struct TQVImportChoices {
    int SegMode = 0;             // the word-division box, 0-4
    bool ApplyFormatting = true; // "Automatically apply formatting and links"
    bool IncludeAltText = false; // "Include alt text for images"
    bool LinkReferences = true;  // "Automatically link references in document"
    bool SourceSimp = true;      // the source's "Simplified Chinese"
    bool OutputSimp = true;      // the output's "Simplified Chinese"
    int OutputRomScheme = 255;   // the output romanization (255: "-", unchanged)
    QString OutputDefLanguage;   // the output definition language; empty or "-": unchanged
};

// What an import did.
struct TQVImportReport {
    bool Cancelled = false;
    bool NothingToDo = false;
    int Imported = 0;
    int NotImported = 0;
    QStringList Problems; // files not read, characters replaced
    QString Text() const; // the report shown when the import ends
};

// The five word-division choices, in the order of their modes 0-4.
[[nodiscard]] QStringList SegModeNames();
// The subtitle lines without numbers, timings, empty lines, tags and {} codes.
[[nodiscard]] QStringList CleanSubtitleLines(const QStringList& Lines);
// The lines with Chinese, each cut to its first to last Chinese character.
[[nodiscard]] QStringList CleanChineseLines(const QStringList& Lines);
// The text of the title element inside the head of an HTML text.
[[nodiscard]] QString HtmlHeadTitle(const QString& Html);
// The part of an HTML text after its head, for a preview: control characters removed, headings
// as paragraphs.
[[nodiscard]] QString HtmlPreviewBody(const QString& Html);
// Whether a content file's body holds a Chinese character outside its tags.
[[nodiscard]] bool BodyHasChinese(QStringView Html);
// The letters of a title group: a for the 1st, z for the 26th, aa for the 27th, ab, ...
[[nodiscard]] QString GroupLetters(int Position);
// The PDF file proposed for the chosen groups: the source without its extension, the letters of
// the first group and, when it differs, "-" and the letters of the last, then ".pdf".
[[nodiscard]] QString ProposedPdfName(const QString& SourceFile, int FirstGroup, int LastGroup);
// The romanization of a Chinese text: loaded into a private scratch document over the environment
// of `Doc` with `CharSet` and the settings' scheme, completed, and the readings of its words joined
// with single blanks. The Quorvel clipboard is not touched.
[[nodiscard]] QString RomanizeChineseText(const TQVDocument& Doc, TQVWordAnalysis& Analysis,
                                          const QString& Text, int CharSet, int SegMode);

class TQVEpubHTMLImport {
public:
    // Over the given character data (null: the program's).
    explicit TQVEpubHTMLImport(const TdmCharData* CharData = nullptr);

    // Loads the file as its extension says; false (and the source reset) when it gives nothing to
    // import. `DefaultSimp` decides a book whose characters do not.
    bool LoadSource(const QString& FileName, bool DefaultSimp, bool SortAndFilter);
    void ResetSource();
    // How titles are romanized (text, character set); none: no romanization.
    void SetRomanizer(std::function<QString(const QString&, int)> Romanizer);

    TEDocType DocType() const { return FEDocType; }
    const QString& SourceFile() const { return fSourceFile; }
    const QString& Title() const { return fTitle; }
    const QString& TitleRom() const { return fTitleRom; }
    bool SourceSimp() const { return fSourceSimp; }
    const QString& FileString() const { return FFileString; }
    const QString& Preview() const { return fPreview; }
    // Why the last load failed, and what it had to replace.
    const QString& ErrorMessage() const { return fError; }
    const QStringList& Warnings() const { return fWarnings; }
    TQVEpubReader& Reader() { return fReader; }

    // ---- The contents tree of a book ----
    const std::vector<TQVImportNode>& Nodes() const { return fNodes; }
    const TQVImportNode* Node(TQVNodeRef Ref) const;
    // Checking a title checks or unchecks its files; a file's title is checked exactly when all its
    // files are. Nodes of missing files stay unchecked.
    void SetChecked(TQVNodeRef Ref, bool Checked);
    void SelectAll(bool Checked);
    // Main chapters: the titles with their files, and before the first title every node whose text
    // holds "toc"; `Main` false chooses the opposite.
    void SelectMainChapters(bool Main);
    // False when the name is empty or the same.
    bool Rename(TQVNodeRef Ref, const QString& NewName);
    // The chosen files in tree order (reader indexes).
    std::vector<int> ChosenFiles() const;
    // Whether "OK" may be pressed: some checked node carries a file, or a text is loaded.
    bool CanImport() const;
    // The top-level positions (1-based) of the first and the last chosen file; 0 when none.
    std::pair<int, int> ChosenGroups() const;

    // ---- The import ----
    // Appends the chosen files (or the text) to the document; `Importing` keeps the document's
    // character sets and output settings. `Progress` gets 0 to 10,000. The process-wide cancel
    // flag is cleared first and read by the loaders.
    TQVImportReport Import(TQVDocument& Doc, TQVWordAnalysis& Analysis, const TQVImportChoices& Choices,
                           bool Importing, const std::function<void(int)>& Progress);

private:
    bool LoadEpub(bool SortAndFilter);
    bool LoadHtml(const QByteArray& Data);
    bool LoadText(const QByteArray& Data, const QString& Extension);
    void AddBookFile(int Index, bool SortAndFilter, int& CurrentTitle);
    void CountSets(QStringView Text, int& SimpOnly, int& TradOnly, int& Chinese) const;
    void RefreshTitleCheck(int Top);

    const TdmCharData* fCharData;
    TQVEpubReader fReader;
    std::function<QString(const QString&, int)> fRomanizer;
    QString fSourceFile;
    TEDocType FEDocType = dtyInvalid;
    QString FFileString;
    QString fPreview;
    QString fTitle;
    QString fTitleRom;
    bool fSourceSimp = true;
    QString fError;
    QStringList fWarnings;
    std::vector<TQVImportNode> fNodes;
};

} // namespace qv
