/*
 * Keeps the export and import hooks each in a function-local static, empty until a Set call moves
 * one in; a later Set replaces the earlier hook. The getters return references to these statics,
 * so callers test a hook for emptiness before each use.
 */
#include "gui/documents/editor_hooks.h"

namespace qv {

namespace {

TEditorExportHook& ExportHook()
{
    static TEditorExportHook hook;
    return hook;
}

TEditorImportHook& ImportHook()
{
    static TEditorImportHook hook;
    return hook;
}

} // namespace

const TEditorExportHook& EditorExportHook()
{
    return ExportHook();
}

void SetEditorExportHook(TEditorExportHook Hook)
{
    ExportHook() = std::move(Hook);
}

const TEditorImportHook& EditorImportHook()
{
    return ImportHook();
}

void SetEditorImportHook(TEditorImportHook Hook)
{
    ImportHook() = std::move(Hook);
}

} // namespace qv
