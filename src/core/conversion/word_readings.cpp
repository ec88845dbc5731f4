/*
 * Formats dictionary readings on demand and keeps them per thread, in one vector per scheme slot
 * indexed by word ID. Each kept reading records the stored reading it was built from, and for
 * Mandarin also the simplified characters and tone setting. It also records the dictionary
 * generation at which it was last checked.
 */
#include "core/conversion/word_readings.h"

#include "core/dictionary/dictionary.h"
#include "core/dictionary/yi_bu_tones.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/mandarin_format.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

namespace {

// Mandarin schemes 1-3 take slots 0-2, Cantonese schemes 21-27 slots 3-9.
constexpr int kSchemeSlots = 10;

int SchemeSlot(int scheme)
{
    // Example: scheme 2 uses slot 1 and scheme 23 uses slot 5; any other scheme gives -1 and an
    // empty reading.
    if (IsMandRomScheme(scheme) && scheme >= 1 && scheme <= 3)
        return scheme - 1;
    if (IsCantRomScheme(scheme) && scheme >= 21 && scheme <= 27)
        return scheme - 21 + 3;
    return -1;
}

// What a reading was formatted from, and the reading.
struct TKeptReading {
    QString Chars; // the simplified characters (Mandarin: the tone view depends on 一 and 不)
    QString Raw;   // the stored reading
    int YiBuTones = -1;
    QString Reading;
    bool Known = false;
    std::uint64_t CheckedIn = 0; // the generation of the block in which the texts were last compared
};

} // namespace

QString WordReading(int WordID, int Scheme)
{
    const TDictionary& dict = Dictionary();
    const int slot = SchemeSlot(Scheme);
    if (slot < 0 || !dict.GetChinWordIsValid(WordID))
        return {};
    thread_local std::array<std::vector<TKeptReading>, kSchemeSlots> kept;
    std::vector<TKeptReading>& readings = kept[std::size_t(slot)];
    if (std::size_t(WordID) >= readings.size())
        readings.resize(std::max(std::size_t(WordID) + 1, std::size_t(dict.GetChinWordCount()) + 1));
    TKeptReading& entry = readings[std::size_t(WordID)];
    const std::uint64_t generation = dict.WriteCounter();
    if (IsMandRomScheme(Scheme)) {
        const int yiBuTones = Options().YiBuTones();
        // With the same generation and tone setting the stored texts cannot have changed, so
        // nothing is read.
        if (entry.Known && entry.CheckedIn == generation && entry.YiBuTones == yiBuTones)
            return entry.Reading;
        QString raw = dict.GetCWMandRaw(WordID);
        // The reading is reformatted only when the setting, the stored reading or the simplified
        // characters differ; a matching entry is only restamped.
        if (!entry.Known || entry.YiBuTones != yiBuTones || entry.Raw != raw ||
            dict.CompareChinese(WordID, true, entry.Chars) != 0) {
            QString chars = dict.GetCWSimp(WordID);
            // The tone rule is applied before the result is trimmed and formatted.
            entry.Reading = FormatMandRom(ApplyYiBuToneRule(chars, raw, yiBuTones).trimmed(), Scheme, false);
            entry.Chars = std::move(chars);
            entry.Raw = std::move(raw);
            entry.YiBuTones = yiBuTones;
            entry.Known = true;
        }
    } else {
        if (entry.Known && entry.CheckedIn == generation)
            return entry.Reading;
        QString raw = dict.GetCWCantRaw(WordID);
        if (!entry.Known || entry.Raw != raw) {
            entry.Reading = FormatCantRom(raw.trimmed(), Scheme);
            entry.Raw = std::move(raw);
            entry.Known = true;
        }
    }
    // Stamping the generation lets later calls within it skip both the read and the comparison.
    entry.CheckedIn = generation;
    return entry.Reading;
}

} // namespace qv
