#pragma once

// The own-editor target: the main window's insertions and moves acting on the document of the
// program's own editor. It converts nothing itself (the document segments and annotates its text);
// it maps the few target operations the main window needs onto the editor's document and window.

#include "core/targets/target_app.h"

namespace qv {

class TEditorHost;
class TQVDocument;

class TQVDocApp final : public TTargetApp {
public:
    // Over an editor host (null: the installed one).
    explicit TQVDocApp(TEditorHost* Host = nullptr);

    int GetApplicationID() const override { return kAppQVDoc; }
    QByteArray EscapeRTF(const QString& Text, bool EscapeAll, const QString& ToneColors) override;
    [[nodiscard]] bool Connect(bool PromptToOpenApp) override;
    void InsertChinOnly(const QString& ws, const TQVFont& QVFont, const TQVToneProfile& ToneProfile) override;
    void SetAppWindowPos(int AppLeft, int AppTop, int AppWidth, int AppHeight, bool Activate) override;
    void InsertParagraph() override;
    void MoveDocNext() override;
    void MoveDocPrevious() override;
    bool GetFieldContents(TWordInfo& WordInfo) override;

private:
    TEditorHost& Host() const;
    TQVDocument& Doc() const;
    TEditorHost* fHost;
};

} // namespace qv
