#pragma once

// The document word: one Chinese word with its punctuation, readings, definitions, dictionary link,
// formatting and the marks that follow it. Which character field is "main" is always decided by the
// document the word belongs to.

#include "core/documents/layout_lines.h"
#include "core/documents/word_types.h"
#include "core/settings/qv_font.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

class TQVDocument;
class TQVWordList;

// The four per-word fonts: simplified and traditional characters, romanization, definition. Each
// applies only while its OverrideActive is set.
struct TWordFonts {
    TQVFont Simp;
    TQVFont Trad;
    TQVFont Rom;
    TQVFont Def;
};
enum TWordFontKind : std::uint8_t { wfkSimp, wfkTrad, wfkRom, wfkDef };

// What few words have: alternative readings and the word-division marks of an imported source.
struct TWordAltTexts {
    QString FMandarin2;
    QString FCantonese2;
    QString FWordDivs;
};

// The persisted part of a word, with the defaults of a new word. The override fonts are held only
// while one of them is active, so a word formatted by its style carries no font of its own.
struct TQVWordData {
    std::int32_t FParStyleID = 0;
    std::int32_t FCustomParStyleid = -1;
    std::int32_t FMainDictID = -1;
    std::int32_t FSuffixDictID = -1;
    std::int32_t FSuffixLen = 0;
    std::int32_t FMainDistinctID = -1;
    std::int32_t FMainDistinctFreq = 0;
    std::int32_t FFontSizePercent = 100;
    TCopyBox<TWordFonts> FOverrideFonts;
    std::uint8_t FCapitalization = 0;
    bool FBold = false;
    bool FItalic = false;
    bool FSuperscript = false;
    bool FInsertPageBreak = false;
    bool FInsertLF = false;
    bool FInsertStop = false;
    std::int32_t FInsertTabs = 0;
    bool FEndParagraph = false;
    bool FFootnoteSource = false;
    bool FIsReference = false;
    bool FIsSymbol = false;
    bool FNoSpaceAfter = false;
    bool FKeepWithNextWd = false;
    bool FSegmented = false;
    bool FContentLocked = false;
    bool FContentChecked = false;
    bool FSegmentChecked = false;
    std::int32_t FSectionID = -1;
    std::int32_t FChapterID = -1;
    std::int32_t FItemID = -1;
    QString FLeadPunct;
    QString FTradChinese;
    QString FSimpChinese;
    QString FTrailPunct;
    QString FMandarin;
    QString FCantonese;
    TCopyBox<TWordAltTexts> FAltTexts; // the alternative readings and the word divisions
    TWordDefArray FDefs;
};

// Capitalization modes and the captions of the word dialog.
inline constexpr int kCapitalizationModes = 6;
QString CapitalizationCaption(int mode); // "Automatic" ... "Ignore word"; empty outside 0..5

class TQVWord {
public:
    // A new word of `wordList` with the defaults; a clone of `cloneWord` when given (its persisted
    // data and bookmark only).
    explicit TQVWord(TQVWordList* wordList, const TQVWord* cloneWord = nullptr);

    const TQVWordData& Data() const { return fData; }
    TQVWordList* ParentList() const { return FParentList; }
    // The document of the word's list, or none.
    TQVDocument* Doc() const;

    void ClearData(bool ClearMainData, bool InsertedWord);
    void ClearAllDefs();

    // ---- Flags towards the document ----
    void FlagRecalc(bool SetParentFlag);
    void FlagDocUnsaved();
    void FlagLinksChanged();
    void ClearRecalcFlag() { FNeedsRecalc = false; }
    bool NeedsRecalc() const { return FNeedsRecalc; }

    // ---- Setters (qv_word.cpp) ----
    void SetSimpChinese(const QString& Value);
    void SetTradChinese(const QString& Value);
    void SetMandarin(const QString& Value);
    void SetCantonese(const QString& Value);
    void SetLeadPunct(const QString& Value);
    void SetMandarin2(const QString& Value);
    void SetCantonese2(const QString& Value);
    void SetTrailPunct(const QString& Value);
    void SetBold(bool Value);
    void SetItalic(bool Value);
    void SetSuperscript(bool Value);
    void SetEndParagraph(bool Value);
    void SetFootnoteSource(bool Value);
    void SetInsertLF(bool Value);
    void SetInsertStop(bool Value);
    void SetInsertTabs(int Value); // clamped to 0..kMaxWordTabs
    void SetKeepWithNextWd(bool Value);
    void SetNoSpaceAfter(bool Value);
    void SetCapitalization(int Value); // 0..5, others ignored
    void SetIsReference(bool Value);
    void SetFontSizePercent(int Value);
    void SetSuffixLen(int Value);
    void SetParStyleID(int Value);
    void SetParStyleIDOnly(int Value) { fData.FParStyleID = Value; }
    void SetCustomParStyleID(int Value);
    void SetDefs(int DefLangID, const QString& Value);
    void SetMainText(const QString& Value);
    void SetSubText(const QString& Value);
    void SetMainRomRawText(const QString& Value);
    void SetSubRomRawText(const QString& Value);
    void SetMandarinFields(const QString& Text);
    void SetCantoneseFields(const QString& Text);
    void SetFootnoteStart(bool Value);
    void SetContentChecked(bool Value);
    void SetContentLocked(bool Value);
    void SetSegmentChecked(bool Value);
    void SetInsertPageBreak(bool Value) { fData.FInsertPageBreak = Value; }
    void SetIsSymbol(bool Value) { fData.FIsSymbol = Value; }
    void SetSegmented(bool Value) { fData.FSegmented = Value; }
    void SetMainDictID(int Value) { fData.FMainDictID = Value; }
    void SetSuffixDictID(int Value) { fData.FSuffixDictID = Value; }
    void SetMainDistinctID(int Value) { fData.FMainDistinctID = Value; }
    void SetMainDistinctFreq(int Value) { fData.FMainDistinctFreq = Value; }
    void SetSectionID(int Value) { fData.FSectionID = Value; }
    void SetChapterID(int Value) { fData.FChapterID = Value; }
    void SetItemID(int Value) { fData.FItemID = Value; }
    void SetInitCaps(bool Value) { FInitCaps = Value; }
    void SetIsKnown(bool Value) { FIsKnown = Value; }
    void SetNextWordKnown(bool Value) { FNextWordKnown = Value; }
    void SetCharNumber(int Value) { FCharNumber = Value; }
    void SetReqCheckYiBuTones(bool Value) { FReqCheckYiBuTones = Value; }
    void SetRubyText(const QString& Value);
    void SetRubyTextInitCap(bool Value) { FRubyTextInitCap = Value; }
    void SetWordDivs(const QString& Value);
    void SetParentList(TQVWordList* Value) { FParentList = Value; }

    // Per-word fonts. Setting a font keeps its OverrideActive as given; the fonts are dropped from
    // the word when none is active.
    const TQVFont* OverrideFont(TWordFontKind kind) const; // null when not active
    void SetOverrideFont(TWordFontKind kind, const TQVFont& font);
    void ClearOverrideFonts();

    // ---- Plain fields ----
    const QString& LeadPunct() const { return fData.FLeadPunct; }
    const QString& TrailPunct() const { return fData.FTrailPunct; }
    const QString& SimpChinese() const { return fData.FSimpChinese; }
    const QString& TradChinese() const { return fData.FTradChinese; }
    const QString& Mandarin() const { return fData.FMandarin; }
    const QString& Mandarin2() const;
    const QString& Cantonese() const { return fData.FCantonese; }
    const QString& Cantonese2() const;
    const QString& WordDivs() const;
    bool Bold() const { return fData.FBold; }
    bool Italic() const { return fData.FItalic; }
    bool Superscript() const { return fData.FSuperscript; }
    bool EndParagraph() const { return fData.FEndParagraph; }
    bool FootnoteSource() const { return fData.FFootnoteSource; }
    bool InsertStop() const { return fData.FInsertStop; }
    bool InsertPageBreak() const { return fData.FInsertPageBreak; }
    int InsertTabs() const { return fData.FInsertTabs; }
    bool NoSpaceAfter() const { return fData.FNoSpaceAfter; }
    bool IsReference() const { return fData.FIsReference; }
    bool IsSymbol() const { return fData.FIsSymbol; }
    bool Segmented() const { return fData.FSegmented; }
    bool ContentLocked() const { return fData.FContentLocked; }
    bool ContentChecked() const { return fData.FContentChecked; }
    bool SegmentChecked() const { return fData.FSegmentChecked; }
    int Capitalization() const { return fData.FCapitalization; }
    int FontSizePercent() const { return fData.FFontSizePercent; }
    int CustomParStyleID() const { return fData.FCustomParStyleid; }
    int RawParStyleID() const { return fData.FParStyleID; }
    int MainDictID() const { return fData.FMainDictID; }
    int SuffixDictID() const { return fData.FSuffixDictID; }
    int MainDistinctID() const { return fData.FMainDistinctID; }
    int MainDistinctFreq() const { return fData.FMainDistinctFreq; }
    int SectionID() const { return fData.FSectionID; }
    int ChapterID() const { return fData.FChapterID; }
    int ItemID() const { return fData.FItemID; }
    bool FootnoteStart() const { return FFootnoteStart; }
    bool IsKnown() const { return FIsKnown; }
    bool NextWordKnown() const { return FNextWordKnown; }
    int CharNumber() const { return FCharNumber; }
    bool ReqCheckYiBuTones() const { return FReqCheckYiBuTones; }
    const QString& RubyText() const;
    bool RubyTextInitCap() const { return FRubyTextInitCap; }

    // ---- Derived values (qv_word_derived.cpp) ----
    // The characters of set 1 (simplified) or 2 (traditional); empty for any other set.
    QString TextOfSet(int Set) const;
    QString MainText() const;
    const QString& MainTextAsPChar() const;
    QString SubText() const;
    QString MainTextNoSuffix() const;
    QString SubTextNoSuffix() const;
    int SuffixLen() const;
    QString MainRomRawText() const;
    QString SubRomRawText() const;
    QString MainRomText() const;
    QString SubRomText() const;
    QString MainRomRawNoSuffix() const;
    QString MandarinFields() const;
    QString CantoneseFields() const;
    int ChineseLen() const;
    bool InitCaps() const { return FInitCaps || fData.FCapitalization == 1; }
    bool InsertLF() const { return fData.FInsertLF || (fData.FInsertPageBreak && !fData.FEndParagraph); }
    bool KeepWithNextWd() const { return fData.FKeepWithNextWd && !fData.FEndParagraph && !InsertLF(); }
    bool HasLeadingPunct() const { return !fData.FLeadPunct.isEmpty() || fData.FInsertTabs > 0; }
    bool HasTrailingPunct() const;
    bool EndOfSentence() const;
    bool EndOfPhrase() const;
    QString FootnoteMark() const;
    int ParStyleID() const;
    bool IsChinese() const;
    bool IsVerseRef() const;
    bool IsBookRef() const;
    bool IsNumberedItem() const;
    bool IsMeasureWord() const;
    QString LeadPunctOutput() const;
    QString TrailPunctOutput() const;
    double SpaceWHRatio() const;
    QString DistinctText() const;
    QString Defs(int DefLangID) const { return fData.FDefs.Get(DefLangID); }

    QString GetToneNumbersChar(bool MandarinTones) const;
    QString GetToneNumberDef(bool MandarinTones) const;
    QString GetToneNumbersRom(int Scheme, bool KeepSeparators) const;

    QString GetPlainText(TTextType TextType) const;
    // The tag field of the word's line in the document file.
    QString GetTagString() const;
    void GetWordFormatting(const TQVWord& aWord);
    void TrimTrailingPunct(bool IgnoreCR);
    void SetSegChkFromWdDivs();

    // ---- Dictionary alternatives (qv_word_dict.cpp) ----
    bool DictMultiIDs() const;
    bool DictMultiMainRom() const;
    bool DictMultiSubChin() const;
    bool DictMultiSubRom() const;
    int DictMultiDefStatus(int DefLangID) const;
    bool GetDictMultiDefs(int DefLangID) const { return DictMultiDefStatus(DefLangID) == 2; }
    bool GetDictNoDefs(int DefLangID) const { return DictMultiDefStatus(DefLangID) == 0; }
    void LoadGridComboDefs(QStringList& list, int DefLangID) const;
    void LoadGridComboRom(QStringList& list, bool IsMainRom) const;
    void LoadGridComboSubChin(QStringList& list) const;

    // The measurements of a size type; zero until the layout measured the word.
    const TWordSizes& Sizes(TSizeType Type) const;
    TWordSizes& EditSizes(TSizeType Type);
    bool HasSizes(TSizeType Type) const { return fSizes[Type == stOutput].Get() != nullptr; }

    // The bookmark and link data; a word without any holds none.
    const TDocRange& NamedRange() const;
    TDocRange& EditNamedRange();

    TLingInfo WordLingInfo;

private:
    friend class TQVWordList;
    void Changed(); // FlagRecalc(true) and FlagDocUnsaved
    int MainSet() const;
    int SubSet() const;
    int MainScheme() const;
    int SubScheme() const;
    bool AnyFontActive() const;

    TQVWordData fData;
    TQVWordList* FParentList = nullptr;
    bool FNeedsRecalc = false;
    bool FReqCheckYiBuTones = true;
    bool FInitCaps = false;
    bool FFootnoteStart = false;
    bool FIsKnown = false;
    bool FRubyTextInitCap = false;
    bool FNextWordKnown = false;
    std::int32_t FCharNumber = 0;
    TCopyBox<TDocRange> fNamedRange;
    TCopyBox<QString> FRubyText;
    std::array<TCopyBox<TWordSizes>, 2> fSizes; // screen, output
};

// The words of a document, owned. Insert and Remove hand ownership in and out.
class TQVWordList {
public:
    explicit TQVWordList(TQVDocument* aParentDoc) : FParentDoc(aParentDoc) {}
    TQVWordList(const TQVWordList&) = delete;
    TQVWordList& operator=(const TQVWordList&) = delete;
    ~TQVWordList();

    TQVDocument* ParentDoc() const { return FParentDoc; }
    int Count() const { return int(fItems.size()); }
    bool IsValidIndex(int Index) const { return Index >= 0 && Index < Count(); }
    TQVWord* Items(int Index) const
    {
        return IsValidIndex(Index) ? fItems[std::size_t(Index)].get() : nullptr;
    }
    TQVWord* operator[](int Index) const { return Items(Index); }
    TQVWord* Last() const { return Items(Count() - 1); }

    // Appends and marks the document unsaved.
    TQVWord* Add(std::unique_ptr<TQVWord> word);
    // A new blank word appended.
    TQVWord* AddNew();
    // Frees the word and sets the document's NeedsRecalc.
    void Delete(int Index);
    // Frees the words Index..Index+Count-1 at once.
    void DeleteRange(int Index, int Count);
    void Insert(int Index, std::unique_ptr<TQVWord> word);
    [[nodiscard]] std::unique_ptr<TQVWord> Remove(int Index);
    int IndexOf(const TQVWord* word) const;
    void Clear();
    // Exchanges the words of the two lists (each word then points at its new list).
    void SwapWith(TQVWordList& other);
    void Reserve(int count) { fItems.reserve(std::size_t(count)); }
    void CopyProperties(int Index, int Index2);

private:
    TQVDocument* FParentDoc;
    std::vector<std::unique_ptr<TQVWord>> fItems;
};

} // namespace qv
