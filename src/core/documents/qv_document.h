#pragma once

// The program's own annotated document: a flat list of words plus the settings that say how they
// are shown, the paragraph styles, the page layout, a selection and the restore points.

#include "core/documents/page_layout.h"
#include "core/documents/qv_word.h"
#include "core/documents/restore_points.h"
#include "core/settings/colors.h"
#include "core/settings/par_style.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace qv {

class TDictionary;
class TQVDocAnalysis;
class TQVIniFile;
struct TQVDocFileSettings;
class TQVOptions;
class TQVOnProgress;

enum TInsertionPoint : std::uint8_t { inpNone, inpBeforeSel, inpAfterSel };

struct TQVParRange {
    std::int32_t StartWord = -1;
    std::int32_t EndWord = -1;
};
using TQVParKeyWords = std::vector<std::int32_t>;
using TDefLangArray = std::array<QString, kDefSlotCount>; // index 0 is slot 1

// What a document works with. Null members take the process-wide objects (the settings, the
// program's analysis) or none (no dictionary).
struct TQVDocEnvironment {
    TDictionary* Dictionary = nullptr;
    TQVOptions* Options = nullptr;
    TQVDocAnalysis* Analysis = nullptr;
    TQVDocument* Clipboard = nullptr; // the Quorvel clipboard document; null: QVClipboard()
    QString UserFolder;               // the default files' folder; empty: the settings' per-user folder
};

// What the file reader makes of a text.
struct TQVDocLoadResult {
    bool Ok = false;
    QString Message; // why a file could not be read
    bool OlderFormat = false;
};

class TQVDocument {
public:
    explicit TQVDocument(const QString& Name, TQVDocEnvironment Environment = {});
    virtual ~TQVDocument();
    TQVDocument(const TQVDocument&) = delete;
    TQVDocument& operator=(const TQVDocument&) = delete;

    // Empties the document and sets it up from the built-in, settings and default-file values.
    void New();

    const QString& Name() const { return fName; }
    TQVWordList& Words() { return FWords; }
    const TQVWordList& Words() const { return FWords; }
    int WordCount() const { return FWords.Count(); }
    TQVWord* Word(int Index) const { return FWords.Items(Index); }
    TDictionary* Dict() const { return fEnv.Dictionary; }
    TQVOptions& Settings() const;
    TQVDocAnalysis& Analysis() const;
    TQVDocument& Clipboard() const;
    const TQVDocEnvironment& Environment() const { return fEnv; }
    QString UserFolder() const;

    // The dictionary's word-ID counter is compared with the one recorded at the last refresh; when
    // it moved, every word's dictionary IDs are reset (looked up again on demand).
    void CheckDictWriteCounter();

    // ---- Languages and schemes (qv_document.cpp) ----
    int MainLanguage() const { return FMainLanguage; }
    void SetMainLanguage(int Value);
    int SubLanguage() const { return FSubLanguage; }
    void SetSubLanguage(int Value);
    int MainRomanization() const { return FMainRomanization; }
    void SetMainRomanization(int Value);
    int SubRomanization() const { return FSubRomanization; }
    [[nodiscard]] bool SetSubRomanization(int Value);
    int OutputLanguage() const { return FOutputLanguage; }
    void SetOutputLanguage(int Value);
    int OutputRomanization() const { return FOutputRomanization; }
    void SetOutputRomanization(int Value);
    int OutputDefLangID() const { return FOutputDefLangID; }
    void SetOutputDefLangID(int Value);
    bool HasMandarin() const;
    bool HasCantonese() const;
    bool HasChinChars(int Set) const { return Set != 0 && (Set == FMainLanguage || Set == FSubLanguage); }
    int GetDocLineCount() const;

    // ---- Definition languages (document_langs.cpp) ----
    int AddDefLanguage(const QString& LanguageName);
    [[nodiscard]] bool RemoveDefLanguage(const QString& LanguageName);
    // 0 when renamed; -1 when the old name is missing, -2 when the new name is empty or in use.
    [[nodiscard]] int RenameDefLanguage(const QString& OldName, const QString& NewName);
    int GetDefLanguageID(const QString& DefLangName) const;
    QString GetDefLanguageName(int DefLangID) const;
    bool GetDefLangExists(int DefLangID) const;
    int DefLanguageCount() const;
    int DefFirstLanguage() const;
    int DefLastLanguage() const;
    void ClearDefLanguages() { fDefLanguageNames = {}; }
    void SetDefLanguageName(int DefLangID, const QString& Name);

    // ---- Selection (document_selection.cpp) ----
    int SelStart() const { return FSelStart; }
    int GetSelEnd() const;
    void SetSelStart(int Value);
    void SetSelEnd(int Value);
    int SelColumn() const { return FSelColumn; }
    void SetSelColumn(int Value) { FSelColumn = Value; }
    TInsertionPoint InsertionPoint() const { return FInsertionPoint; }
    void SetInsertionPoint(TInsertionPoint Value);
    bool SelIsValid() const { return WordCount() > 0 && FWords.IsValidIndex(FSelStart); }
    int SelWordCount() const;
    TQVWord* GetSelWords(int WordNum) const;
    void SelectAll();
    void SelectParagraphs();
    void SelectWord(int WordID, bool Expand);
    void ClearSelection();
    void MoveSelHome();
    void MoveSelToEnd();
    bool GetWordSelected(int WordID) const;
    void SetWordSelected(int WordID, bool Value);
    bool AllWordsSelected() const;
    bool SelCanBeMerged() const;
    // Sets both ends without the checks of the setters (the reader applies a saved selection).
    void SetSelection(int First, int Last, TInsertionPoint Point);

    // ---- Paragraphs (document_paragraphs.cpp) ----
    int GetParagraphCount() const;
    TQVParRange GetParagraphRange(int ParID) const;
    int GetParKeyWord(int WordID) const;
    TQVParKeyWords GetParKeyWords(int FirstID, int LastID) const;
    void RefreshWordPars(int FirstID, int LastID);
    int ParagraphStartOf(int WordID) const;

    // ---- Paragraph styles (document_styles.cpp) ----
    const TQVParStyle& GetParStyle(int ParStyleID) const;
    TQVParStyle& EditParStyle(int ParStyleID);
    const TQVParStyle& GetCustomParStyle(int CustParStyleID) const;
    const TQVParStyle& GetWordParStyle(int WordID) const;
    int ParagraphStyleCount() const { return int(FParStyles.size()); }
    int CustomParStyleCount() const { return int(FCustomParStyles.size()); }
    bool IsValidCustomStyle(int ID) const { return ID >= 0 && ID < CustomParStyleCount(); }
    int GetParStyleID(const QString& StyleName) const;
    QString GetNewStyleName() const;
    int CreateNewParStyle(const QString& NewStyleName, int CopyStyleID);
    [[nodiscard]] bool DeleteParStyle(int ParStyleID);
    void MakeDefaultParStyle(int ParStyleID);
    void SetWordParStyleID(int FirstWordID, int LastWordID, int ParStyleID, int CustomStyleID,
                           bool ApplyDefaults);
    int ForceCustomParStyle(int WordID);
    void UpdateParStyles();
    void ApplyParBorders(int WordID, int Top, int Bottom, int Left, int Right, float SpaceFromText,
                         TColor Color);
    int AddCustomParStyle(const TQVParStyle& Style);
    void CreateDefaultParStyles();
    // The styles replaced (the reader grows the list; the clipboard takes a target's styles).
    std::vector<TQVParStyle>& ParStyles() { return FParStyles; }
    std::vector<TQVParStyle>& CustomParStyles() { return FCustomParStyles; }

    // ---- Editing (document_edit.cpp) ----
    bool WordsCanMerge(int StartWord, int EndWord) const;
    [[nodiscard]] bool MergeWordWithNext(int WordID, bool MergeAsSuffix, bool CompleteFromDoc);
    [[nodiscard]] bool SplitWord(int WordID, int Word1Length, bool CompleteWord, bool CompleteFromDoc);
    void InsertParagraph();
    void InsertDictEntryToSel(int DictID, const QString& DefText, const QString& DefLanguage);
    // Deletes the words First..Last (Last -1: the last word).
    void DeleteWords(int First, int Last);

    // ---- Quorvel clipboard (document_clipboard.cpp) ----
    [[nodiscard]] bool CopyToQVClipboard(int FirstWordID, int LastWordID);
    [[nodiscard]] bool CutToQVClipboard(int FirstWordID, int LastWordID);
    // A paste that converts clipboard text reports to `Progress` (null: nothing shown) while it
    // reads a long text and stops, changing nothing, when the cancel flag is set; so does a paste
    // that finds nothing to paste.
    [[nodiscard]] bool PasteFromClipboard(int InsertAt, int Source, TQVOnProgress* Progress = nullptr);
    [[nodiscard]] bool PasteBeforeSelection(int Source, TQVOnProgress* Progress = nullptr);
    [[nodiscard]] bool PasteAfterSelection(int Source, TQVOnProgress* Progress = nullptr);
    [[nodiscard]] bool PasteOverSelection(int Source, TQVOnProgress* Progress = nullptr);
    void PasteFormatOnly();
    // False when nothing was pasted (the document is then unchanged).
    bool AutoPaste(int Mode, TQVOnProgress* Progress = nullptr);

    // ---- Restore points (document_restore.cpp) ----
    TRestorePoints& RestorePoints() { return FRestorePoints; }
    void SaveRestorePoint();
    [[nodiscard]] bool RestoreSavedPoint(int PointIndex);
    void ClearRestorePoints(bool RetainCurrent);
    [[nodiscard]] bool Undo();
    [[nodiscard]] bool Redo();

    // ---- File (doc_file_write.cpp, doc_file_read.cpp, doc_tags.cpp, doc_defaults.cpp) ----
    QStringList SaveToStrings(bool SaveDocProps, bool SavePageLayout, bool SaveParStyles,
                              bool SavingDefaults) const;
    // Writes a temporary file beside the target and renames it over it; on failure nothing
    // changes and false is returned.
    [[nodiscard]] bool SaveToFile(const QString& FileName, bool UpdateFilePath, bool SaveDocProps = true,
                                  bool SavePageLayout = true, bool SaveParStyles = true,
                                  bool SavingDefaults = false);
    TQVDocLoadResult LoadFromStrings(const QStringList& Lines, bool LoadWords);
    // Replaces the document by the file: read into a fresh document, taken over only on success.
    TQVDocLoadResult LoadFromFile(const QString& FileName, bool LoadWords = true);
    void ApplyTagToWord(int WordID, QStringView Tag);
    [[nodiscard]] bool SaveDocTemplate();
    [[nodiscard]] bool SaveStylesToDefault();
    [[nodiscard]] bool SavePageLayoutToDefault();
    [[nodiscard]] bool SaveLangsToDefault();
    // Takes over everything of `Other` (words, styles, settings); the restore points stay.
    void TakeContentFrom(TQVDocument& Other);

    // ---- Plain properties ----
    bool Saved() const { return FSaved; }
    void SetSaved(bool Value) { FSaved = Value; }
    bool NeedsRecalc() const { return FNeedsRecalc; }
    void SetNeedsRecalc(bool Value) { FNeedsRecalc = Value; }
    bool LinksHaveChanged() const { return FLinksHaveChanged; }
    void SetLinksHaveChanged(bool Value) { FLinksHaveChanged = Value; }
    // The link ranges no longer match the links (links resolved again, words pasted): the layout
    // recomputes them after its next pass over the lines.
    bool LinkRangesChanged() const { return FLinkRangesChanged; }
    void SetLinkRangesChanged(bool Value) { FLinkRangesChanged = Value; }
    bool PromptSaveReplace() const { return FPromptSaveReplace; }
    void SetPromptSaveReplace(bool Value) { FPromptSaveReplace = Value; }
    const QString& FilePath() const { return FFilePath; }
    void SetFilePath(const QString& Value) { FFilePath = Value; }
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value);
    const QString& Author() const { return FAuthor; }
    void SetAuthor(const QString& Value);
    int PreviewZoom() const { return FPreviewZoom; }
    void SetPreviewZoom(int Value);
    bool TrackFrequency() const { return FTrackFrequency; }
    void SetTrackFrequency(bool Value);
    bool ShowFullRomWithChin() const { return FShowFullRomWithChin; }
    void SetShowFullRomWithChin(bool Value);
    TQVPageLayout& PageLayout() { return FPageLayout; }
    const TQVPageLayout& PageLayout() const { return FPageLayout; }
    QStringList& UserDocProperties() { return fUserDocProperties; }
    const QStringList& UserDocProperties() const { return fUserDocProperties; }
    // Adds name=value unless the name is present; false when it was.
    bool AddUserDocProperty(const QString& Name, const QString& Value);

    // Output and display switches: plain values that clear Saved when they change.
    TColor fOutputMonoColor = kColorNone;
    bool fSegmentChinOnlyText = false;
    std::uint8_t fYiBuAdjustments = 1;
    bool fPrintLineInfo = false;
    bool fOutputInvertLines = false;
    bool fOutputToneColorsRom = false;
    bool fOutputToneColorsDef = false;
    bool fOutputToneColorsChin = false;
    bool fAutoRefreshLinks = true;
    bool fReferencesBold = true;
    bool fReferencesItalic = false;
    bool fExportLinks = true;
    bool fShowLinkBorders = false;
    bool fPunctNextToMain = true;
    bool fHighlightUnchecked = false;
    bool fDualPDFOutput = false;
    bool fDualPDFPageB = false;
    bool fNotesAtPageBottom = true;
    TColor fSelTextColor = kColorBlack;
    TColor fSelColor = 15387318;
    std::array<TQVFontArray, 4> DefaultFonts; // simplified, traditional, romanization, definition
    TToneColorArray ToneColorsMand{};
    TToneColorArray ToneColorsCant{};
    // The text the editor last put on the system clipboard (kept with the clipboard document).
    QString fLastClipboardText;

private:
    friend class TQVDocReader;
    void ClearContent();
    TQVDocFileSettings FileSettings() const;
    void WriteDocProperties(TQVIniFile& ini, const TQVDocFileSettings& settings, bool SavingDefaults) const;
    QString WordLine(const TQVWord& word, const TQVDocFileSettings& settings) const;
    void TakeSettingsFrom(const TQVDocument& Source);
    // The Quorvel clipboard emptied and given this document's settings, ready for the words
    // FirstWordID..LastWordID; null when the range is not valid or this is the clipboard.
    TQVDocument* ClearClipboardFor(int FirstWordID, int LastWordID);
    void AdjustSelectionAfterDelete(int First, int Count);
    void EndParagraphAt(int WordID);
    TQVWord* InsertBlankWord(int Index, int FormatFrom);
    void ApplyNumberTag(TQVWord& word, QStringView name, int value, QStringView payload);
    void SetDefaultFonts();
    void ReadDefaultFiles();
    void RestoreFromText(const QString& Text);
    void LiftFromSelection(int Index, bool& EndPar, bool& PageBreak, bool& LineBreak);
    bool BuildClipboardFromText(TQVDocument& Clip, int Source, TQVOnProgress* Progress) const;
    // The Quorvel clipboard made ready for a paste of `Source`; `Converted` tells whether it holds
    // words converted from the system clipboard's text. False when there is nothing to paste.
    bool PrepareClipboard(int Source, TQVOnProgress* Progress, bool& Converted);
    // Inserts the prepared clipboard's words at InsertAt (appends when that is not a word).
    bool InsertClipboard(int InsertAt, bool Converted);
    [[nodiscard]] bool SaveDefaultFile(const QString& FileName, bool DocProps, bool Layout, bool Styles);

    QString fName;
    TQVDocEnvironment fEnv;
    TQVWordList FWords;
    TRestorePoints FRestorePoints;
    std::uint8_t FMainLanguage = 1;
    std::uint8_t FMainRomanization = 0;
    std::uint8_t FSubRomanization = 0;
    std::uint8_t FSubLanguage = 0;
    TDefLangArray fDefLanguageNames;
    std::vector<TQVParStyle> FCustomParStyles;
    TQVPageLayout FPageLayout;
    bool FSaved = true;
    std::uint8_t FOutputRomanization = 0;
    std::int32_t FOutputDefLangID = -1;
    std::uint8_t FOutputLanguage = 1;
    bool FNeedsRecalc = false;
    std::int32_t FSelColumn = -1;
    std::int32_t FSelStart = 0;
    std::int32_t FSelEnd = 0;
    TInsertionPoint FInsertionPoint = inpAfterSel;
    std::int32_t FPreviewZoom = 150;
    QString FFilePath;
    QString FAuthor;
    QString FTitle;
    std::uint64_t FDictWriteCounter = 0;
    bool FTrackFrequency = false;
    bool FPromptSaveReplace = false;
    bool FShowFullRomWithChin = true;
    bool FLinksHaveChanged = false;
    bool FLinkRangesChanged = false;
    std::vector<TQVParStyle> FParStyles;
    QStringList fUserDocProperties;
};

// The Quorvel clipboard document: the words that copy and cut hold for a paste.
class TQVClipboard : public TQVDocument {
public:
    using TQVDocument::TQVDocument;
};

// Whether pasted text is already cut into words: counting the spaces that stand between two Chinese
// characters, a text of at most 10 characters has exactly one, a longer one at least one for every
// 10 characters or fewer than it has tabs.
bool TextLooksSegmented(QStringView text);

// The two documents of the process, created on first use over the process-wide dictionary and
// settings. Every access first checks the dictionary's word-ID counter.
TQVDocument& ActiveDocument();
TQVClipboard& QVClipboard();
// Frees both (at shutdown and in tests).
void ResetDocuments();

} // namespace qv
