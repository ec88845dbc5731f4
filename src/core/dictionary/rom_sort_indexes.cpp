// The Mandarin and Cantonese word orders: a pre-sort by a packed key of each reading (its
// first 24 letters, length, first four tones and capitals), then an insertion sort with the
// romanization collation, which settles what the key leaves open on an array that is by then
// almost sorted. Both start from the rank order.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_settings.h"
#include "core/dictionary/yi_bu_tones.h"
#include "core/romanization/cantonese_conversion.h"
#include "core/romanization/rom_collation.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int PreSortLetters = 24;
constexpr int PreSortTones = 4;

// What the pre-sort knows of a reading, packed into three words that compare as the key
// does: a flag for readings without letters (they come last) and the first 24 letters
// (non-letters skipped, capitals folded, "v" read as "u"), five bits each, 0 past the end so
// that a reading sorts before the longer ones it begins; then the length in bytes, the first
// four tone digits and the capitals among the first 16 bytes (bit 15 - i for byte i): the
// keys of the collation's first levels.
struct TPackedKey {
    std::uint64_t Letters0 = 0;
    std::uint64_t Letters1 = 0;
    std::uint64_t Levels = 0;
};

struct TPreSortKey {
    TPackedKey Packed;
    // All letters are in the key and every digit is a tone digit: the collation's first level
    // (letters and other digits) then compares exactly as the letters of the key do.
    bool Complete = true;
    // Complete, without "v", with at most four tone digits and no capital past the 16th byte:
    // the collation's remaining levels (u/v, length, tones, capitals) then compare exactly as
    // length, tones and capitals of the key do.
    bool Plain = true;
};

// What the insertion sort needs of an entry, kept in sorted order so that the sort reads in
// sequence: the WordID, its reading (gathered in the same order), the packed letters and the
// two flags of its pre-sort key.
struct TOrderHint {
    std::uint64_t Letters0 = 0;
    std::uint64_t Letters1 = 0;
    QByteArrayView Reading;
    int ID = 0;
    bool Complete = false;
    bool Plain = false;
};

// Whether A, which the pre-sort put before B, is known to sort no later than B without asking
// the collation: by different letters, or by all of the pre-sort key.
bool KnownInOrder(const TOrderHint& A, const TOrderHint& B)
{
    if (!A.Complete || !B.Complete)
        return false;
    return A.Letters0 != B.Letters0 || A.Letters1 != B.Letters1 || (A.Plain && B.Plain);
}

bool IsLetter(std::uint8_t Ch)
{
    return (Ch | 0x20) >= 'a' && (Ch | 0x20) <= 'z';
}

bool EndsSyllable(std::uint8_t Ch)
{
    return Ch == ' ' || Ch == '-' || Ch == '_';
}

// A digit 1-6 right after a letter and at the end of a syllable.
bool IsToneDigit(const std::uint8_t* Text, qsizetype Pos, qsizetype Length)
{
    const std::uint8_t ch = Text[Pos];
    return ch >= '1' && ch <= '6' && Pos > 0 && IsLetter(Text[Pos - 1]) &&
           (Pos + 1 == Length || EndsSyllable(Text[Pos + 1]));
}

TPreSortKey PreSortKey(QByteArrayView Reading)
{
    constexpr int PerWord = PreSortLetters / 2;
    const auto* text = reinterpret_cast<const std::uint8_t*>(Reading.data());
    const qsizetype length = Reading.size();
    TPreSortKey key;
    std::uint64_t letters[2] = {0, 0};
    int count = 0;
    std::uint64_t levels = std::uint64_t(std::min<qsizetype>(length, 255)) << 48;
    int tones = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const std::uint8_t ch = text[i];
        if (IsLetter(ch)) {
            const std::uint8_t lower = ch | 0x20;
            key.Plain = key.Plain && lower != 'v' && (ch >= 'a' || i < 16);
            if (ch < 'a' && i < 16)
                levels |= 0x8000u >> i;
            if (count == PreSortLetters) {
                key.Complete = false;
                continue;
            }
            const std::uint64_t code = std::uint64_t((lower == 'v' ? 'u' : lower) - 'a' + 1);
            letters[count / PerWord] |= code << (5 * (PerWord - 1 - count % PerWord));
            ++count;
        } else if (ch >= '0' && ch <= '9') {
            if (!IsToneDigit(text, i, length))
                key.Complete = false;
            else if (tones < PreSortTones)
                levels |= std::uint64_t(ch) << (40 - 8 * tones++);
            else
                key.Plain = false;
        }
    }
    key.Packed = {letters[0] | (count == 0 ? std::uint64_t(1) << 63 : 0), letters[1], levels};
    key.Plain = key.Plain && key.Complete;
    return key;
}

struct TPreSortEntry {
    TPackedKey Key;
    int ID = 0;
    int Position = 0; // in the rank order
    int Offset = 0;
    int Length = 0;
    bool Complete = false;
    bool Plain = false;
};

bool PreSortLess(const TPreSortEntry& A, const TPreSortEntry& B)
{
    if (A.Key.Letters0 != B.Key.Letters0)
        return A.Key.Letters0 < B.Key.Letters0;
    if (A.Key.Letters1 != B.Key.Letters1)
        return A.Key.Letters1 < B.Key.Letters1;
    if (A.Key.Levels != B.Key.Levels)
        return A.Key.Levels < B.Key.Levels;
    return A.Position < B.Position;
}

// The bucket of the first pre-sort pass: the no-letters flag and the first three letters.
std::uint32_t FirstLetters(const TPackedKey& Key)
{
    return (std::uint32_t(Key.Letters0 >> 63) << 15) | (std::uint32_t(Key.Letters0 >> 45) & 0x7FFFu);
}

// Gathers the readings once, in block order, into one buffer, so that the sort reads within a
// few hundred kilobytes instead of jumping through the whole block.
QByteArray GatherKeys(const std::vector<QByteArrayView>& Keys, std::vector<int>& Offsets)
{
    qsizetype total = 0;
    for (QByteArrayView key : Keys)
        total += key.size();
    QByteArray flat(total, Qt::Uninitialized);
    Offsets.assign(Keys.size(), 0);
    qsizetype offset = 0;
    for (std::size_t id = 0; id < Keys.size(); ++id) {
        std::copy(Keys[id].begin(), Keys[id].end(), flat.data() + offset);
        Offsets[id] = int(offset);
        offset += Keys[id].size();
    }
    return flat;
}

// The entries of Order (WordIDs in rank order) sorted by their pre-sort keys (letters, then
// length, tones and capitals; no letters last), equal keys in rank order: one counting pass
// by the first letters, then a sort within each bucket, where the rank position decides last.
// The keys are made in WordID order, which reads the gathered readings in sequence.
std::vector<TPreSortEntry> PreSort(const std::vector<int>& Order, const QByteArray& Flat,
                                   const std::vector<int>& Offsets, const std::vector<QByteArrayView>& Keys)
{
    std::vector<int> position(Keys.size(), -1);
    for (std::size_t i = 0; i < Order.size(); ++i)
        position[std::size_t(Order[i])] = int(i);
    std::vector<TPreSortEntry> entries;
    entries.reserve(Order.size());
    std::vector<int> starts(std::size_t(1) << 16 | 1, 0);
    for (std::size_t id = 1; id < Keys.size(); ++id) {
        if (position[id] < 0)
            continue;
        const QByteArrayView reading(Flat.constData() + Offsets[id], Keys[id].size());
        const TPreSortKey key = PreSortKey(reading);
        entries.push_back(
            {key.Packed, int(id), position[id], Offsets[id], int(reading.size()), key.Complete, key.Plain});
        ++starts[FirstLetters(entries.back().Key) + 1];
    }
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<TPreSortEntry> sorted(entries.size());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (const TPreSortEntry& entry : entries)
        sorted[std::size_t(next[FirstLetters(entry.Key)]++)] = entry;
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        if (starts[b + 1] - starts[b] > 1)
            std::sort(sorted.begin() + starts[b], sorted.begin() + starts[b + 1], PreSortLess);
    }
    return sorted;
}

std::vector<TOrderHint> OrderHints(const std::vector<TPreSortEntry>& Entries, const QByteArray& Flat)
{
    std::vector<TOrderHint> hints(Entries.size());
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const TPreSortEntry& entry = Entries[i];
        hints[i] = {entry.Key.Letters0,
                    entry.Key.Letters1,
                    QByteArrayView(Flat.constData() + entry.Offset, entry.Length),
                    entry.ID,
                    entry.Complete,
                    entry.Plain};
    }
    return hints;
}

// Insertion sort with the collation over the pre-sorted entries (stable); pairs whose pre-sort
// keys already decide are not compared again.
void InsertionSort(std::vector<TOrderHint>& Hints)
{
    for (std::size_t i = 1; i < Hints.size(); ++i) {
        const TOrderHint hint = Hints[i];
        std::size_t j = i;
        for (; j > 0; --j) {
            if (KnownInOrder(Hints[j - 1], hint) || CompareRomText(Hints[j - 1].Reading, hint.Reading) <= 0)
                break;
            Hints[j] = Hints[j - 1];
        }
        Hints[j] = hint;
    }
}

// Sorts Order (WordIDs in rank order) by Keys[id] under the romanization collation: stable, so
// equal readings stay in rank order; readings without letters (no reading at all) come last.
void SortByReading(std::vector<int>& Order, const std::vector<QByteArrayView>& Keys)
{
    std::vector<int> offsets;
    const QByteArray flat = GatherKeys(Keys, offsets);
    std::vector<TOrderHint> hints = OrderHints(PreSort(Order, flat, offsets, Keys), flat);
    InsertionSort(hints);
    for (std::size_t i = 0; i < hints.size(); ++i)
        Order[i] = hints[i].ID;
}

} // namespace

// Whether the simplified characters hold 一 or 不, read in place.
bool TDictionary::HasYiOrBu(int WordID) const
{
    const TChinIndexRec* rec = WordRec(WordID);
    int chars = 0;
    const int pos = rec ? ChinTextPos(*rec, true, chars) : 0;
    for (int c = 0; c < chars && InBlock(pos + 2 * c, 2); ++c) {
        const int ch = DictData[std::size_t(pos + 2 * c)] | (DictData[std::size_t(pos + 2 * c + 1)] << 8);
        if (ch == 0x4E00 || ch == 0x4E0D)
            return true;
    }
    return false;
}

// Keys are the raw Mandarin read in place in the block, or, under the 一/不 tone view, the
// changed reading of the words that hold 一 or 不.
void TDictionary::BuildMandarinOrder(std::vector<int>& Order) const
{
    const int mode = CurrentDictSettings().YiBuTones;
    std::vector<QByteArrayView> keys(std::size_t(ChinMainIndex.RecordCount) + 1);
    std::vector<QByteArray> changed;
    changed.reserve(std::size_t(ChinMainIndex.RecordCount));
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        keys[std::size_t(id)] = MandRawBytes(id);
        if ((mode != 1 && mode != 2) || !HasYiOrBu(id))
            continue;
        const QString simp = GetCWSimp(id);
        const QString raw = GetCWMandRaw(id);
        const QString view = ApplyYiBuToneRule(simp, raw, mode);
        if (view != raw) {
            changed.push_back(view.toUtf8());
            keys[std::size_t(id)] = changed.back();
        }
    }
    SortByReading(Order, keys);
}

// Keys are the raw Cantonese, or its form in the last Cantonese scheme used when that is Lau
// or Jyutping.
void TDictionary::BuildCantoneseOrder(std::vector<int>& Order) const
{
    const int scheme = CurrentDictSettings().LastCantRomScheme;
    std::vector<QByteArrayView> keys(std::size_t(ChinMainIndex.RecordCount) + 1);
    std::vector<QByteArray> converted;
    if (scheme > 23)
        converted.resize(keys.size());
    for (int id = 1; id <= ChinMainIndex.RecordCount; ++id) {
        keys[std::size_t(id)] = CantRawBytes(id);
        if (scheme > 23 && !keys[std::size_t(id)].isEmpty()) {
            converted[std::size_t(id)] = ConvertCantRom(GetCWCantRaw(id), 0, scheme).toUtf8();
            keys[std::size_t(id)] = converted[std::size_t(id)];
        }
    }
    SortByReading(Order, keys);
}

} // namespace qv
