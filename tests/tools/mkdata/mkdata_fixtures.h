#pragma once

// Small source files for the mkdata tests: written into a temporary folder, bzip2 made with libbz2.

#include "mkdata/source_data.h"
#include "mkdata/source_model.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qv::mkdata::test {

// bzip2 data of `text`, compressed in memory with libbz2 in blocks of `blockSize` × 100 kB.
QByteArray Bz2(const QByteArray& text, int blockSize = 9);

// A temporary folder for source files.
class TFixtureDir {
public:
    TFixtureDir();
    QString Path(const QString& name) const;
    // Writes `bytes` to `name` and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir fDir;
};

// The fixture sources of tests/data/mkdata: the Unihan files compressed into `dir`, the others read
// where they are.
TSourcePaths FixtureSources(const TFixtureDir& dir);

// The contents of a file of tests/data/mkdata.
QByteArray FixtureFile(const QString& name);

// Parts of hand-made models: a Mandarin reading with the traditional forms it stands for, and a
// word with its senses and frequency rank.
TMandReading ModelReading(const QString& Pinyin, std::vector<char16_t> TradForms = {});
TSourceWord ModelWord(const QString& Trad, const QString& Simp, const QString& Pinyin,
                      const QStringList& Senses, int Rank);

} // namespace qv::mkdata::test
