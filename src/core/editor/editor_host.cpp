/*
 * Keeps the program-wide editor host in a function-local TServiceSlot created on first call, whose
 * Get falls back to a THeadlessEditorHost that edits the program's active document.
 */
#include "core/editor/editor_host.h"

#include "core/documents/qv_document.h"
#include "core/services/service_slot.h"

namespace qv {

namespace {

TServiceSlot<TEditorHost, THeadlessEditorHost>& Slot()
{
    static TServiceSlot<TEditorHost, THeadlessEditorHost> slot;
    return slot;
}

} // namespace

TQVDocument& THeadlessEditorHost::EditorDocument()
{
    return ActiveDocument();
}

TEditorHost& EditorHost()
{
    return Slot().Get();
}

void SetEditorHost(TEditorHost* host)
{
    Slot().Set(host);
}

TEditorHost* InstalledEditorHost()
{
    return Slot().Installed();
}

} // namespace qv
