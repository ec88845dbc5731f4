// A plain driver for the fuzz targets, without a fuzzing engine: runs LLVMFuzzerTestOneInput over
// every file named on the command line and every file in the folders named there (seeds and
// saved reproducers), so that the tests replay them in an ordinary build. A name that does not
// exist is skipped (a target may have no reproducers yet). "--prefix N" puts the byte N before
// each following input (a target whose first byte chooses what the rest is); "--prefix -" stops.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

int Replay(const QString& path, const QByteArray& prefix)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = prefix + file.readAll();
    (void)LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 std::size_t(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    int replayed = 0;
    QByteArray prefix;
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (name == u"--prefix" && i + 1 < argc) {
            const QByteArray value(argv[++i]);
            prefix = value == "-" ? QByteArray() : QByteArray(1, char(value.toInt()));
            continue;
        }
        const QFileInfo info(name);
        if (info.isFile()) {
            failures += Replay(name, prefix);
            ++replayed;
        } else if (info.isDir()) {
            QDirIterator files(name, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                failures += Replay(files.next(), prefix);
                ++replayed;
            }
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    return failures == 0 ? 0 : 1;
}
