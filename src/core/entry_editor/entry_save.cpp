// The entry editor's save: the word record, its definitions, the verbal-suffix hint, the question
// about a word with the same texts, and the write.

#include "core/dictionary/dictionary.h"
#include "core/entry_editor/entry_edit_model.h"
#include "core/services/prompt_service.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

bool BeginsWithCapital(const QString& text)
{
    // Only ASCII A to Z count, so an accented or non-Latin first character is not a capital.
    return !text.isEmpty() && text[0] >= u'A' && text[0] <= u'Z';
}

// A definition that marks a verb: part of speech "v", or an English text beginning with "to ".
bool MarksVerb(const TDictionary& dict, const TDefsData& def)
{
    // The part of speech is matched by its short text in the dictionary's list, not by its ID.
    if (TDictionary::CPIDToShortText(def.POSID, dict.POSList) == u"v")
        return true;
    return dict.GetDefCorrectLang(def.Language) == TDefCorrectLang::dclEnglish &&
           def.DefText.startsWith(u"to ");
}

} // namespace

void TEntryEditModel::ChooseSegmentation(TSegChoice choice)
{
    fSeg = choice;
    // SegSpec holds either the Never/Always spec or the suffix mark, never both, so choosing Never
    // or Always drops the suffix.
    if (choice == TSegChoice::Never || choice == TSegChoice::Always)
        fVerbalSuffix = false;
    // Marking the choice as the user's stops WordRecord from applying its automatic verb hint.
    fSegSetByUser = true;
}

void TEntryEditModel::SetVerbalSuffix(bool on)
{
    fVerbalSuffix = on;
    // The suffix needs a SegSpec of 0, so Never and Always fall back to Normal.
    if (on && (fSeg == TSegChoice::Never || fSeg == TSegChoice::Always))
        fSeg = TSegChoice::Normal;
    fSegSetByUser = true;
}

int TEntryEditModel::AddDefinition(int selectedRow)
{
    // The pre-increment ranks each added definition after every earlier one.
    return fDefs.AddDefinition(selectedRow, ++fEditDefsCount);
}

bool TEntryEditModel::FrequencyValid() const
{
    // An empty frequency is valid; WordRecord then stores 0.
    if (fFrequency.isEmpty())
        return true;
    bool ok = false;
    const qint64 value = fFrequency.toLongLong(&ok);
    // The digit check rejects text that the number conversion alone might accept, such as "+5".
    const bool digits =
        std::all_of(fFrequency.begin(), fFrequency.end(), [](QChar c) { return c.isDigit(); });
    // The upper bound is the largest qint32, so "2147483648" fails.
    return ok && digits && value >= 0 && value <= std::numeric_limits<qint32>::max();
}

bool TEntryEditModel::CanSave() const
{
    return (!SimpText().isEmpty() || !TradText().isEmpty()) && FrequencyValid();
}

TChinWordData TEntryEditModel::WordRecord() const
{
    TChinWordData word;
    word.Simplified = SimpText();
    word.Traditional = TradText();
    word.Mandarin = MandarinRawText();
    word.Cantonese = CantoneseRawText();
    // An existing word keeps its stored rank; a new word gets -1.
    word.Rank = fCurrentWordID > 0 ? fDict.GetCWRank(fCurrentWordID) : -1;
    word.Frequency = FrequencyValid() ? fFrequency.toUInt() : 0;
    word.Level = std::uint8_t(fLevel);
    switch (fSeg) {
    case TSegChoice::Never:
        word.SegSpec = SegSpecBelow;
        break;
    case TSegChoice::Always:
        word.SegSpec = SegSpecAbove;
        break;
    default:
        // Normal, Rare, Often and VeryOften leave SegSpec free for the verbal-suffix mark.
        word.SegSpec = fVerbalSuffix ? SegSpecSuffix : 0;
        break;
    }
    word.SegFreq = fSeg == TSegChoice::Rare        ? SegFreqBelow
                   : fSeg == TSegChoice::Often     ? SegFreqAbove2
                   : fSeg == TSegChoice::VeryOften ? SegFreqAbove1
                                                   : 0;
    word.Flags = std::uint8_t(fWordFlags | ChinWord_UserAmended);
    // The verb hint applies only when the user never touched segmentation, the Mandarin reading is
    // not capitalised, and neither spec nor frequency is set; a single verb definition is enough.
    if (!fSegSetByUser && !BeginsWithCapital(word.Mandarin) && word.SegSpec == 0 && word.SegFreq == 0) {
        const TDefsDataArray defs = DefinitionRecords();
        if (std::any_of(defs.begin(), defs.end(),
                        [this](const TDefsData& def) { return MarksVerb(fDict, def); }))
            word.SegSpec = SegSpecSuffix;
    }
    return word;
}

TDefsDataArray TEntryEditModel::DefinitionRecords() const
{
    return fDefs.TakenDefinitions();
}

TEntrySaveResult TEntryEditModel::Save(QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error != nullptr)
            *error = message;
        return TEntrySaveResult::Failed;
    };
    if (!CanSave())
        return fail(u"Type the word's characters and a frequency of digits only."_s);
    const TChinWordData word = WordRecord();
    const TDefsDataArray defs = DefinitionRecords();
    // Limits are checked before the prompt and the write, so a failure changes nothing.
    if (!TDictionary::RecordFitsStore(word, defs))
        return fail(u"The entry is too long for the dictionary: a definition holds at most 200 bytes, its "
                    "notes 999 bytes, and a reading 79 bytes."_s);
    const int duplicate = fDict.GetMatchingWordID(word.Simplified, word.Traditional, word.Mandarin,
                                                  word.Cantonese, fCurrentWordID);
    if (duplicate > 0) {
        const TPromptButton answer = AskPrompt(u"Duplicate Word Exists"_s,
                                               u"The dictionary already contains this Chinese word.\r"
                                               "The existing word will be deleted if you proceed.\r"
                                               "Do you wish to proceed?"_s,
                                               TPromptButton::Yes | TPromptButton::No);
        if (answer != TPromptButton::Yes)
            return TEntrySaveResult::Declined;
    }
    if (fDict.WriteNewRecord(fCurrentWordID, word, defs, ixaOverwrite, false, 0) < 0)
        return fail(u"The entry could not be written to the dictionary."_s);
    // The duplicate is deleted only after the write succeeds, so a failed write keeps it.
    if (duplicate > 0)
        fDict.DeleteEntry(duplicate);
    // Indexes are rebuilt after both the write and the deletion.
    fDict.CreateMainIndexes();
    fSavedWordID = fDict.GetChinWordLastIDWritten();
    // A later save overwrites the word just written instead of adding another.
    fCurrentWordID = fSavedWordID;
    return TEntrySaveResult::Saved;
}

} // namespace qv
