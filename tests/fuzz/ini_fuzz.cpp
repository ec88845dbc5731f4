// libFuzzer target: the ini reader and writer. The input is read as a settings file and written
// back; what was written must read back to the same file when written again (a rewrite loses
// nothing more), with either line end and with or without a byte order mark.

#include "core/settings/ini_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    qv::TQVIniFile ini;
    ini.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    for (const qv::TIniWriteOptions options :
         {qv::TIniWriteOptions{false, false}, qv::TIniWriteOptions{true, true}}) {
        const QByteArray once = ini.ToBytes(options);
        qv::TQVIniFile again;
        again.LoadFromBytes(once);
        if (again.ToBytes(options) != once)
            std::abort();
    }
    return 0;
}
