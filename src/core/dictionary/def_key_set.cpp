#include "core/dictionary/def_key_set.h"

#include <QString>
#include <cstring>

namespace qv {

namespace {

// Past this many keys an entry looks its keys up by hash instead of one by one.
constexpr std::size_t LinearKeys = 32;

bool IsAsciiSpace(std::uint8_t Ch)
{
    return Ch == ' ' || (Ch >= 0x09 && Ch <= 0x0D);
}

bool IsAscii(QByteArrayView Text)
{
    const char* p = Text.data();
    const qsizetype n = Text.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if ((word & 0x8080808080808080ull) != 0)
            return false;
    }
    for (; i < n; ++i) {
        if (std::uint8_t(p[i]) >= 0x80)
            return false;
    }
    return true;
}

// Whether Text is well-formed UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF. Decoding such a text and encoding it again gives the same bytes.
bool IsWellFormedUtf8(QByteArrayView Text)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(Text.data());
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n;) {
        const std::uint8_t lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (n - i <= extra || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

std::uint64_t HashBytes(const char* Data, std::size_t Length)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::size_t i = 0; i < Length; ++i)
        hash = (hash ^ std::uint8_t(Data[i])) * 1099511628211ull;
    return hash;
}

} // namespace

QByteArrayView DefDuplicateKey(QByteArrayView Text, QByteArray& Storage)
{
    const auto byteAt = [&](qsizetype i) { return std::uint8_t(Text[i]); };
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && IsAsciiSpace(byteAt(begin)))
        ++begin;
    while (end > begin && IsAsciiSpace(byteAt(end - 1)))
        --end;
    const QByteArrayView core = Text.sliced(begin, end - begin);
    // Ends that are ASCII but no white space stop the trimming of the decoded text right there.
    if (core.isEmpty() || IsAscii(core) ||
        (byteAt(begin) < 0x80 && byteAt(end - 1) < 0x80 && IsWellFormedUtf8(core)))
        return core;
    Storage = QString::fromUtf8(Text).trimmed().toUtf8();
    return Storage;
}

void TDefKeySet::Clear()
{
    fKeys.clear();
    fBytes.clear();
    if (!fByHash.empty())
        fByHash.clear();
}

bool TDefKeySet::Holds(std::uint64_t Hash, std::size_t Offset, std::size_t Length) const
{
    const auto same = [&](const TKey& Key) {
        return Key.Length == Length &&
               std::memcmp(fBytes.data() + Key.Offset, fBytes.data() + Offset, Length) == 0;
    };
    if (fByHash.empty()) {
        for (const TKey& key : fKeys) {
            if (same(key))
                return true;
        }
        return false;
    }
    const auto [first, last] = fByHash.equal_range(Hash);
    for (auto it = first; it != last; ++it) {
        if (same(fKeys[it->second]))
            return true;
    }
    return false;
}

// The few keys of an ordinary entry are compared directly; hashes are only made once an entry
// holds more than LinearKeys of them.
bool TDefKeySet::Insert(int Language, QByteArrayView Key)
{
    // The candidate is appended first and dropped again when the entry already holds it.
    const std::size_t offset = fBytes.size();
    fBytes.push_back(char(Language & 0xFF));
    fBytes.append(Key.data(), std::size_t(Key.size()));
    const std::size_t length = fBytes.size() - offset;
    const bool hashed = fKeys.size() >= LinearKeys;
    const std::uint64_t hash = hashed ? HashBytes(fBytes.data() + offset, length) : 0;
    if (Holds(hash, offset, length)) {
        fBytes.resize(offset);
        return false;
    }
    fKeys.push_back({hash, offset, length});
    if (fKeys.size() == LinearKeys + 1) {
        for (std::size_t i = 0; i < fKeys.size(); ++i) {
            TKey& key = fKeys[i];
            key.Hash = HashBytes(fBytes.data() + key.Offset, key.Length);
            fByHash.emplace(key.Hash, i);
        }
    } else if (fKeys.size() > LinearKeys + 1) {
        fByHash.emplace(hash, fKeys.size() - 1);
    }
    return true;
}

} // namespace qv
