/*
 * Sets up a document, keeps its language, romanization and output settings consistent, and holds
 * the process-wide documents. A document reaches its settings, analysis, clipboard and user folder
 * through its environment, with process-wide fallbacks for null members. New resets in a fixed
 * order: content, fonts, styles, a layout built from the definition fonts, values from the
 * settings, the default files and a first restore point. The language and scheme setters ignore
 * invalid values, never let a sub setting share the main one's language, and mark the document
 * unsaved and due for recalculation. ActiveDocument and QVClipboard create their document on first
 * use.
 */
#include "core/documents/qv_document.h"

#include "core/dictionary/dictionary.h"
#include "core/documents/doc_analysis.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/default_fonts.h"
#include "core/settings/options.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace qv {

TQVDocAnalysis& NoDocAnalysis()
{
    // One shared empty analysis, returned wherever none has been set, so callers always get a
    // usable reference.
    static TQVDocAnalysis none;
    return none;
}

namespace {

TQVDocAnalysis*& ProgramAnalysisSlot()
{
    // Holds a pointer it neither owns nor frees; whoever sets it keeps the object alive until it
    // is set back to null.
    static TQVDocAnalysis* analysis = nullptr;
    return analysis;
}

} // namespace

TQVDocAnalysis& ProgramDocAnalysis()
{
    TQVDocAnalysis* analysis = ProgramAnalysisSlot();
    // Until an object is set, calls reach the empty NoDocAnalysis.
    return analysis ? *analysis : NoDocAnalysis();
}

void SetProgramDocAnalysis(TQVDocAnalysis* Analysis)
{
    ProgramAnalysisSlot() = Analysis;
}

TQVDocument::TQVDocument(const QString& Name, TQVDocEnvironment Environment)
    : fName(Name), fEnv(std::move(Environment)), FWords(this)
{
    // Recorded before New, so the first CheckDictWriteCounter keeps the IDs; without a dictionary
    // the counter stays 0 and the check returns at once.
    if (fEnv.Dictionary)
        FDictWriteCounter = fEnv.Dictionary->WordIDCounter();
    New();
}

TQVDocument::~TQVDocument() = default;

TQVOptions& TQVDocument::Settings() const
{
    return fEnv.Options ? *fEnv.Options : Options();
}

TQVDocAnalysis& TQVDocument::Analysis() const
{
    return fEnv.Analysis ? *fEnv.Analysis : ProgramDocAnalysis();
}

TQVDocument& TQVDocument::Clipboard() const
{
    return fEnv.Clipboard ? *fEnv.Clipboard : QVClipboard();
}

QString TQVDocument::UserFolder() const
{
    return fEnv.UserFolder.isEmpty() ? Settings().Folders().UserFolder : fEnv.UserFolder;
}

void TQVDocument::CheckDictWriteCounter()
{
    if (!fEnv.Dictionary || fEnv.Dictionary->WordIDCounter() == FDictWriteCounter)
        return;
    // Example: recorded 5, dictionary now at 7: every word's main and suffix IDs become -1 and 7
    // is recorded, so the reset runs once per change.
    for (int i = 0; i < WordCount(); ++i) {
        Word(i)->SetMainDictID(-1);
        Word(i)->SetSuffixDictID(-1);
    }
    FDictWriteCounter = fEnv.Dictionary->WordIDCounter();
}

void TQVDocument::ClearContent()
{
    // Only words and styles go; New sets the other values afterwards.
    FWords.Clear();
    FCustomParStyles.clear();
    FParStyles.clear();
}

void TQVDocument::SetDefaultFonts()
{
    const TDefaultFonts& simplified = qv::DefaultFonts(true);
    const TDefaultFonts& traditional = qv::DefaultFonts(false);
    // Kinds by index: simplified and traditional Chinese fonts, then romanization and definition
    // fonts, both taken from the simplified set.
    DefaultFonts = {simplified.ChinFonts, traditional.ChinFonts, simplified.RomFonts, simplified.Def1Fonts};
    // Colour per kind: black for both Chinese kinds, red for romanization, blue for definitions,
    // set on every font of that kind.
    const TColor colors[] = {kColorBlack, kColorBlack, kColorRed, kColorBlue};
    for (std::size_t kind = 0; kind < DefaultFonts.size(); ++kind) {
        for (TQVFont& font : DefaultFonts[kind])
            font.ForeColor = colors[kind];
    }
}

namespace {

TQVPageLayout DefaultPageLayout(const TQVFont& font)
{
    TQVPageLayout layout;
    for (int type = 0; type < kPageTypeCount; ++type) {
        // Every page type gets the same footer text and the given font in header and footer.
        layout.FooterText[std::size_t(type)] = u"|{PageNum}"_s;
        layout.HeaderFont[std::size_t(type)] = font;
        layout.FooterFont[std::size_t(type)] = font;
    }
    return layout;
}

} // namespace

void TQVDocument::New()
{
    ClearContent();
    SetDefaultFonts();
    CreateDefaultParStyles();
    // Reads DefaultFonts[3][0], the first definition font, so SetDefaultFonts must run first.
    FPageLayout = DefaultPageLayout(DefaultFonts[3][0]);
    const TQVOptions& options = Settings();
    // Any stored value other than 2 becomes 1.
    FMainLanguage = options.QVDocDefaultMainLang() == 2 ? 2 : 1;
    const int sub = options.QVDocDefaultSubLang();
    // A sub language must be 1 or 2 and differ from the main: main 2 with a stored sub 2 gives 0.
    FSubLanguage = sub >= 1 && sub <= 2 && sub != FMainLanguage ? std::uint8_t(sub) : 0;
    const int mainRom = options.QVDocDefaultMainRom();
    FMainRomanization = IsRomScheme(mainRom) ? std::uint8_t(mainRom) : 0;
    const int subRom = options.QVDocDefaultSubRom();
    // A sub scheme needs a main scheme and must belong to the other language; otherwise it is 0.
    FSubRomanization =
        FMainRomanization != 0 && IsRomScheme(subRom) && !SameRomLanguage(FMainRomanization, subRom)
            ? std::uint8_t(subRom)
            : 0;
    fDefLanguageNames = {};
    // The names come as a ";"-separated list with empty entries skipped.
    for (const QString& name : options.QVDocDefaultDefLangs().split(u';', Qt::SkipEmptyParts))
        (void)AddDefLanguage(name);
    fOutputInvertLines = options.QVDocDefaultInvertLines();
    FOutputLanguage = FMainLanguage;
    FOutputRomanization = FMainRomanization;
    FOutputDefLangID = 1;
    fOutputMonoColor = kColorNone;
    fSegmentChinOnlyText = false;
    // Clamped so a stored value outside 0..255 cannot wrap in the byte.
    fYiBuAdjustments = std::uint8_t(std::clamp(options.YiBuTones(), 0, 255));
    fReferencesBold = false;
    fReferencesItalic = false;
    fAutoRefreshLinks = true;
    fExportLinks = true;
    ToneColorsMand = options.QVDocDefToneColsMand();
    ToneColorsCant = options.QVDocDefToneColsCant();
    fPunctNextToMain = true;
    FShowFullRomWithChin = true;
    fSelColor = 15387318;
    fSelTextColor = kColorBlack;
    FSelStart = 0;
    FSelEnd = 0;
    FSelColumn = -1;
    FInsertionPoint = inpAfterSel;
    FPreviewZoom = 150;
    // Read after the built-in and settings values so the default files can override them; the
    // check below then sees their languages.
    ReadDefaultFiles();
    if (DefLanguageCount() == 0)
        FOutputDefLangID = -1;
    fUserDocProperties.clear();
    FTitle.clear();
    FAuthor.clear();
    FFilePath.clear();
    FSaved = true;
    FNeedsRecalc = false;
    FPromptSaveReplace = false;
    FRestorePoints.SetMaxCount(options.QVDocMaxRestorePoints());
    FRestorePoints.SetEnabled(true);
    // Taken last, so the first restore point holds the finished new document.
    SaveRestorePoint();
}

// ---- Languages and schemes ----

void TQVDocument::SetMainLanguage(int Value)
{
    // Only 1 and 2 are accepted; a sub language equal to the new main is dropped: main 1, sub 2,
    // set 2 gives sub 0.
    if ((Value != 1 && Value != 2) || Value == FMainLanguage)
        return;
    FMainLanguage = std::uint8_t(Value);
    if (FSubLanguage == FMainLanguage)
        FSubLanguage = 0;
    FSaved = false;
    FNeedsRecalc = true;
}

void TQVDocument::SetSubLanguage(int Value)
{
    // 0 turns the sub language off; repeating the main or the current value does nothing.
    if (Value < 0 || Value > 2 || Value == FMainLanguage || Value == FSubLanguage)
        return;
    // Runs only when a sub language is first turned on; words with no override of the main kind
    // get none.
    if (FSubLanguage == 0) {
        // The new sub kind's per-word fonts start as the main kind's.
        const TWordFontKind mainKind = FMainLanguage == 2 ? wfkTrad : wfkSimp;
        const TWordFontKind subKind = Value == 2 ? wfkTrad : wfkSimp;
        for (int i = 0; i < WordCount(); ++i) {
            if (const TQVFont* font = Word(i)->OverrideFont(mainKind))
                Word(i)->SetOverrideFont(subKind, *font);
        }
    }
    FSubLanguage = std::uint8_t(Value);
    FSaved = false;
    FNeedsRecalc = true;
}

void TQVDocument::SetMainRomanization(int Value)
{
    if ((Value != 0 && !IsRomScheme(Value)) || Value == FMainRomanization)
        return;
    // Switching between a Cantonese scheme and one that is not keeps the old main scheme as the
    // sub; the check below clears it again if it shares the new main's language.
    if (IsCantRomScheme(Value) != IsCantRomScheme(FMainRomanization) && FMainRomanization != 0 && Value != 0)
        FSubRomanization = FMainRomanization;
    FMainRomanization = std::uint8_t(Value);
    // There is no sub scheme without a main one, and none of the main scheme's language.
    if (FMainRomanization == 0 || SameRomLanguage(FMainRomanization, FSubRomanization))
        FSubRomanization = 0;
    FSaved = false;
    FNeedsRecalc = true;
}

bool TQVDocument::SetSubRomanization(int Value)
{
    // Refused with false and no change when the value is not a scheme, when there is no main
    // scheme, or when it shares the main's language; 0 is always accepted.
    if (Value != 0 &&
        (!IsRomScheme(Value) || FMainRomanization == 0 || SameRomLanguage(FMainRomanization, Value)))
        return false;
    if (Value == FSubRomanization)
        return true;
    FSubRomanization = std::uint8_t(Value);
    if (Value != 0) {
        for (int i = 0; i < WordCount(); ++i) {
            // Words whose main romanization is a single space get the same single space on the new
            // sub line.
            if (Word(i)->MainRomRawText() == u" ")
                Word(i)->SetSubRomRawText(u" "_s);
        }
    }
    FSaved = false;
    FNeedsRecalc = true;
    return true;
}

namespace {

template <class T, class V> void SetUnsaved(T& field, V value, bool& saved)
{
    // Compares after converting to the field's type; only a change clears Saved, and this never
    // sets it back.
    if (field != T(value)) {
        field = T(value);
        saved = false;
    }
}

} // namespace

void TQVDocument::SetOutputLanguage(int Value)
{
    if (Value >= 0 && Value <= 2)
        SetUnsaved(FOutputLanguage, Value, FSaved);
}

void TQVDocument::SetOutputRomanization(int Value)
{
    if (Value == 0 || IsRomScheme(Value))
        SetUnsaved(FOutputRomanization, Value, FSaved);
}

void TQVDocument::SetOutputDefLangID(int Value)
{
    // Anything outside 1..kDefSlotCount becomes -1 (no definition line), so 0 gives -1.
    SetUnsaved(FOutputDefLangID, Value >= 1 && Value <= kDefSlotCount ? Value : -1, FSaved);
}

bool TQVDocument::HasMandarin() const
{
    return IsMandRomScheme(FMainRomanization) || IsMandRomScheme(FSubRomanization);
}

bool TQVDocument::HasCantonese() const
{
    return IsCantRomScheme(FMainRomanization) || IsCantRomScheme(FSubRomanization);
}

int TQVDocument::GetDocLineCount() const
{
    // Counts the lines shown, with 0 and -1 as off: language 1, scheme 0 and definition 2 give 2.
    return (FOutputLanguage > 0 ? 1 : 0) + (FOutputRomanization > 0 ? 1 : 0) + (FOutputDefLangID > 0 ? 1 : 0);
}

void TQVDocument::SetTitle(const QString& Value)
{
    SetUnsaved(FTitle, Value, FSaved);
}

void TQVDocument::SetAuthor(const QString& Value)
{
    SetUnsaved(FAuthor, Value, FSaved);
}

void TQVDocument::SetPreviewZoom(int Value)
{
    // Clamped to 10..400 (500 gives 400); it asks for a new layout but leaves Saved as it is.
    FPreviewZoom = std::clamp(Value, 10, 400);
    FNeedsRecalc = true;
}

void TQVDocument::SetTrackFrequency(bool Value)
{
    if (Value == FTrackFrequency)
        return;
    FTrackFrequency = Value;
    // Turning tracking on rebuilds the distinct words from the whole document; turning it off only
    // clears the flag.
    if (Value)
        Analysis().RebuildDistinctWords(*this);
}

void TQVDocument::SetShowFullRomWithChin(bool Value)
{
    SetUnsaved(FShowFullRomWithChin, Value, FSaved);
    // Turning it on also sets fPunctNextToMain; turning it off leaves that value alone.
    if (Value)
        fPunctNextToMain = true;
}

bool TQVDocument::AddUserDocProperty(const QString& Name, const QString& Value)
{
    // The prefix includes "=", so a name "Size" does not match a line "SizeX=1"; names compare
    // case-sensitively.
    const QString prefix = Name + u'=';
    for (const QString& line : fUserDocProperties) {
        if (line.startsWith(prefix))
            return false;
    }
    fUserDocProperties << prefix + Value;
    return true;
}

// ---- The process-wide documents ----

namespace {

// The program's documents work with its dictionary and the program's word analysis (no analysis
// named: ProgramDocAnalysis(), which the paste of text reaches the text import through).
TQVDocEnvironment EnvironmentOf(TDictionary& dictionary)
{
    TQVDocEnvironment environment;
    // Only the dictionary is set; the other members stay null, so the process-wide settings,
    // analysis and clipboard are used.
    environment.Dictionary = &dictionary;
    return environment;
}

std::unique_ptr<TQVDocument>& ActiveSlot()
{
    // Owns the active document, created on first access and freed by ResetDocuments.
    static std::unique_ptr<TQVDocument> document;
    return document;
}

std::unique_ptr<TQVClipboard>& ClipboardSlot()
{
    static std::unique_ptr<TQVClipboard> clipboard;
    return clipboard;
}

} // namespace

TQVDocument& ActiveDocument()
{
    auto& slot = ActiveSlot();
    if (!slot)
        slot = std::make_unique<TQVDocument>(u"Document1"_s, EnvironmentOf(Dictionary()));
    // Checked on every access, not only at creation, so words resolved against an older dictionary
    // state are looked up again.
    slot->CheckDictWriteCounter();
    return *slot;
}

TQVClipboard& QVClipboard()
{
    auto& slot = ClipboardSlot();
    if (!slot)
        slot = std::make_unique<TQVClipboard>(u"Clipboard"_s, EnvironmentOf(Dictionary()));
    slot->CheckDictWriteCounter();
    return *slot;
}

void ResetDocuments()
{
    // Both are destroyed; the next ActiveDocument or QVClipboard call builds a fresh one.
    ActiveSlot().reset();
    ClipboardSlot().reset();
}

} // namespace qv
