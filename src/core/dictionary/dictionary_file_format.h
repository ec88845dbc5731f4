#pragma once

// The dictionary file: a signature, a masked seed, four checksummed strings (the language,
// part-of-speech and category lists and a filler), three masked counts and the data block,
// every part scrambled with a key built from the seed. The seed is a checksum of the content,
// so it changes whenever the content changes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qv {

class TQVOnProgress;

inline constexpr int DictChunkBytes = 16384;
inline constexpr int DictMaxFileCount = 50000000;
// The largest dictionary file that is read: many times the shipped one (16 MB), so that a file or
// a backup entry of absurd size is refused before anything is allocated for it.
inline constexpr qint64 DictMaxFileBytes = qint64(256) * 1024 * 1024;

using TDictFileKey = std::array<std::uint8_t, 256>;

// CRC-32 update (reflected polynomial 0xEDB88320) from Start, without inversions.
[[nodiscard]] std::uint32_t DictChecksum(std::uint32_t Start, const std::uint8_t* Data, std::size_t Length);
// The key of a seed: its four bytes repeated, each XORed with the file format's key table.
[[nodiscard]] TDictFileKey DictFileKey(std::uint32_t Seed);
// Scrambles or unscrambles (the same XOR routine) one string or one chunk, from a fresh state.
void DictScramble(std::uint8_t* Data, std::size_t Length, const TDictFileKey& Key);

// The scrambling of a whole chunk as one XOR pad: the state sequence and the key positions do
// not depend on the data, so a chunk (or the shorter last one) is its bytes XOR the pad.
class TDictChunkPad {
public:
    explicit TDictChunkPad(const TDictFileKey& Key);
    void Apply(std::uint8_t* Data, std::size_t Length) const;

private:
    std::vector<std::uint8_t> fPad;
};

// What a dictionary file holds.
struct TDictFileContent {
    QStringList LanguageList;
    QStringList POSList;
    QStringList CategoryList;
    QByteArray Data;   // the block; empty unless the counts passed their checks
    int WordCount = 0; // size hints of the main indexes
    int DefCount = 0;
    bool Found = false;   // the file could be opened (and is not larger than DictMaxFileBytes)
    bool Matched = false; // the data was complete and its checksum matched
};

// Reads a dictionary file. Every length and count is checked against the bytes the file holds; a
// file larger than DictMaxFileBytes is not read.
[[nodiscard]] TDictFileContent ReadDictFile(const QString& Path);

// Whether `Head`, the start of a file, begins as a dictionary file does: the first header string
// (the language list) is complete and its checksum matches. A first test of a file before the
// rest of it is read.
[[nodiscard]] bool DictFileHeaderReads(const QByteArray& Head);

enum class TDictWriteResult { Written, Failed, Cancelled };

// Renames `from` to `to`, replacing `to` in one step when it exists (never a moment without it).
[[nodiscard]] bool ReplaceFile(const QString& from, const QString& to);

// Writes a dictionary file. With a progress callback, the callback gets the percentage after each
// full chunk and the cancel flag is checked; a set flag stops the writing at once.
[[nodiscard]] TDictWriteResult WriteDictFile(const QString& Path, const TDictFileContent& Content,
                                             TQVOnProgress* OnProgressValue);

} // namespace qv
