#pragma once

#include <QRect>

namespace qv {

class TQVDocument;

// The document editor window as the rest of the program reaches it: the own-editor target and
// the main window act on the editor through this without knowing its widgets. The window is a
// single instance created on first use.
class TEditorHost {
public:
    virtual ~TEditorHost() = default;
    // The document the editor shows (it exists before the window does).
    virtual TQVDocument& EditorDocument() = 0;
    // Whether the window has been created, and whether it is shown.
    virtual bool EditorExists() const = 0;
    virtual bool EditorShowing() const = 0;
    // Creates the window when needed and shows it; false when there is no window to show.
    virtual bool ShowEditor() = 0;
    // Refreshes the grid, the page view, the caret and the status bar after a change.
    virtual void RefreshEditorViews() = 0;
    // Selects the next (or previous) word.
    virtual void MoveEditorSelection(bool Forwards) = 0;
    // Places the window (normal state) at the given frame; focuses it with Activate.
    virtual void SetEditorGeometry(const QRect& Frame, bool Activate) = 0;
};

// Without a GUI there is no window: the document is the program's active document.
class THeadlessEditorHost final : public TEditorHost {
public:
    TQVDocument& EditorDocument() override;
    bool EditorExists() const override { return false; }
    bool EditorShowing() const override { return false; }
    bool ShowEditor() override { return false; }
    void RefreshEditorViews() override {}
    void MoveEditorSelection(bool) override {}
    void SetEditorGeometry(const QRect&, bool) override {}
};

// The editor host in use: the installed one, or THeadlessEditorHost.
TEditorHost& EditorHost();
// Installs `host` (not owned); nullptr restores the headless default.
void SetEditorHost(TEditorHost* host);
TEditorHost* InstalledEditorHost();

} // namespace qv
