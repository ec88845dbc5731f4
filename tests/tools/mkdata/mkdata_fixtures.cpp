/*
 * Builds the inputs of the mkdata tests. Bz2 compresses text in memory with libbz2, and
 * TFixtureDir owns a temporary folder whose files live only as long as the object. FixtureSources
 * compresses each Unihan fixture into that folder and points every other source path at
 * tests/data/mkdata unchanged, so the folder must outlive the returned paths. ModelReading and
 * ModelWord fill only the fields that hand-made models use.
 */
#include "mkdata_fixtures.h"

#include <QDir>
#include <QFile>
#include <bzlib.h>

namespace qv::mkdata::test {

QByteArray Bz2(const QByteArray& text, int blockSize)
{
    // The buffer leaves room even when the data does not shrink: text plus 1% plus 600 bytes, so
    // 10,000 bytes of text get a 10,700-byte buffer.
    QByteArray out(text.size() + text.size() / 100 + 600, '\0');
    unsigned int size = static_cast<unsigned int>(out.size());
    const int rc = BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(text.constData()),
                                            static_cast<unsigned int>(text.size()), blockSize, 0, 0);
    if (rc != BZ_OK) {
        // A failed compression gives an empty array.
        return {};
    }
    // The call has updated size to the number of bytes actually written, so the slack is cut off.
    out.truncate(size);
    return out;
}

TFixtureDir::TFixtureDir() = default;

QString TFixtureDir::Path(const QString& name) const
{
    return QDir(fDir.path()).filePath(name);
}

// A file that cannot be opened is left unwritten without an error, and its path is still returned.
QString TFixtureDir::Write(const QString& name, const QByteArray& bytes) const
{
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return file.fileName();
}

QByteArray FixtureFile(const QString& name)
{
    QFile file(QDir(QStringLiteral(QV_TEST_DATA_DIR "/mkdata")).filePath(name));
    // A missing fixture reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TSourcePaths FixtureSources(const TFixtureDir& dir)
{
    for (const QString& name : UnihanFileNames()) {
        // The fixture is read under the name without its last four characters, so a name
        // "a.txt.bz2" would read "unihan/a.txt". It is compressed here, so the reader meets real
        // bzip2.
        dir.Write(name, Bz2(FixtureFile(QStringLiteral("unihan/") + name.chopped(4))));
    }
    const QDir data(QStringLiteral(QV_TEST_DATA_DIR "/mkdata"));
    TSourcePaths paths;
    // An empty name yields the temporary folder itself.
    paths.UnihanDir = dir.Path(QString());
    paths.Cedict = data.filePath(QStringLiteral("cedict_ts.u8.js"));
    paths.WordFrequencies = data.filePath(QStringLiteral("leidenfreqdata.txt.js"));
    paths.CharFrequencies = data.filePath(QStringLiteral("frequencyjunda.txt.js"));
    paths.RimeChars = data.filePath(QStringLiteral("jyut6ping3.chars.dict.yaml"));
    paths.RimeWords = data.filePath(QStringLiteral("jyut6ping3.words.dict.yaml"));
    paths.Radicals = data.filePath(QStringLiteral("CJKRadicals.txt"));
    return paths;
}

TMandReading ModelReading(const QString& Pinyin, std::vector<char16_t> TradForms)
{
    TMandReading reading;
    reading.Pinyin = Pinyin;
    reading.TradForms = std::move(TradForms);
    return reading;
}

TSourceWord ModelWord(const QString& Trad, const QString& Simp, const QString& Pinyin,
                      const QStringList& Senses, int Rank)
{
    TSourceWord word;
    word.Trad = Trad;
    word.Simp = Simp;
    word.Pinyin = Pinyin;
    word.Definitions = Senses;
    word.Rank = Rank;
    return word;
}

} // namespace qv::mkdata::test
