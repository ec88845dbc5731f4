// libFuzzer target: the romanization parser. The first byte chooses the schemes; the rest, as
// UTF-8, is parsed as typed romanization into another scheme and as a stored romanization into
// syllables, which are written back in stored and display form. The character data comes from
// the Data folder that QUORVEL_DATA_DIR names (else the tables are empty).

#include "core/chardata/char_data.h"
#include "core/rom_parser/rom_parser.h"
#include "core/romanization/rom_scheme.h"

#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>

namespace {

const qv::TdmCharData& CharData()
{
    static const qv::TdmCharData data = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*=false"));
        qv::TdmCharData loaded{qEnvironmentVariable("QUORVEL_DATA_DIR")};
        if (!loaded.Folder().isEmpty())
            loaded.DataModuleCreate();
        return loaded;
    }();
    return data;
}

// The schemes: Mandarin 1 to 3, Cantonese 21 to 27, and 0 (stored form, as a target only).
const int kSchemes[] = {0, 1, 2, 3, 21, 22, 23, 24, 25, 26, 27};

} // namespace

// The character data is loaded before the first input, so that its loading (seconds in a
// sanitized build) does not count against the first input's time limit.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    (void)CharData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 1)
        return 0;
    const std::size_t count = std::size(kSchemes);
    const int from = kSchemes[Data[0] % count];
    const int to = kSchemes[(Data[0] / count) % count];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    QString parsed = text;
    (void)qv::ParseRomText(CharData(), parsed, from == 0 ? 1 : from, to);
    qv::TRomDefArray defs;
    const int scheme = from == 0 ? 1 : from;
    (void)qv::ParseStoredRomToDefs(CharData(), text, defs, scheme, 0);
    (void)qv::RomDefsToStored(CharData(), defs, scheme);
    qv::NormalizeRomSeparators(defs, int(defs.size()));
    (void)qv::RomDefsToDisplay(CharData(), defs, to == 0 ? scheme : to, int(defs.size()));
    bool ambiguous = false;
    if (qv::IsMandRomScheme(scheme))
        (void)qv::CantRomFromMandDefs(CharData(), text, defs, ambiguous);
    return 0;
}
