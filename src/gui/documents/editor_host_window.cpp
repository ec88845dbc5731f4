/*
 * Creates the editor window for the active document the first time it is needed, runs the creation
 * callback once on it, and deletes it in the destructor. Window, ShowEditor and SetEditorGeometry
 * create the window when it is missing; the other methods act only on a window that already
 * exists. EditorDocument falls back to the active document when there is no window.
 */
#include "gui/documents/editor_host_window.h"

#include "core/documents/qv_document.h"
#include "gui/documents/editor_window.h"

namespace qv {

TEditorWindowHost::TEditorWindowHost(std::function<void(TfrmDocViewer&)> Created)
    : fCreated(std::move(Created))
{
}

TEditorWindowHost::~TEditorWindowHost()
{
    delete fWindow.data();
}

TfrmDocViewer& TEditorWindowHost::Window()
{
    if (!fWindow) {
        fWindow = new TfrmDocViewer(ActiveDocument());
        if (fCreated)
            fCreated(*fWindow);
    }
    return *fWindow;
}

TfrmDocViewer* TEditorWindowHost::ExistingWindow() const
{
    return fWindow.data();
}

bool TEditorWindowHost::EditorExists() const
{
    return !fWindow.isNull();
}

TQVDocument& TEditorWindowHost::EditorDocument()
{
    return fWindow ? fWindow->Doc() : ActiveDocument();
}

bool TEditorWindowHost::EditorShowing() const
{
    return fWindow && fWindow->isVisible();
}

bool TEditorWindowHost::ShowEditor()
{
    TfrmDocViewer& window = Window();
    // showNormal restores a minimized window before it is shown and raised.
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    return true;
}

void TEditorWindowHost::RefreshEditorViews()
{
    if (fWindow)
        fWindow->RefreshViews(fWindow->Doc().SelStart(), false, true);
}

void TEditorWindowHost::MoveEditorSelection(bool Forwards)
{
    if (fWindow)
        fWindow->MoveSelection(Forwards, false);
}

void TEditorWindowHost::SetEditorGeometry(const QRect& Frame, bool Activate)
{
    TfrmDocViewer& window = Window();
    // showNormal clears a minimized or maximized state, so the frame set next takes effect.
    window.showNormal();
    window.setGeometry(Frame);
    if (Activate) {
        window.raise();
        window.activateWindow();
    }
}

} // namespace qv
