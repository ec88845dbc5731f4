#include "core/dictionary/dictionary_settings.h"

namespace qv {

namespace {
TDictSettings& SettingsInForce()
{
    static TDictSettings settings;
    return settings;
}
} // namespace

TDictSettings CurrentDictSettings()
{
    return SettingsInForce();
}

void SetDictSettings(const TDictSettings& settings)
{
    SettingsInForce() = settings;
}

} // namespace qv
