// The import run: rows are ordered so that words the dictionary has are updated in rank order and
// new words follow, then each row is parsed, tidied, checked, matched and written.

#include "core/dictionary/dictionary_import.h"

#include "core/dictionary/dictionary.h"
#include "core/services/cancel_flag.h"
#include "core/services/progress.h"
#include "core/settings/options.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Imported definitions whose rank is below 1 get consecutive ranks starting here: the first
// 200000000, the next 200000001, counted per run.
constexpr int FirstNewDefRank = 200000000;
// KeepRoom compacts once free room in the block drops below this amount.
constexpr int MinFreeBytes = 100000;
constexpr int ImportReserveBytes = 5000000;
// Before the run, Status holds ImportRank's value, where a positive value means a ranked existing
// word; each processed row is overwritten with one of these four codes.
constexpr int StatusInvalid = -1;
constexpr int StatusIgnored = -2;
constexpr int StatusUpdated = 4;
constexpr int StatusAdded = 8;

struct TImportItem {
    QString Row;
    int Status = 0;
    // The text before the first tab or space, or the whole row when it has neither.
    QStringView FirstField() const
    {
        qsizetype end = 0;
        while (end < Row.size() && Row[end] != u'\t' && Row[end] != u' ')
            ++end;
        return QStringView(Row).left(end);
    }
};

// 0 for a small first ASCII letter (or none), 1 for a capital.
int FirstLetterCase(const QString& Row)
{
    // Scans the whole row for the first ASCII letter and ignores other characters, so "3D" gives
    // 1.
    for (QChar ch : Row) {
        if (ch >= u'a' && ch <= u'z')
            return 0;
        if (ch >= u'A' && ch <= u'Z')
            return 1;
    }
    return 0;
}

// Ranked rows come first by ascending rank, then unranked rows by first field, then small before
// capital, then the whole row. Ranks 3 and 5 give 3 first; an unranked "a" sorts before "ab".
bool ImportOrder(const TImportItem& A, const TImportItem& B)
{
    const bool rankedA = A.Status > 0;
    if (rankedA != (B.Status > 0))
        return rankedA;
    if (rankedA && A.Status != B.Status)
        return A.Status < B.Status;
    if (const int byField = A.FirstField().compare(B.FirstField()); byField != 0)
        return byField < 0; // code-unit order, a field that ends first comes first
    if (const int a = FirstLetterCase(A.Row), b = FirstLetterCase(B.Row); a != b)
        return a < b;
    return A.Row < B.Row;
}

bool StartsWithCapital(const QString& Text)
{
    return !Text.isEmpty() && Text[0] >= u'A' && Text[0] <= u'Z';
}

bool StartsWithSmall(const QString& Text)
{
    return !Text.isEmpty() && Text[0] >= u'a' && Text[0] <= u'z';
}

// Definitions that read like a proper name: one begins with a capital and none with a small letter.
bool LooksLikeName(const TDefsDataArray& Defs)
{
    // Empty definitions give false, since any_of finds nothing; only ASCII letters count.
    return std::any_of(Defs.begin(), Defs.end(),
                       [](const TDefsData& d) { return StartsWithCapital(d.DefText); }) &&
           std::none_of(Defs.begin(), Defs.end(),
                        [](const TDefsData& d) { return StartsWithSmall(d.DefText); });
}

QString Capitalised(const QString& Text)
{
    // Only the first QChar is uppercased; the rest is kept as it is.
    return Text.isEmpty() ? Text : Text[0].toUpper() + Text.mid(1);
}

QString Marked(const QString& Text, bool Plus)
{
    return Plus ? u'+' + Text : Text;
}

// Sets a setting for the life of the guard.
class TYiBuToneGuard {
public:
    // YiBuTones stays 0 while the import runs and is restored on destruction, including early
    // exits; copying is deleted so the restore happens once.
    TYiBuToneGuard() : fSaved(Options().YiBuTones()) { Options().SetYiBuTones(0); }
    ~TYiBuToneGuard() { Options().SetYiBuTones(fSaved); }
    TYiBuToneGuard(const TYiBuToneGuard&) = delete;
    TYiBuToneGuard& operator=(const TYiBuToneGuard&) = delete;

private:
    int fSaved;
};

class TImportRun {
public:
    // Holds references only, and fItems and fResult accumulate, so each import uses a fresh run.
    TImportRun(TDictionary& Dict, const TdmCharData& Data, const TImportOptions& Options,
               TQVOnProgress& Progress)
        : fDict(Dict), fData(Data), fOptions(Options), fProgress(Progress)
    {
    }
    TImportResult Run(const TImportFile& File, const QString& LeftoverFolder);

private:
    void Prepare(const TImportFile& File, bool TradChars);
    void KeepRoom();
    int ImportRow(const QString& Row);
    bool ParseRow(const QString& Row, TImportRow& Result);
    int FindEntry(TImportRow& Row);
    void MarkSuffix(TImportRow& Row) const;
    int WriteRow(TImportRow& Row, int ExistingID);
    void WriteLeftovers(const QString& Folder) const;
    void Finish();

    TDictionary& fDict;
    const TdmCharData& fData;
    const TImportOptions& fOptions;
    TQVOnProgress& fProgress;
    int fFileType = ImportFileOwn;
    // Filled only for the file type's own format; for CEDict files it stays default.
    TImportHeader fHeader;
    QString fHeaderRow;
    TImportDefContext fDefContext;
    std::vector<TImportItem> fItems;
    TImportResult fResult;
    bool fEnglish = false;
    // -1 until Prepare; MarkSuffix uses it only when it is above 0.
    int fVerbPOS = -1;
    int fNextDefRank = FirstNewDefRank;
};

void TImportRun::Prepare(const TImportFile& File, bool TradChars)
{
    fProgress.SetProgress(0, true, u"Preparing..."_s);
    fItems.reserve(std::size_t(File.Rows.size()));
    // Own-format files skip row 0, which is the header.
    for (qsizetype i = fFileType == ImportFileOwn ? 1 : 0; i < File.Rows.size(); ++i) {
        TImportItem item{File.Rows[i]};
        // Stored into item.Row, so ranking, import and the leftover files all see the replaced
        // text.
        item.Row.replace(u'裡', u'裏');
        item.Status = fDict.ImportRank(item.Row, TradChars);
        fItems.push_back(std::move(item));
    }
    // The sort is stable, so rows that compare equal keep their file order.
    std::stable_sort(fItems.begin(), fItems.end(), ImportOrder);

    const qint64 used = fDict.BytesUsed();
    // The room is the larger of 140% and used plus 5000000: used 10000000 gives 15000000, while
    // used 20000000 gives 28000000.
    fDict.SetByteCapacity(int(std::max<qint64>(std::llround(1.4 * double(used)), used + ImportReserveBytes)));
    // Rank correction must not change the saved state, so it is read before and put back after.
    const bool saved = fDict.Saved();
    fDict.CorrectChinWordRanks(1);
    fDict.CorrectDefRanks(1);
    fDict.SetSaved(saved);
    for (TChinSortOrders index : {cdxSimplified, cdxTraditional}) {
        fDict.ActivateSortIndex(index);
        fDict.TrimSortIndex(index);
    }
    fEnglish = fDict.GetDefCorrectLang(fOptions.Language) == TDefCorrectLang::dclEnglish;
    fVerbPOS = TDictionary::CPFindShortText(u"v"_s, fDict.POSList);
    fDefContext = {fOptions.Language, &fDict.POSList, &fDict.CategoryList};
}

// Compacts when the reserved room runs short, so that replaced entries do not fill the block.
void TImportRun::KeepRoom()
{
    // Example: capacity 15000000 with 14950000 used leaves 50000 free, so the block is compacted;
    // if 14000000 remains in use, the capacity rises to 19000000.
    if (fDict.ByteCapacity() - fDict.BytesUsed() >= MinFreeBytes)
        return;
    fDict.Compact(false);
    fDict.CreateChinRankIndex(1, false);
    fDict.CreateDefsRankIndex(fOptions.Language, 1, false);
    if (fDict.ByteCapacity() < fDict.BytesUsed() + ImportReserveBytes)
        fDict.SetByteCapacity(fDict.BytesUsed() + ImportReserveBytes);
}

bool TImportRun::ParseRow(const QString& Row, TImportRow& Result)
{
    // Own-format rows are read through the header; CEDict rows are read with the chosen language.
    const bool parsed = fFileType == ImportFileOwn ? ParseTabRow(fData, Row, fHeader, fDefContext, Result)
                                                   : ParseCEDictRow(Row, fOptions.Language, Result);
    if (!parsed)
        return false;
    NormalizeImportRow(Result);
    CleanImportDefs(Result.Defs, fEnglish);
    CutImportDefTexts(Result.Defs);
    const TImportRowFault fault = CheckImportWord(fData, Result.Word);
    // Characters beyond U+FFFF are counted on their own, and the row still counts as invalid.
    if (fault == TImportRowFault::OutsideBmp)
        ++fResult.OutsideBmp;
    if (fault != TImportRowFault::None)
        return false;
    for (TDefsData& def : Result.Defs) {
        // Only the values 1 and 2 set a user flag; Def_Imported is set on every definition.
        if (fOptions.UserFlag == 1 || fOptions.UserFlag == 2)
            def.Flags |= fOptions.UserFlag == 1 ? Def_UserFlag1 : Def_UserFlag2;
        if (fOptions.CategoryID > 0)
            def.CatID = std::uint8_t(fOptions.CategoryID);
        def.Flags |= Def_Imported;
        if (def.Rank < 1)
            def.Rank = fNextDefRank++;
    }
    return true;
}

// The entry the row updates; a row whose definitions read like a proper name also finds the entry
// written with capitals.
int TImportRun::FindEntry(TImportRow& Row)
{
    TChinWordData& word = Row.Word;
    const auto find = [&](const QString& mand, const QString& cant) {
        return fDict.GetImportWordID(Marked(word.Simplified, Row.PlusSimp),
                                     Marked(word.Traditional, Row.PlusTrad), Marked(mand, Row.PlusMand),
                                     Marked(cant, Row.PlusCant));
    };
    // The first search uses the readings as they are; a capitalised search follows only when this
    // fails.
    int id = find(word.Mandarin, word.Cantonese);
    if (id < 1 && !StartsWithCapital(word.Mandarin) && LooksLikeName(Row.Defs)) {
        const QString mand = Capitalised(word.Mandarin);
        const QString cant = Capitalised(word.Cantonese);
        id = find(mand, cant);
        // Capitalised readings go into the row only when they find an entry, so a new word keeps
        // its original readings.
        if (id >= 1) {
            word.Mandarin = mand;
            word.Cantonese = cant;
        }
    }
    return id;
}

// Verbs may take a suffix in the segmentation, unless the file says otherwise.
void TImportRun::MarkSuffix(TImportRow& Row) const
{
    TChinWordData& word = Row.Word;
    // Runs after FindEntry, so a reading capitalised there also skips the suffix mark.
    if (fHeader.Has(TImportColumn::SegSuffix) || StartsWithCapital(word.Mandarin) || word.SegSpec != 0)
        return;
    const bool verb = std::any_of(Row.Defs.begin(), Row.Defs.end(), [&](const TDefsData& def) {
        return (fVerbPOS > 0 && def.POSID == fVerbPOS) || (fEnglish && def.DefText.startsWith(u"to "_s));
    });
    if (verb)
        word.SegSpec = SegSpecSuffix;
}

int TImportRun::WriteRow(TImportRow& Row, int ExistingID)
{
    // Existing entry: words-only runs, or a failed completion, leave it alone; frequency and
    // suffix are filled in only when the header has no such column.
    if (ExistingID >= 1) {
        if (fOptions.WordsOnly() || !fDict.CompleteChinWordData(fData, Row.Word, ExistingID,
                                                                !fHeader.Has(TImportColumn::SegFrequency),
                                                                !fHeader.Has(TImportColumn::SegSuffix)))
            return StatusIgnored;
        const int id =
            fDict.WriteNewRecord(ExistingID, Row.Word, Row.Defs, fOptions.IfExists, true, fOptions.Language);
        return id >= 1 ? StatusUpdated : StatusIgnored;
    }
    // New words need AddNewWords, and are never added in delete-definitions mode.
    if (!fOptions.AddNewWords || fOptions.IfExists == ixaDeleteDefs ||
        !fDict.CompleteChinWordData(fData, Row.Word, -1, true, true))
        return StatusIgnored;
    // IgnoreDefs drops definitions only for new words, never for updates.
    if (fOptions.IgnoreDefs)
        Row.Defs.clear();
    const int id = fDict.WriteNewRecord(-1, Row.Word, Row.Defs, fOptions.IfExists, true, fOptions.Language);
    return id >= 1 ? StatusAdded : StatusIgnored;
}

int TImportRun::ImportRow(const QString& Row)
{
    TImportRow row;
    if (!ParseRow(Row, row))
        return StatusInvalid;
    const int id = FindEntry(row);
    MarkSuffix(row);
    return WriteRow(row, id);
}

void TImportRun::WriteLeftovers(const QString& Folder) const
{
    if (Folder.isEmpty())
        return;
    const QString base = Folder.endsWith(u'/') ? Folder : Folder + u'/';
    for (const auto& [name, status] :
         {std::pair{IgnoredRowsFileName, StatusIgnored}, std::pair{InvalidRowsFileName, StatusInvalid}}) {
        // The old file is removed first, so a run with no such rows leaves no stale list.
        QFile::remove(base + name);
        QByteArray bytes;
        // With the header row the bytes are never empty, so own-format runs always write both
        // files; CEDict runs write a file only when it has rows.
        if (fFileType == ImportFileOwn)
            bytes += fHeaderRow.toUtf8() + "\r\n";
        for (const TImportItem& item : fItems) {
            if (item.Status == status)
                bytes += item.Row.toUtf8() + "\r\n";
        }
        QFile out(base + name);
        // Errors here are not worth stopping for: the import itself is done.
        if (!bytes.isEmpty() && out.open(QIODevice::WriteOnly))
            (void)out.write("\xEF\xBB\xBF" + bytes);
    }
}

void TImportRun::Finish()
{
    fProgress.SetProgress(0, true, u"Finishing import..."_s);
    // Compaction and a full rank correction run even after a cancel; the saved state is kept
    // across the correction.
    fDict.Compact(true);
    const bool saved = fDict.Saved();
    fDict.CorrectChinWordRanks(0);
    fDict.CorrectDefRanks(0);
    fDict.SetSaved(saved);
}

TImportResult TImportRun::Run(const TImportFile& File, const QString& LeftoverFolder)
{
    fFileType = File.FileType;
    if (fFileType == ImportFileOwn) {
        fHeaderRow = File.Rows.value(0);
        fHeader = ParseImportHeader(fHeaderRow);
        // This returns before the guard, the cancel reset and Prepare, so the dictionary is
        // unchanged.
        if (!fHeader.Usable()) {
            fResult.HeaderUnusable = true;
            return fResult;
        }
    }
    const TYiBuToneGuard yiBu;
    SetUserCancel(false);
    // The short-circuit keeps CEDict runs from reading Columns, which only own-format files fill.
    const bool tradChars =
        fFileType == ImportFileCEDict || fHeader.Columns.front().Kind == TImportColumn::Traditional;
    Prepare(File, tradChars);
    fProgress.SetProgress(0, true, u"Importing..."_s);
    const std::size_t count = fItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Checked before each row; after a cancel the rows left over keep their rank values as
        // Status, and the leftover files and Finish still run.
        if (UserCancel()) {
            fResult.Cancelled = true;
            break;
        }
        KeepRoom();
        TImportItem& item = fItems[i];
        item.Status = ImportRow(item.Row);
        // Each comparison adds 0 or 1, so every row counts once at most.
        fResult.Updated += item.Status == StatusUpdated;
        fResult.Added += item.Status == StatusAdded;
        fResult.Ignored += item.Status == StatusIgnored;
        fResult.Invalid += item.Status == StatusInvalid;
        // Progress is reported every 256 rows: with 1000 rows, i = 256 gives 25.
        if ((i & 255) == 0)
            fProgress.SetProgress(int((i + 1) * 100 / count), true, QString());
    }
    fProgress.SetProgress(0, true, u"Exporting unprocessed rows..."_s);
    WriteLeftovers(LeftoverFolder);
    Finish();
    return fResult;
}

} // namespace

TImportResult RunImport(TDictionary& Dict, const TdmCharData& Data, const TImportFile& File,
                        const TImportOptions& Options, TQVOnProgress& Progress, const QString& LeftoverFolder)
{
    TImportRun run(Dict, Data, Options, Progress);
    return run.Run(File, LeftoverFolder);
}

QString DescribeImportResult(const TImportResult& Result)
{
    // An unusable header yields this message alone, since no row was processed.
    if (Result.HeaderUnusable)
        return u"The file's header names no Traditional or Simplified column, or no Mandarin or Cantonese "
               "column with a known scheme: nothing was imported."_s;
    QString text =
        u"%1 rows processed: %2 updated, %3 added; %4 ignored, %5 invalid"_s.arg(Result.Processed())
            .arg(Result.Updated)
            .arg(Result.Added)
            .arg(Result.Ignored)
            .arg(Result.Invalid);
    if (Result.OutsideBmp > 0)
        text +=
            u" (%1 with characters beyond U+FFFF, which the dictionary cannot hold)"_s.arg(Result.OutsideBmp);
    if (Result.Cancelled)
        text += u"; cancelled"_s;
    return text + u'.';
}

} // namespace qv
