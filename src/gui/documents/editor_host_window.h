#pragma once

// The editor window as the program's editor host: created on first use over the active document,
// then kept for the life of the program (closing it only hides it).

#include "core/editor/editor_host.h"

#include <QPointer>
#include <functional>

namespace qv {

class TfrmDocViewer;

class TEditorWindowHost final : public TEditorHost {
public:
    // `Created` runs once the window exists (the main window connects to it).
    explicit TEditorWindowHost(std::function<void(TfrmDocViewer&)> Created = {});
    ~TEditorWindowHost() override;
    TEditorWindowHost(const TEditorWindowHost&) = delete;
    TEditorWindowHost& operator=(const TEditorWindowHost&) = delete;

    // The window, created when needed.
    TfrmDocViewer& Window();
    // The window when it has been created, else null.
    TfrmDocViewer* ExistingWindow() const;

    TQVDocument& EditorDocument() override;
    bool EditorExists() const override;
    bool EditorShowing() const override;
    bool ShowEditor() override;
    void RefreshEditorViews() override;
    void MoveEditorSelection(bool Forwards) override;
    void SetEditorGeometry(const QRect& Frame, bool Activate) override;

private:
    std::function<void(TfrmDocViewer&)> fCreated;
    QPointer<TfrmDocViewer> fWindow;
};

} // namespace qv
