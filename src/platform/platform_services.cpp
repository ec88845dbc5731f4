/*
 * Creates the clipboard, message-box, file-dialog and espeak-ng services and hands each to the
 * core's setters, while the unique_ptr members keep ownership.
 */
#include "platform/platform_services.h"

#include "core/services/clipboard_service.h"
#include "core/services/file_dialog_service.h"
#include "core/services/prompt_service.h"
#include "core/services/speech_backend.h"
#include "platform/espeak_backend.h"
#include "platform/message_box_prompts.h"
#include "platform/qt_clipboard.h"
#include "platform/qt_file_dialogs.h"

namespace qv {

TPlatformServices::TPlatformServices()
    : fClipboard(std::make_unique<TQtClipboard>()), fPrompts(std::make_unique<TMessageBoxPrompts>()),
      fFileDialogs(std::make_unique<TQtFileDialogs>()), fSpeech(std::make_unique<TEspeakBackend>())
{
    SetClipboard(fClipboard.get());
    SetPrompts(fPrompts.get());
    SetFileDialogs(fFileDialogs.get());
    SetSpeechBackend(fSpeech.get());
}

TPlatformServices::~TPlatformServices()
{
    // Cleared in reverse order before the members are destroyed, so the core never points at a
    // freed service.
    SetSpeechBackend(nullptr);
    SetFileDialogs(nullptr);
    SetPrompts(nullptr);
    SetClipboard(nullptr);
}

} // namespace qv
