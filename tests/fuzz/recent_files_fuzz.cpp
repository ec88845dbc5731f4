// libFuzzer target: the recent-files list reader. The input is read as "Quorvel_MRU.lst"; the list
// must hold at most the limit of entries, none with a line break or empty, and what is written
// must read back to the same list.

#include "core/editor/recent_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    qv::TQVRecentFiles list;
    list.LoadFromText(QByteArray(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    if (list.Count() > qv::kMaxRecentFiles)
        std::abort();
    for (const qv::TRecentFile& file : list.Files())
        if (file.Path.isEmpty() || file.Path.contains(u'\n') || file.Path.contains(u'\r') ||
            file.SelStart < 0)
            std::abort();
    qv::TQVRecentFiles again;
    again.LoadFromText(list.SaveToText());
    if (again.Files() != list.Files())
        std::abort();
    return 0;
}
