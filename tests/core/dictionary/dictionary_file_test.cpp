// The dictionary file: round trips, the scrambler, saving with cancel, damaged files, backups,
// the language order at load and the known-word files.

#include "core/chardata/data_keys.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_file_format.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>
#include <zip.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    // A file that cannot be opened reads as empty, which the comparisons then catch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    // An ASSERT in a void helper ends only the helper, but the test is still marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Bytes);
}

// The per-user folder comes from the test settings; the shared data folder is redirected to a
// temporary folder. Every test starts without dictionary files.
class DictionaryFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("QUORVEL_DATA_DIR", fShared.path().toUtf8());
        fUser = Options().Folders().UserFolder + u'/';
        // Files left by an earlier test in either folder would otherwise be picked up by Load.
        for (const QString& folder : QStringList{fUser, fShared.path() + u'/'}) {
            for (const QString& name : {u"MainDict.qv1"_s, u"BackupDict.qv1"_s, u"MainDict.tmp"_s,
                                        u"MainDict.bak"_s, u"Mandarin_Known_Words.txt"_s})
                QFile::remove(folder + name);
        }
    }
    // The variable is process-wide, so it is removed before the next test.
    void TearDown() override { qunsetenv("QUORVEL_DATA_DIR"); }

    // A few words, one without definitions, in two languages.
    static void Fill(TDictionary& Dict, int ExtraWords = 0)
    {
        Dict.LanguageList = QStringList{u"English=1"_s, u"German=2"_s};
        Dict.POSList = QStringList{u"- (-)=0"_s, u"verb (v)=1"_s};
        Dict.CategoryList = QStringList{u"- (-)=0"_s};
        TDefsData en;
        en.Language = 1;
        en.DefText = u"bank"_s;
        en.POSID = 1;
        TDefsData de = en;
        de.Language = 2;
        de.DefText = u"Bank"_s;
        TChinWordData word;
        word.Simplified = u"银行"_s;
        word.Traditional = u"銀行"_s;
        word.Mandarin = u"yin2 hang2"_s;
        word.Cantonese = u"ngan4 hong4"_s;
        // Word 1 gets an English and a German definition and word 2 none, while each extra word
        // gets one English definition. So Fill(dict, 20) gives 22 words and 22 definitions.
        Dict.WriteNewRecord(-1, word, {en, de}, ixaOverwrite, false, 0);
        word.Simplified = word.Traditional = u"无"_s;
        Dict.WriteNewRecord(-1, word, {}, ixaOverwrite, false, 0);
        for (int i = 0; i < ExtraWords; ++i) {
            // Extra words take consecutive characters from U+4E00, so no two of them repeat.
            word.Simplified = word.Traditional = QString(QChar(0x4E00 + i));
            en.DefText = u"definition number "_s + QString::number(i);
            Dict.WriteNewRecord(-1, word, {en}, ixaOverwrite, false, 1);
        }
    }

    QString MainFile() const { return fUser + u"MainDict.qv1"_s; }

    test::TTestSettings fSettings;
    QTemporaryDir fShared;
    QString fUser;
};

TEST_F(DictionaryFile, ScramblerMatchesAHandComputedVector)
{
    // With a zero key the output is the state sequence: FF -> 00, 7F, 40, 5F, 50, 57.
    TDictFileKey zero{};
    std::uint8_t data[6] = {};
    DictScramble(data, 6, zero);
    const std::uint8_t expected[6] = {0x00, 0x7F, 0x40, 0x5F, 0x50, 0x57};
    EXPECT_TRUE(std::equal(data, data + 6, expected));
    // The key is used from its last byte backwards.
    TDictFileKey counting{};
    // Each key byte i holds i, so 0xFF in the first output byte is key[255] and 0xFE in the second
    // is key[254].
    for (int i = 0; i < 256; ++i)
        counting[std::size_t(i)] = std::uint8_t(i);
    std::uint8_t two[2] = {};
    DictScramble(two, 2, counting);
    EXPECT_EQ(two[0], 0xFF);
    EXPECT_EQ(two[1], 0x7F ^ 0xFE);
    // Scrambling is its own inverse.
    DictScramble(two, 2, counting);
    EXPECT_EQ(two[0], 0);
    EXPECT_EQ(two[1], 0);
}

// The checksum is the plain CRC-32 update: the check value of "123456789", and a bit-by-bit
// reference at every length around the 16- and 64-byte steps of the fast path, from any start.
TEST(DictionaryChecksum, MatchesTheBitwiseCrc)
{
    // A one-bit-at-a-time CRC with the reflected polynomial 0xEDB88320 and no inversion at either
    // end, so DictChecksum is compared as a raw update. The check value below adds both inversions
    // itself.
    const auto bitwise = [](std::uint32_t Crc, const std::uint8_t* Data, std::size_t Length) {
        for (std::size_t i = 0; i < Length; ++i) {
            Crc ^= Data[i];
            for (int k = 0; k < 8; ++k)
                Crc = (Crc & 1) != 0 ? 0xEDB88320u ^ (Crc >> 1) : Crc >> 1;
        }
        return Crc;
    };
    const char* check = "123456789";
    EXPECT_EQ(~DictChecksum(0xFFFFFFFFu, reinterpret_cast<const std::uint8_t*>(check), 9), 0xCBF43926u);
    // A linear congruential generator fills the buffer, and taking bits from 23 up avoids its weak
    // low bits.
    std::vector<std::uint8_t> data(70000);
    std::uint32_t x = 12345;
    for (std::uint8_t& byte : data) {
        x = x * 1103515245u + 12345u;
        byte = std::uint8_t(x >> 23);
    }
    for (std::uint32_t start : {0u, 0xFFFFFFFFu, 0x12345678u}) {
        // Every length from 0 to 200, at an aligned start and at offset 3, crosses the 16- and
        // 64-byte steps several times.
        for (std::size_t length = 0; length <= 200; ++length) {
            for (std::size_t offset : {std::size_t(0), std::size_t(3)})
                ASSERT_EQ(DictChecksum(start, data.data() + offset, length),
                          bitwise(start, data.data() + offset, length))
                    << length << " " << offset;
        }
        // 1023 falls just short of a power of two, while 65536 and the full 70000 keep the fast
        // path running long.
        for (std::size_t length : {std::size_t(1023), std::size_t(65536), data.size()})
            ASSERT_EQ(DictChecksum(start, data.data(), length), bitwise(start, data.data(), length))
                << length;
    }
}

TEST_F(DictionaryFile, ChunksRestartTheScramblerState)
{
    TDictFileContent content;
    // One byte past a chunk forces a second chunk that holds a single byte.
    content.Data = QByteArray(DictChunkBytes + 1, '\x5A');
    const QString path = fUser + u"chunks.qv1"_s;
    ASSERT_EQ(WriteDictFile(path, content, nullptr), TDictWriteResult::Written);
    const QByteArray file = ReadAll(path);
    // The seed sits little-endian at offset 4, masked with DictSeedMask, and the key is rebuilt
    // from it as a reader would.
    const std::uint32_t seed =
        qFromLittleEndian<std::uint32_t>(file.constData() + 4) ^ data_keys::DictSeedMask;
    const TDictFileKey key = DictFileKey(seed);
    // The 1-byte last chunk starts from a fresh state: state 00 after the first step.
    const qsizetype dataEnd = file.size() - 4;
    EXPECT_EQ(std::uint8_t(file[dataEnd - 1]), 0x5A ^ key[255]);
    // The same byte at the start of the first chunk.
    EXPECT_EQ(std::uint8_t(file[dataEnd - 1 - DictChunkBytes]), 0x5A ^ key[255]);
    const TDictFileContent back = ReadDictFile(path);
    EXPECT_TRUE(back.Matched);
    EXPECT_EQ(back.Data, content.Data);
}

TEST_F(DictionaryFile, SaveLoadRoundTripAndIdenticalSaves)
{
    TDictionary dict;
    Fill(dict, 20);
    // Two saves of unchanged data give identical bytes, and the second save leaves the first file
    // as the backup.
    ASSERT_TRUE(dict.Save());
    EXPECT_TRUE(dict.Saved());
    const QByteArray first = ReadAll(MainFile());
    ASSERT_TRUE(dict.Save());
    EXPECT_EQ(ReadAll(MainFile()), first);
    EXPECT_EQ(ReadAll(fUser + u"BackupDict.qv1"_s), first);

    TDictionary loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.LoadedFileName(), MainFile());
    // The block is read back byte for byte.
    EXPECT_EQ(loaded.BlockBytes(), dict.BlockBytes());
    EXPECT_EQ(loaded.GetChinWordCount(), 22);
    EXPECT_EQ(loaded.GetDefCount(0), 22);
    EXPECT_EQ(loaded.LanguageList, dict.LanguageList);
    EXPECT_EQ(loaded.POSList, dict.POSList);
    EXPECT_EQ(loaded.CategoryList, dict.CategoryList);
    EXPECT_TRUE(loaded.Saved());

    // One changed byte of a definition changes the seed and so the scrambled bytes.
    loaded.SetDefFreq(1, 1);
    ASSERT_TRUE(loaded.Save());
    const QByteArray changed = ReadAll(MainFile());
    ASSERT_EQ(changed.size(), first.size());
    EXPECT_NE(changed.mid(4, 4), first.mid(4, 4));
    EXPECT_NE(changed.mid(8, 16), first.mid(8, 16));
}

TEST_F(DictionaryFile, WordsWithoutDefinitionsAndOtherSignaturesLoad)
{
    TDictionary dict;
    TChinWordData word;
    word.Simplified = word.Traditional = u"无"_s;
    dict.WriteNewRecord(-1, word, {}, ixaOverwrite, false, 1);
    ASSERT_TRUE(dict.Save());
    QByteArray file = ReadAll(MainFile());
    // The first four bytes are replaced, yet Load still accepts the file.
    file.replace(0, 4, "abcd");
    WriteAll(MainFile(), file);
    TDictionary loaded;
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetChinWordCount(), 1);
    // No lists were set before saving, so the defaults come back.
    EXPECT_EQ(loaded.LanguageList, QStringList{u"English=1"_s});
    EXPECT_EQ(loaded.POSList, QStringList{u"- (-)=0"_s});
}

TEST_F(DictionaryFile, DamagedFilesFailCleanly)
{
    TDictionary dict;
    Fill(dict, 5);
    ASSERT_TRUE(dict.Save());
    const QByteArray good = ReadAll(MainFile());
    QByteArray flipped = good;
    flipped[flipped.size() - 10] = char(flipped[flipped.size() - 10] ^ 1);
    QByteArray hugeLength = good;
    // Writes a huge value into the 32-bit little-endian field at offset 8.
    qToLittleEndian<std::uint32_t>(0xFFFFFFF0u, hugeLength.data() + 8);
    // The cases are cuts at 3 bytes, 20 bytes, half and one byte short, a file of one repeated
    // byte, the huge field, and one flipped bit near the end.
    const QByteArray cases[] = {good.left(3),
                                good.left(20),
                                good.left(good.size() / 2),
                                good.left(good.size() - 1),
                                QByteArray(5000, '\x7F'),
                                hugeLength,
                                flipped};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        WriteAll(MainFile(), bytes);
        TDictionary loaded;
        EXPECT_FALSE(loaded.Load());
        // A failed load still leaves the default lists in place.
        EXPECT_FALSE(loaded.LanguageList.isEmpty());
        EXPECT_FALSE(loaded.POSList.isEmpty());
    }
    // No file at all: empty dictionary with the default lists.
    QFile::remove(MainFile());
    QFile::remove(fUser + u"BackupDict.qv1"_s);
    TDictionary empty;
    EXPECT_FALSE(empty.Load());
    EXPECT_EQ(empty.GetChinWordCount(), 0);
    EXPECT_EQ(empty.LanguageList, QStringList{u"English=1"_s});
    EXPECT_EQ(empty.CategoryList, QStringList{u"- (-)=0"_s});
}

class TCancelAtFirst : public TQVOnProgress {
public:
    // Records the first report and sets the process-wide cancel flag at once, so the save stops
    // right after it.
    void SetProgress(int ProgressValue, bool, const QString&) override
    {
        Values.push_back(ProgressValue);
        SetUserCancel(true);
    }
    std::vector<int> Values;
};

class TRecordProgress : public TQVOnProgress {
public:
    void SetProgress(int ProgressValue, bool, const QString&) override { Values.push_back(ProgressValue); }
    std::vector<int> Values;
};

TEST_F(DictionaryFile, CancelledSaveKeepsTheOldFile)
{
    TDictionary dict;
    // 1500 extra words make the block longer than two chunks, so the save runs over several
    // chunks.
    Fill(dict, 1500);
    ASSERT_GT(dict.BytesUsed(), 2 * DictChunkBytes);
    TRecordProgress progress;
    ASSERT_TRUE(dict.Save(&progress));
    ASSERT_FALSE(progress.Values.empty());
    // A finished save reports 100 last.
    EXPECT_EQ(progress.Values.back(), 100);
    const QByteArray before = ReadAll(MainFile());

    dict.SetDefFreq(1, 5);
    TCancelAtFirst cancel;
    // Cancelled at the first report, the save fails and leaves its MainDict.tmp behind. It keeps
    // the old main file and leaves the dictionary unsaved.
    EXPECT_FALSE(dict.Save(&cancel));
    EXPECT_EQ(cancel.Values.size(), 1u);
    EXPECT_TRUE(QFile::exists(fUser + u"MainDict.tmp"_s));
    EXPECT_EQ(ReadAll(MainFile()), before);
    EXPECT_FALSE(dict.Saved());
    // The cancel flag is process-wide, so it is cleared here to keep later saves from stopping.
    SetUserCancel(false);
}

bool MakeZip(const QString& Path, const char* EntryName, const QByteArray& Bytes)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    // With 0 as its last argument, libzip does not free the buffer, so Bytes must live until
    // zip_close, which it does here.
    zip_source_t* source = zip_source_buffer(archive, Bytes.constData(), zip_uint64_t(Bytes.size()), 0);
    if (zip_file_add(archive, EntryName, source, 0) < 0) {
        // A source that failed to be added still belongs to the caller and must be freed;
        // zip_discard then drops the archive without writing it.
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    return zip_close(archive) == 0;
}

TEST_F(DictionaryFile, BackupAndRestore)
{
    TDictionary dict;
    Fill(dict, 3);
    ASSERT_TRUE(dict.Save());
    const QByteArray saved = ReadAll(MainFile());
    const QString backup = fUser + u"backup.zip"_s;
    ASSERT_TRUE(dict.SaveBackup(backup));
    EXPECT_FALSE(dict.SaveBackup(MainFile())); // never over the dictionary itself

    // A zip without the entry, with a damaged entry, or with a path in its name: nothing changes.
    const QString noEntry = fUser + u"other.zip"_s;
    ASSERT_TRUE(MakeZip(noEntry, "Other.txt", "x"));
    const QString damaged = fUser + u"damaged.zip"_s;
    // The entry is 7 bytes short of the saved file.
    ASSERT_TRUE(MakeZip(damaged, "MainDict.qv1", saved.left(saved.size() - 7)));
    const QString escaping = fUser + u"escaping.zip"_s;
    ASSERT_TRUE(MakeZip(escaping, "../MainDict.qv1", saved));
    // A large entry that does not begin as a dictionary is refused after its first chunk.
    const QByteArray filler(4 * DictChunkBytes, 'x');
    const QString foreign = fUser + u"foreign.zip"_s;
    ASSERT_TRUE(MakeZip(foreign, "MainDict.qv1", filler));
    // The header check works on the first chunk alone: the saved file's first chunk passes, but
    // the filler and a 12-byte start do not.
    EXPECT_TRUE(DictFileHeaderReads(saved.left(DictChunkBytes)));
    EXPECT_FALSE(DictFileHeaderReads(filler.left(DictChunkBytes)));
    EXPECT_FALSE(DictFileHeaderReads(saved.left(12)));
    // None of these sources, a missing zip included, changes the main file or leaves a
    // MainDict.bak.
    for (const QString& zip : QStringList{noEntry, damaged, escaping, foreign, fUser + u"missing.zip"_s}) {
        SCOPED_TRACE(zip.toStdString());
        EXPECT_FALSE(dict.RestoreBackup(zip));
        EXPECT_EQ(ReadAll(MainFile()), saved);
        EXPECT_FALSE(QFile::exists(fUser + u"MainDict.bak"_s));
    }

    // Change and save, then restore the backup: the old content is back, the replaced file kept.
    dict.SetDefFreq(1, 3);
    ASSERT_TRUE(dict.Save());
    const QByteArray changed = ReadAll(MainFile());
    ASSERT_NE(changed, saved);
    // The restore brings back the backed-up bytes and keeps the replaced file as MainDict.bak,
    // leaving no MainDict.tmp.
    ASSERT_TRUE(dict.RestoreBackup(backup));
    EXPECT_EQ(ReadAll(MainFile()), saved);
    EXPECT_EQ(ReadAll(fUser + u"MainDict.bak"_s), changed);
    EXPECT_FALSE(QFile::exists(fUser + u"MainDict.tmp"_s));
}

TEST_F(DictionaryFile, LanguageOrderFollowsTheSettings)
{
    TDictionary dict;
    Fill(dict);
    // The saved list has German first.
    dict.LanguageList = QStringList{u"German=2"_s, u"English=1"_s};
    ASSERT_TRUE(dict.Save());
    Options().SetDefsMainLanguage(1);
    Options().SetDisplayLanguageCount(1);
    TDictionary loaded;
    ASSERT_TRUE(loaded.Load());
    // At load, the main language from the options comes first; with one language displayed, the
    // sub language is set to 0.
    EXPECT_EQ(loaded.LanguageList, (QStringList{u"English=1"_s, u"German=2"_s}));
    EXPECT_EQ(Options().DefsMainLanguage(), 1);
    EXPECT_EQ(Options().DefsSubLanguage(), 0);

    Options().SetDisplayLanguageCount(2);
    Options().SetDefsSubLanguage(2);
    // With two languages displayed, the sub language 2 and the count both survive the load.
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(Options().DefsSubLanguage(), 2);
    EXPECT_EQ(Options().DisplayLanguageCount(), 2);
}

TEST_F(DictionaryFile, KnownWordFilesAreCleanedAtLoad)
{
    const QString known = fUser + u"Mandarin_Known_Words.txt"_s;
    // Four lines: two of them repeats, and one with a Mandarin reading after an underscore.
    const QByteArray lines = u"好_hao3\n人\n好\n人\n"_s.toUtf8();
    WriteAll(known, lines);
    TDictionary dict;
    (void)dict.Load(false); // read-only: the file stays as it is
    // Only 人 and 好 remain: the repeats go, and the 好_hao3 line does not stay beside the plain 好.
    EXPECT_EQ(dict.MandKnownList, (QStringList{u"人"_s, u"好"_s}));
    EXPECT_EQ(ReadAll(known), lines);
    (void)dict.Load();
    // A writable load rewrites the file in its cleaned form, and the cleaning does not count as a
    // change still to be saved.
    EXPECT_EQ(ReadAll(known), u"人\n好\n"_s.toUtf8());
    EXPECT_FALSE(dict.MandKnownChanged());

    dict.SetMandIsKnown(u"中"_s, u"zhong1"_s, true);
    EXPECT_TRUE(dict.SaveKnownLists());
    // A known word with its reading is written as word_reading, and the lines run 中, 人, 好, in
    // rising code point order.
    EXPECT_EQ(ReadAll(known), u"中_zhong1\n人\n好\n"_s.toUtf8());
}

TEST_F(DictionaryFile, DamagedDataIsNeverSavedOverTheBackup)
{
    TDictionary dict;
    Fill(dict, 40);
    ASSERT_TRUE(dict.Save());
    ASSERT_TRUE(dict.Save()); // the first file is now the backup
    const QByteArray backup = ReadAll(fUser + u"BackupDict.qv1"_s);
    QByteArray damaged = ReadAll(MainFile());
    // The 64 bytes from the middle on are XORed with 0x5A.
    for (qsizetype i = damaged.size() / 2; i < damaged.size() / 2 + 64; ++i)
        damaged[i] = char(damaged[i] ^ 0x5A);
    WriteAll(MainFile(), damaged);

    TDictionary loaded;
    // Load fails but reports the damage, and the data it read stays unsaved.
    EXPECT_FALSE(loaded.Load());
    EXPECT_TRUE(loaded.LoadedDamaged());
    EXPECT_FALSE(loaded.Saved()); // what was read is not what the file holds
    // Saving what was read from a damaged file replaces the main file but leaves the backup as it
    // was. It also clears the damage mark.
    ASSERT_TRUE(loaded.Save());
    EXPECT_EQ(ReadAll(fUser + u"BackupDict.qv1"_s), backup);
    EXPECT_TRUE(loaded.Saved());
    EXPECT_FALSE(loaded.LoadedDamaged());

    // Data loaded from the backup at the user's wish replaces the main file, never the backup.
    TDictionary fromBackup;
    // BackupFileBeside gives the backup path next to the main file, and loading it directly gives
    // as many words as the saved dictionary has.
    EXPECT_TRUE(fromBackup.LoadFile(TDictionary::BackupFileBeside(MainFile())));
    EXPECT_EQ(fromBackup.GetChinWordCount(), dict.GetChinWordCount());
    ASSERT_TRUE(fromBackup.Save());
    EXPECT_EQ(ReadAll(fUser + u"BackupDict.qv1"_s), backup);
}

TEST_F(DictionaryFile, BackupArchiveIsReplacedOnlyWhenComplete)
{
    TDictionary dict;
    Fill(dict, 3);
    ASSERT_TRUE(dict.Save());
    const QString backup = fUser + u"backup.zip"_s;
    ASSERT_TRUE(dict.SaveBackup(backup));
    const QByteArray first = ReadAll(backup);
    // A folder where the archive's temporary file goes: the new archive cannot be written, the
    // old one stays.
    ASSERT_TRUE(QDir().mkpath(backup + u".part/x"_s));
    EXPECT_FALSE(dict.SaveBackup(backup));
    EXPECT_EQ(ReadAll(backup), first);
    ASSERT_TRUE(QDir(backup + u".part"_s).removeRecursively());
    // After a change and a save, a new complete archive does replace the old one.
    dict.SetDefFreq(1, 3);
    ASSERT_TRUE(dict.Save());
    ASSERT_TRUE(dict.SaveBackup(backup));
    EXPECT_NE(ReadAll(backup), first);
    // No temporary archive stays behind after a complete write.
    EXPECT_FALSE(QFile::exists(backup + u".part"_s));
}

} // namespace
} // namespace qv
