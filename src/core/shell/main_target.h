#pragma once

namespace qv {

// The conversion target that the main window owns: where selected words are inserted and which
// window tiling places beside the program.
//
// Seam: the targets themselves (TTargetApp with the word-processor target TWord2000App, the own
// editor's TQVDocApp and the dummy TDummyApp) belong to the conversion engine. Until it is part of
// the program, every target ID gives the dummy target, which connects to nothing, so the commands
// that need a target (tiling, the punctuation shortcut) end silently, and there is no choice of
// targets to ask about at start-up.
class TMainTarget {
public:
    // The kind of target: 0 the dummy target, 1 the word processor, 3 the own document editor.
    int ApplicationID() const { return 0; }
    // Connects to the target application, opening it first when `promptToOpenApp`. The dummy
    // target never connects.
    bool Connect(bool /*promptToOpenApp*/) { return false; }
    // Places the target's window; the dummy target has none.
    void SetAppWindowPos(int /*left*/, int /*top*/, int /*width*/, int /*height*/, bool /*activate*/) {}
    // How many targets the user can choose from.
    static int AvailableTargetCount() { return 1; }
};

} // namespace qv
