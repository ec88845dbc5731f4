#pragma once

// The keys that tell the definitions of one entry apart during the load-time clean-up: the
// language and the text trimmed of white space at both ends, as it reads once decoded.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

// The bytes two definition texts are compared by: the UTF-8 of the decoded text with the white
// space at its ends removed. Plain texts (ASCII or well-formed UTF-8 between ASCII ends) are
// only trimmed of ASCII white space, which gives the same bytes without decoding; Storage
// holds the bytes when the text had to be decoded, and the result may point into it.
[[nodiscard]] QByteArrayView DefDuplicateKey(QByteArrayView Text, QByteArray& Storage);

// The keys seen so far in one entry. Keys are copied, so the block may change under them.
class TDefKeySet {
public:
    void Clear();
    // Adds the key of a definition; false when the entry already holds the same key.
    [[nodiscard]] bool Insert(int Language, QByteArrayView Key);

private:
    struct TKey {
        std::uint64_t Hash = 0;
        std::size_t Offset = 0;
        std::size_t Length = 0;
    };
    [[nodiscard]] bool Holds(std::uint64_t Hash, std::size_t Offset, std::size_t Length) const;

    std::vector<TKey> fKeys;
    std::string fBytes; // language byte and key bytes of every key, one after the other
    // Keys by hash once the entry holds more than a few, so that an entry with very many
    // definitions is not checked pair by pair.
    std::unordered_multimap<std::uint64_t, std::size_t> fByHash;
};

} // namespace qv
