#pragma once

// What the editor window shows about its document, computed without widgets: the status bar
// texts and the enabled, checked and shown state of the ribbon's controls.

#include <QLocale>
#include <QString>
#include <optional>

namespace qv {

class TQVDocument;

// Panel 1: "Document words: n", with "; Visible grid rows: n" when the grid shows another number
// of rows and has room to say so.
[[nodiscard]] QString DocumentWordsStatus(int WordCount, int VisibleRows, bool ShowVisibleRows,
                                          const QLocale& Locale);
// Panel 2: the unchecked words when more than half of the words are checked, else the checked ones.
[[nodiscard]] QString CheckedWordsStatus(int CheckedCount, int WordCount, const QLocale& Locale);
// Counts the checked words of a document.
[[nodiscard]] int CheckedWordCount(const TQVDocument& Doc);

struct TRibbonState {
    // "Home"
    bool SelValid = false; // the word and paragraph controls
    bool Split = false;
    bool Merge = false;
    int ParStyleID = -1; // shared by every paragraph the selection touches; -1 when they differ
    bool BorderDown = false;
    int BorderWidth = 0; // their common border thickness 1..6, 0 when none or they differ
    QString Bookmark;
    // "Layout"
    bool NotesEnabled = false; // one word selected
    bool FootnoteSourceEnabled = false;
    bool FootnoteSource = false;
    bool FootnoteText = false;
    bool ParagraphNote = false;
    // The page margins in points: top, bottom, left, right.
    float MarginTop = 0;
    float MarginBottom = 0;
    float MarginLeft = 0;
    float MarginRight = 0;
    // The first selected paragraph's indents and spacing (points; line spacing as a multiple),
    // empty without a selection or when another selected paragraph differs.
    std::optional<float> IndentLeft;
    std::optional<float> IndentRight;
    std::optional<float> IndentFirst;
    std::optional<float> SpaceAbove;
    std::optional<float> SpaceBelow;
    std::optional<float> LineSpacing;
    // The document's link settings.
    bool LinksAutoRefresh = false;
    bool LinksExport = false;
    bool LinksBold = false;
    bool LinksItalic = false;
    // "View"
    bool ZoomIn = false;
    bool ZoomOut = false;
    bool PrintViewOnly = false; // "Page Width" and the three number buttons
    bool ThreeLine = false;
    bool TwoLine = false;
};

[[nodiscard]] TRibbonState RibbonState(const TQVDocument& Doc, bool PrintView);

} // namespace qv
