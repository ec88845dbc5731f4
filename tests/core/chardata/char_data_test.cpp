/*
 * Tests the character data module's tables, indexes and save/load formats, using small hand-built
 * tables in a temporary folder. FillFixture fills every table and rebuilds its indexes. RoundTrip
 * saves through one module and loads through a fresh one, and the check expects the loaded rows in
 * the order of the index that orders that file. Other tests damage or forge files through the
 * scrambled stream: a failing load must empty its tables, a failing save must keep the old file,
 * and a missing file shows in the result's status. The last tests cover the data folder taken from
 * the environment and the shared module, which loads every file on first use.
 */
#include "core/chardata/char_data.h"
#include "core/chardata/data_folder.h"
#include "core/chardata/scrambled_stream.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// The rows of a table in the order of one of its indexes.
template <class TRow, class TIndex>
std::vector<TRow> InOrder(const std::vector<TRow>& rows, const TIndex& index)
{
    // index.Order() yields row positions, so the copy holds the rows in that index's order. This
    // is what a loader must produce when the file was written in that order.
    std::vector<TRow> ordered;
    for (const quint32 row : index.Order())
        ordered.push_back(rows[row]);
    return ordered;
}

// A few characters of each table: 中 zhong1/zhong4, 长/長 chang2/zhang3, 了 le5/liao3.
void FillFixture(TdmCharData& data)
{
    // Every has-characters flag starts false, so only the savers can set it. ID 40 (lü4) has no
    // character rows and must stay unmarked.
    data.tblMandSyllables.Rows = {
        {1, QStringLiteral("zhong1"), QStringLiteral("zhōng"), false},
        {4, QStringLiteral("zhong4"), QStringLiteral("zhòng"), false},
        {20, QStringLiteral("chang2"), QStringLiteral("cháng"), false},
        {31, QStringLiteral("zhang3"), QStringLiteral("zhǎng"), false},
        {40, QStringLiteral("lü4"), QStringLiteral("lǜ"), false}, // no characters
        {50, QStringLiteral("le5"), QStringLiteral("le"), false},
        {53, QStringLiteral("liao3"), QStringLiteral("liǎo"), false},
    };
    // The second field is a Mandarin syllable ID from the rows above, and the third and fourth are
    // the simplified and traditional code points. 0x4E86 appears in three rows, two of them with
    // syllable 53 and different traditional forms, which the index tests rely on.
    data.tblMandChars.Rows = {
        {1, 1, 0x4E2D, 0x4E2D, 1, 1, 7, 1},   {2, 4, 0x4E2D, 0x4E2D, 2, 2, 8, 1},
        {3, 20, 0x957F, 0x9577, 1, 1, 9, 1},  {4, 31, 0x957F, 0x9577, 2, 2, 10, 1},
        {5, 50, 0x4E86, 0x4E86, 1, 1, 0, 1},  {6, 53, 0x4E86, 0x4E86, 2, 2, 11, 1},
        {7, 53, 0x4E86, 0x77AD, 3, 1, 11, 2},
    };
    data.tblCantSyllables.Rows = {
        {7, QStringLiteral("jung1"), QStringLiteral("jūng"), QStringLiteral("jung1"), QStringLiteral("zung1"),
         false},
        {8, QStringLiteral("jung3"), QStringLiteral("jung"), QStringLiteral("jung3"), QStringLiteral("zung3"),
         false},
        {9, QStringLiteral("cheung4"), QStringLiteral("chèuhng"), QStringLiteral("cheung4"),
         QStringLiteral("coeng4"), false},
        {12, QStringLiteral("ng4"), QStringLiteral("ǹgh"), QStringLiteral("ng4"), QStringLiteral("ng4"),
         false},
    };
    // Row 4 ends in 0, unlike the other three rows. It is the row that
    // IndexesFindByKeyPrefixInKeyOrder expects to be left out of idxMandCantOrder. Syllable 12
    // (ng4) has no character rows.
    data.tblCantChars.Rows = {
        {1, 7, 0x4E2D, 1, 1}, {2, 8, 0x4E2D, 2, 4}, {3, 9, 0x9577, 1, 20}, {4, 9, 0x9577, 2, 0}};
    // The radical rows are listed out of ID order (2 before 1), so a load that matches idxRadID
    // order shows that the file was written sorted.
    data.tblRadicals.Rows = {{2, 1, 3, 0x4E28, 2}, {1, 1, 3, 0x4E00, 1}, {30, 3, 3, 0x53E3, 30}};
    data.tblRadChars.Rows = {{1, 2, 3, 11, 0x4E2D}, {2, 1, 1, 11, 0x4E01}, {3, 30, 2, 11, 0x53F3}};
    data.tblCharInfo.Rows = {{1, 0x4E2D, 4, 15}, {2, 0x957F, 4, 9}, {3, 0x9577, 8, 14}, {4, 0x4E86, 2, 15}};
    // Each RebuildIndexes result is checked; the index look-ups in the tests are made only after
    // the rebuild.
    for (bool ok : {data.tblMandSyllables.RebuildIndexes(), data.tblMandChars.RebuildIndexes(),
                    data.tblCantSyllables.RebuildIndexes(), data.tblCantChars.RebuildIndexes(),
                    data.tblRadicals.RebuildIndexes(), data.tblRadChars.RebuildIndexes(),
                    data.tblCharInfo.RebuildIndexes()})
        EXPECT_TRUE(ok);
}

// Each test gets its own temporary folder. Folder() adds the trailing '/' that DataFolder's
// results also end with.
class CharData : public ::testing::Test {
protected:
    QString Folder() const { return fDir.path() + u'/'; }
    QString Path(const char* name) const { return fDir.filePath(QLatin1StringView(name)); }

    // Saves the fixture through `save`, loads it into a fresh module through `load`.
    template <class TSave, class TLoad> TdmCharData RoundTrip(TSave save, TLoad load)
    {
        // The save and load arguments are member-function pointers called on two modules. The
        // source is moved into fSaved so the check can still read its index order after this
        // returns. The target is a new module over the same folder, so its rows can only come from
        // the file.
        TdmCharData source(Folder());
        FillFixture(source);
        const TDataFileResult saved = (source.*save)();
        EXPECT_TRUE(saved) << saved.Error.toStdString();
        fSaved = std::move(source);
        TdmCharData target(Folder());
        const TDataFileResult loaded = (target.*load)();
        EXPECT_EQ(loaded.Status, TDataFileStatus::Done) << loaded.Error.toStdString();
        return target;
    }

    QTemporaryDir fDir;
    // fSaved starts with no folder and is replaced by each RoundTrip.
    TdmCharData fSaved{QString()};
};

// Checks that `loaded` holds the rows of `saved` in the order of the indexes that order the file.
using TTablesCheck = std::function<void(const TdmCharData& loaded, const TdmCharData& saved)>;

// Each check compares the loaded rows with the saved rows in file order. For Mandarin that order
// is idxPinNum for syllables and idxSimpCharOrder for characters.
const TTablesCheck kMandarinCheck = [](const TdmCharData& loaded, const TdmCharData& saved) {
    EXPECT_EQ(loaded.tblMandSyllables.Rows,
              InOrder(saved.tblMandSyllables.Rows, saved.tblMandSyllables.idxPinNum));
    EXPECT_EQ(loaded.tblMandChars.Rows,
              InOrder(saved.tblMandChars.Rows, saved.tblMandChars.idxSimpCharOrder));
};
const TTablesCheck kCantoneseCheck = [](const TdmCharData& loaded, const TdmCharData& saved) {
    EXPECT_EQ(loaded.tblCantSyllables.Rows,
              InOrder(saved.tblCantSyllables.Rows, saved.tblCantSyllables.idxYaleNum));
    EXPECT_EQ(loaded.tblCantChars.Rows, InOrder(saved.tblCantChars.Rows, saved.tblCantChars.idxCharOrder));
};
const TTablesCheck kRadicalCheck = [](const TdmCharData& loaded, const TdmCharData& saved) {
    EXPECT_EQ(loaded.tblRadicals.Rows, InOrder(saved.tblRadicals.Rows, saved.tblRadicals.idxRadID));
    EXPECT_EQ(loaded.tblRadChars.Rows, InOrder(saved.tblRadChars.Rows, saved.tblRadChars.idxRadicalCode));
};
const TTablesCheck kCharInfoCheck = [](const TdmCharData& loaded, const TdmCharData& saved) {
    EXPECT_EQ(loaded.tblCharInfo.Rows, InOrder(saved.tblCharInfo.Rows, saved.tblCharInfo.idxStrokes));
};

TEST_F(CharData, EveryFormatLoadsBackTheSameRowsInIndexOrder)
{
    using M = TdmCharData;
    const struct {
        TDataFileResult (M::*fSave)();
        TDataFileResult (M::*fLoad)();
        const TTablesCheck& fCheck;
    } formats[] = {
        {&M::SaveMandarinData_qv1, &M::LoadMandarinData_qv1, kMandarinCheck},
        {&M::SaveMandarinData_qv2, &M::LoadMandarinData_qv2, kMandarinCheck},
        {&M::SaveMandarinData_qv2b, &M::LoadMandarinData_qv2b, kMandarinCheck},
        {&M::SaveCantoneseData_qv1, &M::LoadCantoneseData_qv1, kCantoneseCheck},
        {&M::SaveCantoneseData_qv2, &M::LoadCantoneseData_qv2, kCantoneseCheck},
        {&M::SaveCantoneseData_qv2b, &M::LoadCantoneseData_qv2b, kCantoneseCheck},
        {&M::SaveRadicalData_qv1, &M::LoadRadicalData_qv1, kRadicalCheck},
        {&M::SaveRadicalData_qv2, &M::LoadRadicalData_qv2, kRadicalCheck},
        {&M::SaveCharInfoData_qv1, &M::LoadCharInfoData_qv1, kCharInfoCheck},
        {&M::SaveCharInfoData_qv2, &M::LoadCharInfoData_qv2, kCharInfoCheck},
    };
    for (const auto& format : formats) {
        const TdmCharData loaded = RoundTrip(format.fSave, format.fLoad);
        format.fCheck(loaded, fSaved);
        // The check compares loaded rows with saved rows, so two empty tables would pass it. This
        // line requires the load to have filled at least one table.
        EXPECT_FALSE(loaded.tblMandSyllables.Rows.empty() && loaded.tblCantSyllables.Rows.empty() &&
                     loaded.tblRadicals.Rows.empty() && loaded.tblCharInfo.Rows.empty());
    }
}

// The unscrambled payload of a data file.
QByteArray Payload(const QString& path, const TCryptKey& key)
{
    // The "qv02" header is passed whatever the file, and readAll returns everything after the
    // start marker, end padding included.
    TQVEncryptedFileStream stream;
    if (!stream.Create(path, TQVEncryptedFileStream::fmOpenRead, key, "qv02"))
        return {};
    return stream.readAll();
}

// Both savers write CantChar.qv2. The payload starts with a 32-bit little-endian length of the
// first table, so the second table begins at 4 plus that length; for a length of 300 the first 304
// bytes must match. Only the binary form of the second table starts with "TPF0".
TEST_F(CharData, Qv2AndQv2bFilesDifferOnlyInTheSecondTable)
{
    TdmCharData data(Folder());
    FillFixture(data);
    ASSERT_TRUE(data.SaveCantoneseData_qv2());
    const QByteArray textForm = Payload(Path("CantChar.qv2"), data_keys::CantCharKey);
    ASSERT_TRUE(data.SaveCantoneseData_qv2b());
    const QByteArray binaryForm = Payload(Path("CantChar.qv2"), data_keys::CantCharKey);
    const qint64 firstTable = 4 + qFromLittleEndian<qint32>(textForm.constData());
    EXPECT_EQ(textForm.left(firstTable), binaryForm.left(firstTable));
    EXPECT_TRUE(binaryForm.mid(firstTable).startsWith("TPF0"));
    EXPECT_FALSE(textForm.mid(firstTable).startsWith("TPF0"));
}

// Filtered is set before saving to show that saving turns the filter off. After loading, ng4 (ID
// 12) has no character rows, so its flag stays false; it is visible with the filter off and hidden
// with it on. ID 1 (中) is marked.
TEST_F(CharData, SaversMarkSyllablesWithCharactersAndTheFilterHidesTheOthers)
{
    TdmCharData data(Folder());
    FillFixture(data);
    data.tblCantSyllables.Filtered = true;
    ASSERT_TRUE(data.SaveMandarinData_qv2());
    ASSERT_TRUE(data.SaveCantoneseData_qv2());
    EXPECT_FALSE(data.tblCantSyllables.Filtered); // saving switches the filter off

    TdmCharData loaded(Folder());
    ASSERT_TRUE(loaded.LoadMandarinData_qv2());
    ASSERT_TRUE(loaded.LoadCantoneseData_qv2());
    const TMandSyllable* lu =
        loaded.tblMandSyllables.idxSyllableID.FindFirst(loaded.tblMandSyllables.Rows, 40);
    ASSERT_NE(lu, nullptr);
    EXPECT_FALSE(lu->ms_HasChars);
    EXPECT_TRUE(
        loaded.tblMandSyllables.idxSyllableID.FindFirst(loaded.tblMandSyllables.Rows, 1)->ms_HasChars);
    const TCantSyllable* ng =
        loaded.tblCantSyllables.idxSyllableID.FindFirst(loaded.tblCantSyllables.Rows, 12);
    ASSERT_NE(ng, nullptr);
    EXPECT_FALSE(ng->cs_HasChars);
    EXPECT_TRUE(loaded.tblCantSyllables.IsVisible(*ng));
    loaded.tblCantSyllables.Filtered = true;
    EXPECT_FALSE(loaded.tblCantSyllables.IsVisible(*ng));
}

TEST_F(CharData, IndexesFindByKeyPrefixInKeyOrder)
{
    TdmCharData data(Folder());
    FillFixture(data);
    const auto& mand = data.tblMandChars;
    std::vector<quint16> readings;
    // Find with a key prefix returns row positions in key order, so the three rows of 0x4E86 come
    // in syllable order 50, 53, 53.
    for (const quint32 row : mand.idxSimpCharOrder.Find(mand.Rows, 0x4E86))
        readings.push_back(mand.Rows[row].mc_msID);
    EXPECT_EQ(readings, (std::vector<quint16>{50, 53, 53}));
    // With the full three-part key, a last part of 2 picks out the one row whose traditional form
    // is 0x77AD, and 3 matches no row.
    const TMandChar* liao = mand.idxSimpRomTrad.FindFirst(mand.Rows, 0x4E86, 53, 2);
    ASSERT_NE(liao, nullptr);
    EXPECT_EQ(liao->mc_TradCode, 0x77AD);
    EXPECT_TRUE(mand.idxSimpRomTrad.Find(mand.Rows, 0x4E86, 53, 3).empty());

    const auto& syllables = data.tblMandSyllables;
    // idxPinNum compares without case through TCaselessKey, while idxPinAcc compares exactly, so
    // the capitalised "ZHŌNG" is not found there.
    const TMandSyllable* zhong = syllables.idxPinNum.FindFirst(syllables.Rows, TCaselessKey{u"ZHONG1"});
    ASSERT_NE(zhong, nullptr);
    EXPECT_EQ(zhong->ms_ID, 1);
    EXPECT_EQ(syllables.idxPinAcc.FindFirst(syllables.Rows, QStringView(u"ZHŌNG")), nullptr);

    // Rows without a Mandarin syllable are not in idxMandCantOrder.
    EXPECT_EQ(data.tblCantChars.idxMandCantOrder.Count(), 3);
    EXPECT_TRUE(data.tblCantChars.idxMandCantOrder.Find(data.tblCantChars.Rows, 0).empty());
}

TEST_F(CharData, EmptyCharacterTextBlockLeavesOnlySyllables)
{
    TdmCharData data(Folder());
    FillFixture(data);
    // After the rows are cleared the indexes are rebuilt, so they hold no positions of removed
    // rows. The save then writes an empty character block, and the load must still succeed with
    // all 7 syllables.
    data.tblMandChars.Rows.clear();
    ASSERT_TRUE(data.tblMandChars.RebuildIndexes());
    ASSERT_TRUE(data.SaveMandarinData_qv2());
    TdmCharData loaded(Folder());
    ASSERT_EQ(loaded.LoadMandarinData_qv2().Status, TDataFileStatus::Done);
    EXPECT_EQ(loaded.tblMandSyllables.Rows.size(), 7u);
    EXPECT_TRUE(loaded.tblMandChars.Rows.empty());
}

TEST_F(CharData, MissingFilesLeaveTablesEmpty)
{
    TdmCharData data(Folder());
    // A missing qv2 file gives the status Missing and a result that tests true. A missing qv1 file
    // gives Failed with an error text. In both cases the tables stay empty.
    const TDataFileResult qv2 = data.LoadMandarinData_qv2();
    EXPECT_EQ(qv2.Status, TDataFileStatus::Missing);
    EXPECT_TRUE(qv2); // no error for a missing qv2 file
    const TDataFileResult qv1 = data.LoadRadicalData_qv1();
    EXPECT_EQ(qv1.Status, TDataFileStatus::Failed);
    EXPECT_FALSE(qv1.Error.isEmpty());
    EXPECT_TRUE(data.tblMandSyllables.Rows.empty());
    EXPECT_TRUE(data.tblRadicals.Rows.empty());
}

// Reads the whole file, applies the change in memory, then rewrites the file from the start with
// Truncate, so a shortened buffer also shortens the file.
void Corrupt(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Each damage is applied to a freshly saved file. The file is then loaded into the module that
// still holds the fixture rows, so empty tables and an empty index afterwards show that the failed
// load cleared them and did not just leave them untouched.
TEST_F(CharData, DamagedFilesFailCleanlyAndEmptyTheirTables)
{
    const struct {
        const char* fWhat;
        std::function<void(QByteArray&)> fChange;
    } damages[] = {
        {"truncated in the second table", [](QByteArray& b) { b.chop(140); }},
        {"truncated after the header", [](QByteArray& b) { b.truncate(4); }},
        {"wrong header", [](QByteArray& b) { b[3] = '1'; }},
        {"flipped payload bytes",
         [](QByteArray& b) {
             // Flips every seventh byte from offset 130 up to 120 bytes before the end, so the
             // first 130 bytes, header included, stay intact.
             for (qsizetype i = 130; i < b.size() - 120; i += 7)
                 b[i] = char(b[i] ^ 0x5A);
         }},
    };
    for (const auto& damage : damages) {
        TdmCharData data(Folder());
        FillFixture(data);
        ASSERT_TRUE(data.SaveMandarinData_qv2());
        Corrupt(Path("MandChar.qv2"), damage.fChange);
        const TDataFileResult result = data.LoadMandarinData_qv2(); // tables were filled before
        EXPECT_EQ(result.Status, TDataFileStatus::Failed) << damage.fWhat;
        EXPECT_FALSE(result.Error.isEmpty()) << damage.fWhat;
        EXPECT_TRUE(data.tblMandSyllables.Rows.empty()) << damage.fWhat;
        EXPECT_TRUE(data.tblMandChars.Rows.empty()) << damage.fWhat;
        EXPECT_EQ(data.tblMandChars.idxSimpCharOrder.Count(), 0) << damage.fWhat;
    }
    // A file scrambled with another key: the Cantonese file in the Mandarin file's place.
    TdmCharData data(Folder());
    FillFixture(data);
    ASSERT_TRUE(data.SaveCantoneseData_qv2());
    // The copy has a valid header but is scrambled with the Cantonese key. Reading it with the
    // Mandarin key must fail rather than yield rows.
    QFile::remove(Path("MandChar.qv2"));
    ASSERT_TRUE(QFile::copy(Path("CantChar.qv2"), Path("MandChar.qv2")));
    EXPECT_EQ(data.LoadMandarinData_qv2().Status, TDataFileStatus::Failed);
    EXPECT_TRUE(data.tblMandSyllables.Rows.empty());
}

TEST_F(CharData, HugeLengthFieldsFailWithoutAllocating)
{
    // Gives the four little-endian bytes of a qint32, the same layout that
    // Qv2AndQv2bFilesDifferOnlyInTheSecondTable reads with qFromLittleEndian.
    const auto le32 = [](qint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    // The first payload declares a text block of almost 2^31 bytes but holds only 64. The second
    // declares a string in a binary table just as long. Either load must fail with empty tables
    // rather than allocate that size.
    const QByteArray payloads[] = {
        le32(0x7FFFFFFE) + QByteArray(64, 'a'), // text block
        le32(2) + QByteArray("1\0", 2) +
            QByteArray("TPF0\x03\xF4\x01\x01\x00\x01\x00\x01\x01\x02\x00\x08\x0C", 17) +
            le32(0x7FFFFFF0), // string in a binary table
    };
    for (const QByteArray& payload : payloads) {
        TQVEncryptedFileStream stream;
        ASSERT_TRUE(stream.Create(Path("MandChar.qv2"), TQVEncryptedFileStream::fmCreate,
                                  data_keys::MandCharKey, "qv02"));
        ASSERT_EQ(stream.Write(payload.constData(), payload.size()), payload.size());
        ASSERT_TRUE(stream.Finish());
        TdmCharData data(Folder());
        const TDataFileResult result = data.LoadMandarinData_qv2b();
        EXPECT_EQ(result.Status, TDataFileStatus::Failed);
        EXPECT_TRUE(data.tblMandSyllables.Rows.empty());
    }
}

// A second CharInfo row for 0x4E2D, under a new ID 9, breaks a unique key. The save must fail and
// leave the file written before it byte for byte.
TEST_F(CharData, DuplicateUniqueKeysFailTheSaveAndKeepTheOldFile)
{
    TdmCharData data(Folder());
    FillFixture(data);
    ASSERT_TRUE(data.SaveCharInfoData_qv1());
    QFile file(Path("CharInfo.qv1"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    data.tblCharInfo.Rows.push_back({9, 0x4E2D, 4, 15}); // 中 twice
    EXPECT_FALSE(data.SaveCharInfoData_qv1());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(CharData, Qv1LoadersRepairSyllableSpellings)
{
    TdmCharData data(Folder());
    FillFixture(data);
    // Row 4 is syllable 40. Its stored spelling becomes "lv4" and its accented form a stale value,
    // which only a repairing loader can undo.
    data.tblMandSyllables.Rows[4].ms_PinNum = QStringLiteral("lv4");
    data.tblMandSyllables.Rows[4].ms_PinAcc = QStringLiteral("stale");
    data.tblCantSyllables.Rows[0].cs_YaleAcc = QStringLiteral("stale");
    ASSERT_TRUE(data.SaveMandarinData_qv1());
    ASSERT_TRUE(data.SaveCantoneseData_qv1());

    TdmCharData loaded(Folder());
    // Stand-ins for the scheme formatting: they mark what they were given.
    loaded.SetSyllableRepairs(
        {[](const QString& pinyin) -> QString { return QStringLiteral("acc:") + pinyin; },
         [](const QString& yale) -> QString {
             return yale == u"ng4" ? yale : QStringLiteral("acc:") + yale;
         }});
    ASSERT_TRUE(loaded.LoadMandarinData_qv1());
    ASSERT_TRUE(loaded.LoadCantoneseData_qv1());
    const auto& mand = loaded.tblMandSyllables;
    const TMandSyllable* lu = mand.idxSyllableID.FindFirst(mand.Rows, 40);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->ms_PinNum, QStringLiteral("lü4"));
    EXPECT_EQ(lu->ms_PinAcc, QStringLiteral("acc:lü4"));
    EXPECT_EQ(mand.idxPinNum.FindFirst(mand.Rows, TCaselessKey{u"lü4"}), lu); // indexes follow
    const auto& cant = loaded.tblCantSyllables;
    EXPECT_EQ(cant.idxSyllableID.FindFirst(cant.Rows, 7)->cs_YaleAcc, QStringLiteral("acc:jung1"));
    EXPECT_EQ(cant.idxSyllableID.FindFirst(cant.Rows, 12)->cs_YaleAcc, QStringLiteral("n\u0300gh"));
    // The accented index finds the repaired text, so the indexes are rebuilt after the repair.
    EXPECT_EQ(cant.idxYaleAcc.FindFirst(cant.Rows, QStringView(u"acc:jung1"))->cs_ID, 7);

    // The qv2 loaders repair nothing.
    ASSERT_TRUE(data.SaveMandarinData_qv2());
    ASSERT_TRUE(loaded.LoadMandarinData_qv2());
    EXPECT_EQ(mand.idxSyllableID.FindFirst(mand.Rows, 40)->ms_PinNum, QStringLiteral("lv4"));
}

TEST_F(CharData, DataFolderFollowsTheEnvironment)
{
    // The old value is saved, and it is put back at the end only if it was non-empty. DataFolder
    // adds a trailing '/' to the variable. Without the variable it gives an absolute path ending
    // in "/Data/".
    const QByteArray old = qgetenv("QUORVEL_DATA_DIR");
    qputenv("QUORVEL_DATA_DIR", "/some/where");
    EXPECT_EQ(DataFolder(), QStringLiteral("/some/where/"));
    qunsetenv("QUORVEL_DATA_DIR");
    EXPECT_TRUE(DataFolder().endsWith(QStringLiteral("/Data/")));
    EXPECT_TRUE(DataFolder().startsWith(u'/'));
    if (!old.isEmpty())
        qputenv("QUORVEL_DATA_DIR", old);
}

TEST_F(CharData, TheModuleLoadsEveryFileOnFirstUse)
{
    TdmCharData source(Folder());
    FillFixture(source);
    ASSERT_TRUE(source.SaveMandarinData_qv2());
    ASSERT_TRUE(source.SaveCantoneseData_qv2());
    ASSERT_TRUE(source.SaveRadicalData_qv1());
    // CharInfo.qv1 is left out: creation goes on and reports it.
    qputenv("QUORVEL_DATA_DIR", Folder().toUtf8());
    // The same object comes back on every call. It loads four file groups and records one result
    // for each. The fourth result, for CharInfo, is Failed, so creation is not complete, while the
    // other tables hold the saved row counts.
    TdmCharData& module = dmCharData();
    EXPECT_EQ(&module, &dmCharData());
    EXPECT_EQ(module.tblMandChars.Rows.size(), 7u);
    EXPECT_EQ(module.tblCantSyllables.Rows.size(), 4u);
    EXPECT_EQ(module.tblRadChars.Rows.size(), 3u);
    EXPECT_TRUE(module.tblCharInfo.Rows.empty());
    ASSERT_EQ(module.CreationResults().size(), 4u);
    EXPECT_EQ(module.CreationResults()[3].Status, TDataFileStatus::Failed);
    EXPECT_FALSE(module.CreationComplete());
}

} // namespace
