#include "core/dictionary/dictionary_settings.h"

#include "core/settings/options.h"

namespace qv {

TDictSettings CurrentDictSettings()
{
    const TQVOptions& options = Options();
    TDictSettings settings;
    settings.YiBuTones = options.YiBuTones();
    settings.UserDefFlag1Char = options.UserDefFlag1Char();
    settings.UserDefFlag2Char = options.UserDefFlag2Char();
    settings.LastCantRomScheme = options.LastCantRomScheme();
    return settings;
}

} // namespace qv
