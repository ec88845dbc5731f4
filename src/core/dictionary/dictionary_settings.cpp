/*
 * Copies the four dictionary settings out of an options object into one TDictSettings record;
 * CurrentDictSettings does this for the options object in force now.
 */
#include "core/dictionary/dictionary_settings.h"

#include "core/settings/options.h"

namespace qv {

TDictSettings TDictSettings::FromOptions(const TQVOptions& Options)
{
    TDictSettings settings;
    settings.YiBuTones = Options.YiBuTones();
    settings.UserDefFlag1Char = Options.UserDefFlag1Char();
    settings.UserDefFlag2Char = Options.UserDefFlag2Char();
    settings.LastCantRomScheme = Options.LastCantRomScheme();
    return settings;
}

TDictSettings CurrentDictSettings()
{
    return TDictSettings::FromOptions(Options());
}

} // namespace qv
