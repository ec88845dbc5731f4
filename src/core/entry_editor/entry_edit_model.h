#pragma once

#include "core/char_lookup/char_candidates.h"
#include "core/entry_editor/entry_def_rows.h"

#include <QString>
#include <QStringList>

// The dictionary entry editor without its window: the word being added or changed, the forms and
// readings derived from the characters typed, and the save.
namespace qv {

class TdmCharData;
class TDictionary;

// The views: which character set is typed and which reading leads.
enum TEntryView : int {
    evMandarinSimplified = 0, // simplified typed; Mandarin, traditional, Cantonese derived
    evMandarinTraditional = 1,
    evCantonese = 2, // traditional typed; Cantonese, Mandarin, simplified derived
};

// The segmentation choice of a word.
enum class TSegChoice { Never, Rare, Normal, Often, VeryOften, Always };

// The view the settings ask for: Mandarin with traditional characters 1, other Mandarin 0,
// Cantonese 2; with no scheme at all the Mandarin simplified view.
[[nodiscard]] TEntryView EntryViewFor(int charSet, int romScheme);

enum class TEntrySaveResult { Saved, Declined, Failed };

class TEntryEditModel {
public:
    TEntryEditModel(const TdmCharData& data, TDictionary& dict);

    // Opens the editor on word `wordID` (0 or -1: a new word, proposed `chinText` in the view's
    // set and `romText` in stored form, Mandarin in views 0 and 1, Cantonese in view 2), with the
    // definitions of `pasteFromWordID` appended when it is a word.
    void Open(int wordID, int pasteFromWordID, const QString& chinText, const QString& romText,
              TEntryView view);

    // ---- The word's fields ----
    TEntryView View() const { return fView; }
    void SetView(TEntryView view) { fView = view; }
    int CurrentWordID() const { return fCurrentWordID; }
    bool EditsTraditional() const { return fView != evMandarinSimplified; }
    QString SimpText() const { return CharsText(fSimpInfo); }
    QString TradText() const { return CharsText(fTradInfo); }
    QString EditableText() const { return EditsTraditional() ? TradText() : SimpText(); }
    int CharCount() const { return fCharCount; }

    // The characters typed into the editable field; the other set and both readings are derived
    // again. False, with the reason in `message`, for a character outside the Basic Multilingual
    // Plane (the dictionary stores 16-bit characters); only the first 10 characters are taken.
    [[nodiscard]] bool SetEditableText(const QString& text, QString* message = nullptr);
    // The chosen forms of the derived character field (the "Character Editor"): codes per position.
    void SetOtherChars(const TCharArray& chars);

    // The readings in stored form, separators normalised, and in the display schemes.
    QString MandarinRawText() const;
    QString CantoneseRawText() const;
    QString MandarinDisplay() const;
    QString CantoneseDisplay() const;
    int MandScheme() const { return fMandScheme; }
    int CantScheme() const { return fCantScheme; }
    void SetMandScheme(int scheme) { fMandScheme = scheme; }
    void SetCantScheme(int scheme) { fCantScheme = scheme; }
    const TRomInfo& MandInfo() const { return fMandInfo; }
    const TRomInfo& CantInfo() const { return fCantInfo; }
    const TChinCharInfo& SimpInfo() const { return fSimpInfo; }
    const TChinCharInfo& TradInfo() const { return fTradInfo; }
    // A reading edited in the "Pinyin Editor": the forms that depend on it are derived again.
    void SetMandDefs(const TRomDefArray& defs);
    void SetCantDefs(const TRomDefArray& defs);
    // Toggles the capital of the first syllable of both readings.
    void ToggleInitialCapital();
    // Sets, or removes when it is already there, the separator "-" or "_" after the syllable at
    // the caret (the middle of the word when the caret is at an end) in both readings.
    void ToggleSeparator(int caret, char16_t separator);

    int Level() const { return fLevel; }
    void SetLevel(int level) { fLevel = level >= 1 && level <= DictMaxLevel ? level : 0; }
    const QString& Frequency() const { return fFrequency; }
    void SetFrequency(const QString& text) { fFrequency = text; }
    // Digits only, at most the largest stored frequency.
    bool FrequencyValid() const;

    TSegChoice Segmentation() const { return fSeg; }
    bool VerbalSuffix() const { return fVerbalSuffix; }
    bool SegmentationSetByUser() const { return fSegSetByUser; }
    void ChooseSegmentation(TSegChoice choice);
    void SetVerbalSuffix(bool on);

    int WordFlags() const { return fWordFlags; }
    void ToggleWordFlag(int flag) { fWordFlags ^= flag; }

    TEntryDefRows& Definitions() { return fDefs; }
    const TEntryDefRows& Definitions() const { return fDefs; }
    // "Add new definition" after `selectedRow`, ranked after every definition so far.
    int AddDefinition(int selectedRow);

    // ---- Saving ----
    // OK can be pressed: a character field holds text and the frequency is valid.
    bool CanSave() const;
    // The word and the definitions a save writes (with the verbal-suffix hint applied).
    TChinWordData WordRecord() const;
    TDefsDataArray DefinitionRecords() const;
    // Writes the word: asks before replacing another word with the same four texts, checks the
    // limits of the store before anything changes, writes, deletes that other word, re-indexes.
    // `error` receives the reason of a failure.
    TEntrySaveResult Save(QString* error = nullptr);
    // The ID of the written word after a save, -1 before.
    int SavedWordID() const { return fSavedWordID; }

private:
    static QString CharsText(const TChinCharInfo& info);
    void Clear();
    void Derive(QStringView text);
    void DeriveMandarin(int i, quint16 cantHint);
    void DeriveOtherForm(int i);
    void DeriveCantonese(int i);
    void CopySeparators(TRomInfo& from, TRomInfo& to) const;
    void FillFromStored(int wordID);
    int ReadingCount(const TRomInfo& info) const;

    const TdmCharData& fData;
    TDictionary& fDict;
    TEntryView fView = evMandarinSimplified;
    int fCurrentWordID = -1;
    int fMandScheme = 1;
    int fCantScheme = 21;
    int fCharCount = 0;
    TChinCharInfo fSimpInfo;
    TChinCharInfo fTradInfo;
    TRomInfo fMandInfo;
    TRomInfo fCantInfo;
    int fLevel = 0;
    QString fFrequency;
    TSegChoice fSeg = TSegChoice::Normal;
    bool fVerbalSuffix = false;
    bool fSegSetByUser = false;
    int fWordFlags = 0;
    int fEditDefsCount = 0;
    TEntryDefRows fDefs;
    int fSavedWordID = -1;
};

} // namespace qv
