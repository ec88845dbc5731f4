#pragma once

// The editor's page view (`lstPreview`): the laid-out lines of the document, as pages (the print
// view) or as one run of lines at the view's width (the simple view), with the selection and the
// insertion point. It paints only what is visible, so a long document scrolls at the speed of a
// short one.

#include "core/documents/qv_document.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <vector>

namespace qv {

class TQVDocLayout;

class TEditorPageView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    TEditorPageView(TQVDocLayout& Layout, QWidget* parent = nullptr);

    // The view's geometry after the layout changed: Draft (simple view), the zoom in percent and
    // the screen's resolution.
    void Rebuild(bool Draft, int Zoom, double ScreenDPI);
    // Layout pixels to screen pixels.
    double Scale() const { return fScale; }
    // The view's width in layout pixels (the simple view's line width).
    double LayoutWidth() const;
    // Scrolls so that the word's line is visible.
    void ScrollToWord(int WordID);
    // The word at a point of the viewport and which side of it the point is on; -1 when none.
    int WordAt(const QPoint& Point, TInsertionPoint& Side) const;
    // The top of a line in view pixels from the top of the document (before scrolling).
    double LineTop(int LineID) const;
    bool ShowCRLF = false;

signals:
    // A click on a word; Extend when Shift was held.
    void WordClicked(int WordID, TInsertionPoint Side, bool Extend);
    // A key the view does not handle itself (caret movement and typing go to the window).
    void KeyPressed(QKeyEvent* Event);
    // Text typed or committed by an input method.
    void TextTyped(const QString& Text);
    void ContextMenuAt(const QPoint& GlobalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void UpdateScrollBars();
    int LineAtY(double Y) const; // Y in layout pixels from the document's top
    double PageLeftPx() const;

    TQVDocLayout& fLayout;
    bool fDraft = false;
    double fScale = 1;
    double fTotalHeight = 0;          // layout pixels
    std::vector<double> fPageTops;    // print view: per page from page 1, layout pixels
    std::vector<double> fLineTops;    // per line, layout pixels from the document's top
    std::vector<double> fLineHeights; // per line
};

} // namespace qv
