// The syllable tables: the inventories of the romanization rules times the tones.

#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/syllable_inventory.h"
#include "mkdata/char_table_builder.h"

namespace qv::mkdata {

namespace {

// Each syllable of an inventory gets one row per tone, and these counts also space out the row
// IDs.
constexpr int kMandarinTones = 5;
constexpr int kCantoneseTones = 6;

QString WithTone(QStringView syllable, int tone)
{
    // Appends one tone digit: ("ma", 3) gives "ma3"; the tone must stay within 0-9 to be a single
    // digit.
    return syllable.toString() + QChar(u'0' + tone);
}

} // namespace

void FillSyllableTables(TdmCharData& data)
{
    data.tblMandSyllables.Clear();
    const std::vector<QStringView>& mandarin = MandarinSyllables();
    for (std::size_t i = 0; i < mandarin.size(); ++i) {
        for (int tone = 1; tone <= kMandarinTones; ++tone) {
            const QString stored = WithTone(mandarin[i], tone);
            TMandSyllable row;
            // IDs start at 1, and each syllable takes a block of five: index 0 gets 1-5, index 2
            // gets 11-15. The quint16 cast needs the inventory size times five to stay below
            // 65536.
            row.ms_ID = static_cast<quint16>(i * kMandarinTones + tone);
            // The numbered form shows ü where the stored form has v, so "lv4" becomes "lü4".
            row.ms_PinNum = QString(stored).replace(u'v', QChar(0x00FC));
            row.ms_PinAcc = FormatMandRom(stored, 1, false);
            data.tblMandSyllables.Rows.push_back(std::move(row));
        }
    }
    data.tblCantSyllables.Clear();
    const std::vector<QStringView>& yale = YaleSyllables();
    const std::vector<QStringView>& lau = LauSyllables();
    const std::vector<QStringView>& jyutping = JyutpingSyllables();
    // The Yale, Lau and Jyutping inventories are read at the same index, so they must have the
    // same order and length; only the Yale size bounds the loop.
    for (std::size_t i = 0; i < yale.size(); ++i) {
        for (int tone = 1; tone <= kCantoneseTones; ++tone) {
            TCantSyllable row;
            // The same scheme in blocks of six: index 1 gets IDs 7-12.
            row.cs_ID = static_cast<quint16>(i * kCantoneseTones + tone);
            row.cs_YaleNum = WithTone(yale[i], tone);
            row.cs_YaleAcc = FormatCantRom(row.cs_YaleNum, 21);
            // A syllabic ng with the low falling tone has no vowel to carry the mark.
            if (row.cs_YaleAcc == QLatin1StringView("ng4")) {
                row.cs_YaleAcc = QStringLiteral("n\u0300gh");
            }
            row.cs_Lau = WithTone(lau[i], tone);
            row.cs_Jyut = WithTone(jyutping[i], tone);
            data.tblCantSyllables.Rows.push_back(std::move(row));
        }
    }
}

} // namespace qv::mkdata
