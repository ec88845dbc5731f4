#pragma once

#include <memory>

namespace qv {

class TEspeakBackend;
class TMessageBoxPrompts;
class TQtClipboard;
class TQtFileDialogs;

// Installs the Linux implementations of the core's services for the life of the object (the
// system clipboard, message boxes, file dialogs, espeak-ng speech) and restores the headless defaults when
// it goes. The GUI's composition root creates one after its QApplication.
class TPlatformServices {
public:
    TPlatformServices();
    ~TPlatformServices();
    TPlatformServices(const TPlatformServices&) = delete;
    TPlatformServices& operator=(const TPlatformServices&) = delete;

    TQtClipboard& Clipboard() { return *fClipboard; }
    TEspeakBackend& Speech() { return *fSpeech; }

private:
    std::unique_ptr<TQtClipboard> fClipboard;
    std::unique_ptr<TMessageBoxPrompts> fPrompts;
    std::unique_ptr<TQtFileDialogs> fFileDialogs;
    std::unique_ptr<TEspeakBackend> fSpeech;
};

} // namespace qv
