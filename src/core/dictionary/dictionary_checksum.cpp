// The CRC-32 of the dictionary file: slice-by-8 tables, and on processors with carry-less
// multiplication a folding loop that takes 64 bytes a step.

#include "core/dictionary/dictionary_file_format.h"

#include <QtEndian>
#include <array>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QV_CRC_FOLDING 1
#endif

namespace qv {

namespace {

// Slice-by-8 tables of the reflected CRC-32: table k advances a byte k further.
using TCrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

const TCrcTables& CrcTables()
{
    static const TCrcTables tables = [] {
        TCrcTables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (std::size_t k = 1; k < 8; ++k) {
            for (std::size_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
        }
        return t;
    }();
    return tables;
}

std::uint32_t TableChecksum(std::uint32_t Crc, const std::uint8_t* Data, std::size_t Length)
{
    const TCrcTables& t = CrcTables();
    std::size_t i = 0;
    for (; i + 8 <= Length; i += 8) {
        const std::uint32_t low = Crc ^ qFromLittleEndian<std::uint32_t>(Data + i);
        const std::uint32_t high = qFromLittleEndian<std::uint32_t>(Data + i + 4);
        Crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; i < Length; ++i)
        Crc = t[0][(Crc ^ Data[i]) & 0xFF] ^ (Crc >> 8);
    return Crc;
}

#ifdef QV_CRC_FOLDING

// Folding by carry-less multiplication over whole 16-byte blocks, at least 64 bytes: four
// lanes folded 64 bytes ahead, then into one lane, then reduced (Barrett) to 32 bits. The
// constants are powers of x modulo the polynomial, bit-reflected.
#define QV_FOLDING_TARGET __attribute__((target("pclmul,sse4.1")))

QV_FOLDING_TARGET inline __m128i Load128(const std::uint8_t* P)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
}

// X times the two halves of K, folded onto Next.
QV_FOLDING_TARGET inline __m128i Fold(__m128i X, __m128i K, __m128i Next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(X, K, 0x00), _mm_clmulepi64_si128(X, K, 0x11)),
                         Next);
}

QV_FOLDING_TARGET std::uint32_t FoldingChecksum(std::uint32_t Crc, const std::uint8_t* Data,
                                                std::size_t Length)
{
    const __m128i fold4 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i fold1 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i fold64 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    __m128i x1 = _mm_xor_si128(Load128(Data), _mm_cvtsi32_si128(int(Crc)));
    __m128i x2 = Load128(Data + 16);
    __m128i x3 = Load128(Data + 32);
    __m128i x4 = Load128(Data + 48);
    Data += 64;
    Length -= 64;
    for (; Length >= 64; Data += 64, Length -= 64) {
        x1 = Fold(x1, fold4, Load128(Data));
        x2 = Fold(x2, fold4, Load128(Data + 16));
        x3 = Fold(x3, fold4, Load128(Data + 32));
        x4 = Fold(x4, fold4, Load128(Data + 48));
    }
    x1 = Fold(x1, fold1, x2);
    x1 = Fold(x1, fold1, x3);
    x1 = Fold(x1, fold1, x4);
    for (; Length >= 16; Data += 16, Length -= 16)
        x1 = Fold(x1, fold1, Load128(Data));

    // 128 bits to 64, then Barrett reduction to 32.
    const __m128i mask32 = _mm_setr_epi32(-1, 0, -1, 0);
    x2 = _mm_clmulepi64_si128(x1, fold1, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), fold64, 0x00), x2);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, mask32), poly, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return std::uint32_t(_mm_extract_epi32(x1, 1));
}

bool HasFolding()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return has;
}

#endif

} // namespace

std::uint32_t DictChecksum(std::uint32_t Start, const std::uint8_t* Data, std::size_t Length)
{
#ifdef QV_CRC_FOLDING
    if (Length >= 64 && HasFolding()) {
        const std::size_t folded = Length & ~std::size_t(15);
        return TableChecksum(FoldingChecksum(Start, Data, folded), Data + folded, Length - folded);
    }
#endif
    return TableChecksum(Start, Data, Length);
}

} // namespace qv
