// libFuzzer target: the readers of the shipped data tables. The input stands for every table file
// at once (MandChar.qv2, CantChar.qv2, Radicals.qv1, CharInfo.qv1 of the character data;
// CustSgmt.qv2 and RomPatts.qv2 of the patterns): each module loads the folder as the program
// does, and a file whose header is another's is refused at once.

#include "core/chardata/char_data.h"
#include "core/patterns/chinese_patterns.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

const char* const kFiles[] = {"MandChar.qv2", "CantChar.qv2", "Radicals.qv1",
                              "CharInfo.qv1", "CustSgmt.qv2", "RomPatts.qv2"};

// The folder, whose table files all link to the one file the input is written to.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*=false"));
        QTemporaryDir made;
        const QString input = made.filePath(QStringLiteral("input"));
        QFile(input).open(QIODevice::WriteOnly);
        for (const char* name : kFiles)
            QFile::link(input, made.filePath(QLatin1StringView(name)));
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    QFile file(Folder().filePath(QStringLiteral("input")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(Data), qint64(Size)) != qint64(Size))
        return 0;
    file.close();
    const QString folder = Folder().path() + u'/';
    qv::TdmCharData chars(folder);
    chars.DataModuleCreate();
    qv::TdmChinesePatterns patterns(folder);
    patterns.DataModuleCreate();
    return 0;
}
