#pragma once

// The dictionary: every Chinese word entry with its definitions, kept in one packed byte block,
// with the indexes that locate and order the records, the name lists and the known-word lists.

#include "core/annotation/annotated_word.h"
#include "core/dictionary/dictionary_types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

class TDefKeySet;
class TQVOnProgress;
class TdmCharData;

class TDictionary {
public:
    TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;
    ~TDictionary() = default;

    // ---- Block and main indexes (dictionary_block.cpp, dictionary_index.cpp) ----
    void ResetDictData();
    // Compacts the block and rebuilds both main indexes; the counts are size hints.
    void CreateMainIndexes(int ChineseWordCount = 0, int DefsCount = 0);
    // Removes the dead space; with the flag the capacity shrinks to the used size. The main
    // indexes are rebuilt when records moved.
    void Compact(bool TrimToExactSize);
    // The clean-up of a freshly loaded block: duplicate definitions of an entry become dead
    // space, over-long definition texts are cut, then the block is compacted.
    void CleanLoadedDefs();

    [[nodiscard]] int ByteCapacity() const { return int(DictData.size()); }
    void SetByteCapacity(int Capacity); // never below BytesUsed
    [[nodiscard]] int BytesUsed() const { return fBytesUsed; }
    // The used part of the block, and its replacement by loaded bytes (main indexes emptied,
    // sort indexes invalidated; the caller cleans and indexes the block next).
    [[nodiscard]] QByteArray BlockBytes() const;
    void SetBlockBytes(QByteArrayView Bytes);

    [[nodiscard]] bool Saved() const { return fSaved; }
    void SetSaved(bool Value) { fSaved = Value; }
    // The generation of the block: drawn from one count shared by every dictionary of the process
    // and taken anew by every change of the block (a record written, deleted or edited in place, a
    // rank, a compaction, a load or a reset), so that what is built over a dictionary can tell that
    // it is stale, even over another dictionary at the same address.
    [[nodiscard]] std::uint64_t WriteCounter() const { return fWriteCounter; }
    // Moves only when the word IDs can change (an entry written, replaced or deleted, the block
    // compacted, loaded or reset), not when a field of an entry such as its frequency is edited in
    // place: what keeps word IDs (documents) compares it to know when to look them up again.
    [[nodiscard]] std::uint64_t WordIDCounter() const { return fWordIDCounter; }

    // Low-level block writer: appends one record at the end of the block and returns its
    // StartByte. Texts are cut to the record limits; the main indexes are not updated (the
    // definition index is marked stale, so the next definition access rebuilds both).
    int AppendWordRecord(const TChinWordData& Data);
    int AppendDefRecord(const TDefsData& Data);
    // Appends a copy of an existing definition record (marker up to the next marker or dead space).
    int AppendDefCopy(int DefStartByte);
    // Makes sure the capacity is at least BytesUsed + DictGrowBytes.
    void ReserveForWrite();
    // Turns the 32-bit words of [FromByte, ToByte) into dead space.
    void MarkDeadSpace(int FromByte, int ToByte);
    // The index entry of the word record that starts at StartByte (text offsets found by scanning).
    [[nodiscard]] TChinIndexRec ReadChinIndexRec(int StartByte) const;
    // Walks the block in order and calls OnWord / OnDef (either may be empty) with the StartByte
    // of every word and definition record.
    void ScanBlock(const std::function<void(int)>& OnWord, const std::function<void(int)>& OnDef) const;

    // ---- Writing and maintenance (dictionary_write.cpp, dictionary_delete.cpp,
    // dictionary_ranks.cpp) ----
    // Writes a word record with its definitions at the end of the block. ExistingID is a valid
    // WordID (that entry is replaced and becomes dead space) or -1 (a new entry). Returns the
    // WordID, or -1 when the record breaks the store's limits or ExistingID is neither.
    int WriteNewRecord(int ExistingID, const TChinWordData& ChinWordData, const TDefsDataArray& AddDefs,
                       TIfExistsActions IfExistsAction, bool Imported, int DefsLanguage);
    // Whether a record respects the limits of the block (texts, romanizations, definitions, notes).
    [[nodiscard]] static bool RecordFitsStore(const TChinWordData& ChinWordData,
                                              const TDefsDataArray& AddDefs);
    void DeleteEntry(int WordID);
    void DeleteDef(int DefID);
    void DeleteDefs(int Language);
    void CorrectChinWordRanks(int RankingMethod);
    void CorrectDefRanks(int RankingMethod);
    void MoveChinWordRank(int OldRank, int NewRank);
    void MoveDefRank(int OldRank, int NewRank);
    void ResetDefRanks();
    [[nodiscard]] int ImportRank(const QString& ImportRow, bool TradChars);
    // Fills the gaps of an import row from the entry ExistingID (when it is valid) and from the
    // character data, marking what was taken or guessed as needing a check, and sets the
    // Mandarin-only and Cantonese-only flags; false when the row cannot make an entry
    // (dictionary_complete.cpp).
    [[nodiscard]] bool CompleteChinWordData(const TdmCharData& CharData, TChinWordData& ChinWordData,
                                            int ExistingID, bool KeepDictSegFreq,
                                            bool KeepDictSegSuffix) const;
    void ResetSegFreq();
    void ResetSegSpec();
    void ResetUserFlags();
    void ResetWordFreqs();
    void ClearUserFlag(int FlagID, int LanguageID);
    void ReassignPOS(int OldPOSID, int NewPOSID, int LanguageID);
    void ReassignCat(int OldCatID, int NewCatID, int LanguageID);

    // ---- Dictionary file (dictionary_file.cpp, dictionary_backup.cpp, dictionary_known_files.cpp)
    // Reads the first dictionary file that exists (per-user "MainDict.qv1", per-user
    // "BackupDict.qv1", then the same in the shared data folder) and the known-word lists. True
    // only when a file was read and its data checksum matched. A file that was found but is
    // damaged is not loaded from the backup instead: what could be read is kept, LoadedDamaged()
    // is true, and the data does not count as saved. With WriteBack false nothing is ever written
    // (a cleaned known-word list is not rewritten): read-only users such as the CLI.
    [[nodiscard]] bool Load(bool WriteBack = true);
    // The same over one named file (the backup beside a damaged file, when the user asks for it).
    [[nodiscard]] bool LoadFile(const QString& FileName, bool WriteBack = true);
    // The "BackupDict.qv1" in the folder of a dictionary file.
    [[nodiscard]] static QString BackupFileBeside(const QString& FileName);
    // Writes "MainDict.tmp" in the save folder and puts it in place of "MainDict.qv1", keeping the
    // previous file as "BackupDict.qv1", unless the data came from a damaged file or from the
    // backup itself: then the backup stays as it is. True when the new file is in place; on failure
    // or cancel the old file stays as it was.
    [[nodiscard]] bool Save(TQVOnProgress* OnProgressValue = nullptr);
    // A zip archive at filePath holding the current dictionary file as "MainDict.qv1".
    [[nodiscard]] bool SaveBackup(const QString& filePath);
    // Replaces the dictionary file by the "MainDict.qv1" of a backup archive, once the extracted
    // file has been read successfully; the replaced file is kept as "MainDict.bak".
    [[nodiscard]] bool RestoreBackup(const QString& filePath);
    // Writes each known-word list whose changed flag is set; false when a write failed.
    bool SaveKnownLists();
    // The file the last Load read (empty when none was found).
    [[nodiscard]] const QString& LoadedFileName() const { return fLoadedFileName; }
    // The last Load found a file but could not read it whole (its checksum did not match). A save
    // of such data keeps "BackupDict.qv1" as it is.
    [[nodiscard]] bool LoadedDamaged() const { return fLoadedDamaged; }
    // The folder a save writes to: the shared data folder when UseSharedAppData, else the per-user
    // folder when CanSaveToLocal, else empty (no save possible).
    [[nodiscard]] static QString SaveFolder();
    // The dictionary file the load order finds, or empty.
    [[nodiscard]] static QString FindDictFile();

    // ---- Words (dictionary_words.cpp) ----
    [[nodiscard]] int GetChinWordCount() const { return ChinMainIndex.RecordCount; }
    [[nodiscard]] bool GetChinWordIsValid(int WordID) const;
    [[nodiscard]] int GetCWRank(int WordID) const;
    void SetCWRank(int WordID, int Value);
    [[nodiscard]] int GetCWFreq(int WordID) const;
    void SetCWFreq(int WordID, int Value);
    [[nodiscard]] int GetCWLevel(int WordID) const;
    void SetCWLevel(int WordID, int Value);
    [[nodiscard]] int GetCWSegFreq(int WordID) const;
    void SetCWSegFreq(int WordID, int Value);
    [[nodiscard]] int GetCWSegSpec(int WordID) const;
    void SetCWSegSpec(int WordID, int Value);
    [[nodiscard]] bool GetCWSegAboveNormal(int WordID) const;
    [[nodiscard]] bool GetCWSegBelowNormal(int WordID) const;
    [[nodiscard]] int GetCWFlags(int WordID) const;
    void SetCWFlags(int WordID, int Value);
    [[nodiscard]] QString GetCWSimp(int WordID) const;
    [[nodiscard]] QString GetCWTrad(int WordID) const;
    [[nodiscard]] QString GetCWChinese(int WordID, bool Simplified) const;
    [[nodiscard]] QString GetCWMandRaw(int WordID) const;
    [[nodiscard]] QString GetCWCantRaw(int WordID) const;

    [[nodiscard]] bool GetChinWord_UserAmended(int WordID) const;
    [[nodiscard]] bool GetChinWord_Imported(int WordID) const;
    [[nodiscard]] bool GetChinWord_SimpNeedsCheck(int WordID) const;
    [[nodiscard]] bool GetChinWord_TradNeedsCheck(int WordID) const;
    [[nodiscard]] bool GetChinWord_MandNeedsCheck(int WordID) const;
    [[nodiscard]] bool GetChinWord_CantNeedsCheck(int WordID) const;
    [[nodiscard]] bool GetChinWord_MandarinOnly(int WordID) const;
    [[nodiscard]] bool GetChinWord_CantoneseOnly(int WordID) const;
    void SetChinWord_UserAmended(int WordID, bool Value);
    void SetChinWord_Imported(int WordID, bool Value);

    [[nodiscard]] int GetChinWord_SimpLength(int WordID) const; // characters
    [[nodiscard]] int GetChinWord_TradLength(int WordID) const;
    [[nodiscard]] int GetChinWord_MandLength(int WordID) const; // bytes
    [[nodiscard]] int GetChinWord_CantLength(int WordID) const;
    [[nodiscard]] int GetChinWord_TotalLength(int WordID) const; // bytes of the whole entry
    [[nodiscard]] bool GetChinWord_SimpTradEqual(int WordID) const;
    [[nodiscard]] int GetChinWordDefsCount(int WordID) const;
    [[nodiscard]] int GetChinWordLangDefsCount(int WordID, int LanguageID) const;
    void IncreaseWordFreq(int WordID);
    [[nodiscard]] int GetHighestChineseRank() const;

    // ---- Romanization views (dictionary_romanization.cpp) ----
    // The raw Mandarin after the 一/不 tone view of the setting "YiBuTones".
    [[nodiscard]] QString GetCWMandYiBu(int WordID) const;
    [[nodiscard]] QString GetChinWord_Mandarin(int WordID, int Scheme) const;
    [[nodiscard]] QString GetChinWord_Cantonese(int WordID, int Scheme) const;
    [[nodiscard]] QString GetChinWord_Romanization(int WordID, int Scheme) const;
    [[nodiscard]] int GetChinWord_SubWordCount(int WordID) const;
    [[nodiscard]] int GetChinWord_SubWordLen(int WordID, int SubWord) const;
    [[nodiscard]] bool GetChinWordRomDivided(int WordID) const;
    [[nodiscard]] TQVToneProfile GetChinWordMandToneProfile(int WordID) const;
    [[nodiscard]] int GetChinWordExportSegFreq(int WordID) const;

    // ---- Definitions (dictionary_defs.cpp). Access by DefID first rebuilds stale main indexes.
    [[nodiscard]] int GetDefCount(int LanguageID = 0);
    [[nodiscard]] bool GetDefIsValid(int DefID);
    [[nodiscard]] int GetDefRank(int DefID);
    void SetDefRank(int DefID, int Value);
    [[nodiscard]] int GetDefFreq(int DefID);
    void SetDefFreq(int DefID, int Value);
    [[nodiscard]] int GetDefLang(int DefID);
    [[nodiscard]] int GetDefLevel(int DefID);
    void SetDefLevel(int DefID, int Value);
    [[nodiscard]] int GetDefPOSID(int DefID);
    void SetDefPOSID(int DefID, int Value);
    [[nodiscard]] int GetDefCatID(int DefID);
    void SetDefCatID(int DefID, int Value);
    [[nodiscard]] int GetDefFlags(int DefID);
    void SetDefFlags(int DefID, int Value);
    [[nodiscard]] bool GetDef_UserAmended(int DefID);
    [[nodiscard]] bool GetDef_Imported(int DefID);
    [[nodiscard]] bool GetDef_UserFlag1(int DefID);
    [[nodiscard]] bool GetDef_UserFlag2(int DefID);
    void SetDef_UserAmended(int DefID, bool Value);
    void SetDef_Imported(int DefID, bool Value);
    void SetDef_UserFlag1(int DefID, bool Value);
    void SetDef_UserFlag2(int DefID, bool Value);
    [[nodiscard]] QString GetDefText(int DefID);
    [[nodiscard]] QString GetDefNotes(int DefID);
    [[nodiscard]] QString GetDef_POSFullText(int DefID);
    [[nodiscard]] QString GetDef_POSShortText(int DefID);
    [[nodiscard]] QString GetDef_CatFullText(int DefID);
    [[nodiscard]] QString GetDef_CatShortText(int DefID);
    // Letters U, I, M, C, then the user-flag marks ("1"/"2" for export, else the settings' marks).
    [[nodiscard]] QString GetDef_FlagsText(int DefID, bool ForExport = false);
    // The same letters for a flags value.
    [[nodiscard]] static QString DefFlagsText(int Flags, bool ForExport = false);
    [[nodiscard]] int GetDef_TotalLength(int DefID);
    [[nodiscard]] int GetDefParentWordID(int DefID);

    // The same values read from a definition record by its StartByte.
    [[nodiscard]] int DefRankFromStartByte(int StartByte) const;
    [[nodiscard]] int DefFreqFromStartByte(int StartByte) const;
    [[nodiscard]] int DefLangFromStartByte(int StartByte) const;
    [[nodiscard]] int DefLevelFromStartByte(int StartByte) const;
    [[nodiscard]] int DefFlagsFromStartByte(int StartByte) const;
    [[nodiscard]] int DefPOSIDFromStartByte(int StartByte) const;
    [[nodiscard]] int DefCatIDFromStartByte(int StartByte) const;
    [[nodiscard]] QString DefTextFromStartByte(int StartByte) const;
    [[nodiscard]] QString DefNotesFromStartByte(int StartByte) const;
    void PopulateDefDataFromStartByte(TDefsData& DefData, int StartByte) const;
    // One record per definition of the word in block order (LangID 0: every language).
    void GetWordDefsDataArray(TDefsDataArray& ChinWordDefsData, int ChinWordID, int LangID,
                              bool AppendData) const;
    // Calls Visit with the StartByte of each definition of the word, in block order.
    void ForEachWordDef(int WordID, const std::function<void(int)>& Visit) const;

    // ---- Definition texts (dictionary_def_texts.cpp) ----
    [[nodiscard]] QString ExtractCWDefs(int WordID, int LanguageID, bool IncludeHTMLTags,
                                        const QString& SelDefs, int MaxDefCount, bool IncludeNotes,
                                        int PartOfSpeechID, bool SelDefsOnly) const;
    [[nodiscard]] QString GetCWDefsText(int WordID, int LanguageID) const;
    [[nodiscard]] QString GetCWFirstDefText(int WordID, int LanguageID) const;
    [[nodiscard]] QString GetCWFirstSuffixDef(int WordID, int LanguageID) const;
    [[nodiscard]] QString GetChinWordDefsHTMLText(int WordID, int LanguageID, const QString& SelDefs) const;
    [[nodiscard]] QString GetDefSelText(int WordID, int LangID, const QString& DefsToSelect) const;

    // ---- Word classes (dictionary_word_classes.cpp) ----
    // The first entry of the text in the sort index of the character set (2 traditional, else
    // simplified); 0 when none.
    [[nodiscard]] int FirstWordWithChinese(QStringView Text, int CharSet);
    [[nodiscard]] bool GetChinWordIsNoun(QStringView Text, int CharSet);
    // Whether the entry is a noun (its Mandarin reading begins with a capital).
    [[nodiscard]] bool GetChinWordIDIsNoun(int WordID) const;
    [[nodiscard]] bool GetChinWordIsVerb(QStringView Text, int CharSet);
    [[nodiscard]] bool GetChinWordIsAdverb(QStringView Text, int CharSet);
    [[nodiscard]] bool GetChinWordCanVerbSuffix(QStringView Text, int CharSet);
    [[nodiscard]] bool GetChinWordHasPosAbb(int WordID, const QString& POSAbb) const;
    [[nodiscard]] int GetChinWordCanSuffixCount() const;
    [[nodiscard]] int GetChinWordHasDefCount(int LanguageID) const;
    [[nodiscard]] static bool GetChinWordCanBeSurname(QStringView Text, int CharSet);
    [[nodiscard]] static bool getChinWordCanBeTitle(QStringView Text, int CharSet);

    // ---- Name lists (dictionary_names.cpp) ----
    [[nodiscard]] static QString CPIDToFullText(int CPID, const QStringList& CPList);
    [[nodiscard]] static QString CPIDToShortText(int CPID, const QStringList& CPList);
    [[nodiscard]] static int CPFullTextToID(const QString& Text, const QStringList& CPList);
    int CPShortTextToID(const QString& Text, QStringList& CPList, bool AddIfNotExist);
    // The ID of the line with this short text: 0 for an empty text or "-", -1 when none has it.
    [[nodiscard]] static int CPFindShortText(const QString& Text, const QStringList& CPList);
    // Appends a line and returns its ID (the lowest free 1..255, or ID when given and free);
    // -1 when the list is full or the given ID is taken.
    int CPAddRow(QStringList& CPList, const QString& FullText, const QString& ShortText, int ID = -1);
    void GetCPDefCounts(TDictDefCounts& DictDefCounts) const;
    [[nodiscard]] TDefCorrectLang GetDefCorrectLang(int LanguageID) const;

    // ---- Known words (dictionary_known.cpp) ----
    [[nodiscard]] bool GetMandIsKnown(const QString& Chinese, const QString& RawPinyin) const;
    void SetMandIsKnown(const QString& Chinese, const QString& RawPinyin, bool Value);
    [[nodiscard]] bool GetCantIsKnown(const QString& Chinese, const QString& RawYale) const;
    void SetCantIsKnown(const QString& Chinese, const QString& RawYale, bool Value);
    [[nodiscard]] bool MandKnownChanged() const { return fMandKnownChanged; }
    [[nodiscard]] bool CantKnownChanged() const { return fCantKnownChanged; }

    // ---- Sort indexes (sort_indexes.cpp, def_sort_indexes.cpp) ----
    void ActivateSortIndex(TChinSortOrders Index);
    void ActivateSortIndex(TDefsSortOrders Index, int LangID);
    void InvalidateIndex(TChinSortOrders Index);
    void InvalidateChinSortIndexes();
    void InvalidateDefsSortIndexes();
    void TrimSortIndex(TChinSortOrders ChinSortOrder);
    // Number of positions of an index as it stands (Items length - 1, at least 0).
    [[nodiscard]] int SortIndexCount(TChinSortOrders Index) const;
    [[nodiscard]] int GetWordIDFromIndex(int IndexPos, TChinSortOrders ChinIndex);
    [[nodiscard]] int GetDefID(int SortPos, int LangID, TDefsSortOrders DefIndex);
    void CreateChinRankIndex(int RankingMethod, bool CorrectRanks);
    void CreateDefsRankIndex(int LangID, int RankingMethod, bool CorrectRanks);
    [[nodiscard]] bool GetChinRanksNormalized() const { return ChinRanksNormalized; }

    // ---- Searches (dictionary_search.cpp); positions are 1-based places in a sort index ----
    bool FindFirstChinese(QStringView FindText, TChinSortOrders Index, int& FoundID);
    int GetChinDictIDs(QStringView ChinText, TChinSortOrders Index, std::vector<int>& FoundIDS);
    [[nodiscard]] int GetChinWordFirstID(QStringView Simplified, QStringView Traditional,
                                         const QString& Mandarin, const QString& Cantonese);
    bool FindFirstChinRom(QStringView Chinese, const QString& Romanization, bool Simplified, bool Mandarin,
                          int& MatchedSortID);
    bool FindFirstChinRom(QStringView Chinese, const QString& RomText, int Scheme, bool Simplified,
                          int& MatchedSortID);
    [[nodiscard]] int FindDictID(QStringView MainChinese, QStringView SubChinese, const QString& RomRawString,
                                 bool Simplified, bool Mandarin, const QString& POSAbb, bool PreferInitCaps);
    // The word with these four texts, -1 when there is none; SkipWordID is never the answer (the
    // word being edited is no duplicate of itself).
    [[nodiscard]] int GetMatchingWordID(QStringView Simp, QStringView Trad, const QString& Mand,
                                        const QString& Cant, int SkipWordID = -1);
    [[nodiscard]] int GetChinWordLastIDWritten();
    [[nodiscard]] int GetImportWordID(const QString& Simp, const QString& Trad, const QString& Mand,
                                      const QString& Cant);
    [[nodiscard]] QString GetDefCoreWideText(int DefID);
    // Counts, for the words of the list (reading layout: characters, romanization, definition),
    // the entries found with their reading in each of the schemes 1, 2, 21, 22, 24, 26; a single
    // best scheme sets RomScheme and CharSet of SourceInfo (and Def1LangID, from the language
    // whose definitions hold most of the words' definitions). Returns the best count, 0 when tied.
    int DetectSourceDetails(const TWordInfoArray& WordList, int WordCount, bool Simplified,
                            TConvertDetails& SourceInfo);
    // Compares the characters of a word with a text as UTF-16 code units (at most 10 characters;
    // a text sorts before every longer text that begins with it): negative, 0 or positive.
    [[nodiscard]] int CompareChinese(int WordID, bool Simplified, QStringView Text) const;

    // ---- Name and known-word lists, owned by the dictionary and saved with it ----
    QStringList LanguageList; // "name=id", first the main, then the sub definition language
    QStringList POSList;      // "Full text (short)=id"
    QStringList CategoryList;
    QStringList MandKnownList; // sorted, case-sensitive, no duplicates
    QStringList CantKnownList;

private:
    // Bounded reads of the block: every read stays inside the used part.
    [[nodiscard]] bool InBlock(qint64 Pos, qint64 Length) const
    {
        return Pos >= 0 && Length >= 0 && Pos + Length <= fBytesUsed;
    }
    // Inline: the block scans of load and index builds call it for every 32-bit word.
    [[nodiscard]] std::uint32_t ReadU32(qint64 Pos, std::uint32_t Default) const
    {
        if (!InBlock(Pos, 4))
            return Default;
        return LoadU32(DictData.data() + Pos);
    }
    // The little-endian 32-bit word at P, for loops that check their bounds once.
    [[nodiscard]] static std::uint32_t LoadU32(const std::uint8_t* P)
    {
        return std::uint32_t(P[0]) | (std::uint32_t(P[1]) << 8) | (std::uint32_t(P[2]) << 16) |
               (std::uint32_t(P[3]) << 24);
    }
    // Markers are followed by at least this many 32-bit words of fixed fields and terminators;
    // block walks step over them so that field values are never taken for markers.
    static constexpr int WordMinWords = 6;
    static constexpr int DefMinWords = 5;
    // ScanBlock without the calls through std::function (dictionary_index.cpp).
    template <class TOnWord, class TOnDef> void WalkBlock(TOnWord&& OnWord, TOnDef&& OnDef) const;
    [[nodiscard]] int ReadI32(qint64 Pos, int Default) const;
    [[nodiscard]] int ReadU8(qint64 Pos, int Default) const;
    void WriteI32(qint64 Pos, int Value);
    void WriteU8(qint64 Pos, int Value);
    [[nodiscard]] QString ReadUtf16(qint64 Pos, int Chars) const;
    [[nodiscard]] QByteArrayView BytesAt(qint64 Pos, int Length) const;
    // Length of the zero-terminated text at Pos searched within Limit bytes (step 1 or 2);
    // -1 when no terminator lies within the limit and the used block.
    [[nodiscard]] int TerminatedLength(qint64 Pos, int Limit, int Step) const;
    [[nodiscard]] int TerminatedBytes(qint64 Pos, int Limit) const;
    // End of the record whose marker is at MarkerPos: the next marker, dead space or block end.
    [[nodiscard]] int RecordEnd(int MarkerPos, int MinWords) const;
    [[nodiscard]] int UsedWordsEnd() const { return fBytesUsed & ~3; }
    void GrowFor(int RecordBytes);

    [[nodiscard]] const TChinIndexRec* WordRec(int WordID) const;
    int ChinTextPos(const TChinIndexRec& Rec, bool Simplified, int& Chars) const;
    [[nodiscard]] QByteArrayView MandRawBytes(int WordID) const;
    [[nodiscard]] QByteArrayView CantRawBytes(int WordID) const;
    void SetPackedBits(int WordID, int Mask, int Bits);
    void SetWordFlag(int WordID, int Flag, bool Value);
    [[nodiscard]] int WordEntryEnd(int WordID) const;
    [[nodiscard]] bool HasYiOrBu(int WordID) const;

    void BuildMainIndexes(int ChineseWordCount, int DefsCount);
    void IndexDefinition(TDefIndexRec& Rec);
    bool CompactBlock(bool TrimToExactSize);
    void EnsureDefsIndex();
    [[nodiscard]] const TDefIndexRec* DefRec(int DefID);
    void SetDefField(int DefID, int Offset, int Value);
    void SetDefFlag(int DefID, int Flag, bool Value);
    // Cleans the definition record at MarkerPos; returns the record's end.
    int CleanEntryDef(int MarkerPos, TDefKeySet& Keys, bool& Changed);

    void BuildChinIndex(TChinSortOrders Index);
    // The Build...Order functions receive the rank order in Order and sort it by their key.
    void BuildRankOrder(std::vector<int>& Order, std::vector<std::uint32_t>& Ranks) const;
    void BuildChineseOrder(std::vector<int>& Order, bool Simplified) const;
    void BuildMandarinOrder(std::vector<int>& Order) const;
    void BuildCantoneseOrder(std::vector<int>& Order) const;
    void BuildFrequencyOrder(std::vector<int>& Order) const;
    void RenumberRanks(const std::vector<int>& Order, int RankingMethod, bool Definitions,
                       const std::vector<std::uint32_t>* Ranks = nullptr);
    [[nodiscard]] TDefsSortIndex& DefsIndex(int LangID, TDefsSortOrders Order);
    void BuildDefsIndex(int LangID, TDefsSortOrders Order);
    [[nodiscard]] TChinSortIndex& UsableChinIndex(TChinSortOrders Index);

    [[nodiscard]] std::vector<TExistingDefRec> PopulateExistingDefRecs(int WordID) const;
    struct TLanguageDefs; // the old and new definitions of one language during a write
    void WriteLanguageDefs(int Language, TIfExistsActions Action, int DefsLanguage,
                           const TDefsDataArray& AddDefs, std::vector<TExistingDefRec>& Existing);
    void WriteDefsAddBefore(TLanguageDefs& Defs);
    void WriteDefsDeleting(const TLanguageDefs& Defs);
    void WriteNewDef(const TDefsData& Data);
    void FillFromEntry(TChinWordData& Data, int ExistingID, bool KeepDictSegFreq, bool KeepDictSegSuffix,
                       std::uint8_t& Marks) const;
    void UpdateDefInPlace(int StartByte, const TDefsData& Data);
    void ReassignDefByte(int Offset, int OldID, int NewID, int LanguageID);

    void ApplyLanguageSettings();
    void LoadKnownList(QStringList& List, const QString& FileName, bool WriteBack);

    [[nodiscard]] bool KnownIn(const QStringList& List, const QString& Chinese, const QString& Raw) const;
    void SetKnownIn(QStringList& List, bool& Changed, const QString& Chinese, const QString& Raw, bool Value);

    bool fSaved = false;
    TChinSortIndexArray fChinSortIndexes;
    TDefSortIndexArray fDefsSortIndexes;
    std::vector<std::uint8_t> DictData;
    int fBytesUsed = 0;
    TChinMainIndex ChinMainIndex;
    TDefsMainIndex DefsMainIndex;
    bool ChinRanksNormalized = false;
    TChinWordData LastChinWordData;
    std::uint64_t fWriteCounter = 0;
    std::uint64_t fWordIDCounter = 0;
    void Touch();
    void TouchWordIDs(); // Touch, and the word IDs may have changed
    QString fLoadedFileName;
    bool fLoadedDamaged = false;
    bool fKeepBackup = false; // the next save leaves "BackupDict.qv1" as it is
    int fNextDefRank = 0;     // rank of the last definition written without one
    bool fMandKnownChanged = false;
    bool fCantKnownChanged = false;
};

// The program's dictionary, created on first use.
TDictionary& Dictionary();

// Makes Dictionary() return another instance while it lives (tests, tools), then restores the
// one before.
class TScopedDictionary {
public:
    explicit TScopedDictionary(TDictionary& Instance);
    ~TScopedDictionary();
    TScopedDictionary(const TScopedDictionary&) = delete;
    TScopedDictionary& operator=(const TScopedDictionary&) = delete;

private:
    TDictionary* fPrevious;
};

} // namespace qv
