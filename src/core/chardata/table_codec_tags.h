#pragma once
// The tags and constants of the binary table stream, shared by its reader and writer.

#include <QtGlobal>

namespace qv::table_stream {

enum TTag : quint8 {
    tagListEnd = 0x00,
    tagListStart = 0x01,
    tagInt8 = 0x02,
    tagInt16 = 0x03,
    tagInt32 = 0x04,
    tagAsciiShort = 0x06,
    tagFalse = 0x08,
    tagTrue = 0x09,
    tagAsciiLong = 0x0C,
    tagUtf16 = 0x12,
    tagUtf8 = 0x14,
};

// The first bytes of every table stream.
inline constexpr char Signature[4] = {'T', 'P', 'F', '0'};
// The reader reads ahead, and the writer writes, in pieces of this size.
inline constexpr qsizetype ReadAheadSize = 16384;
// Deeper nesting of (ignored) definition lists is taken as damage.
inline constexpr int MaxListDepth = 32;

} // namespace qv::table_stream
