/*
 * Carries out the editor's word-level commands on a TQVDocument's selection: typing text and
 * punctuation, splitting words, inserting and deleting words, and marking words known, locked or
 * checked. Most commands read the selection and insertion point, change the word list, then clear
 * Saved and ask for a recalculation. Typing also runs the document analysis on the new word. A
 * second group reads and writes the segmentation settings of each selected word's dictionary
 * entry, found through DictEntry.
 */
#include "core/editor/word_commands.h"

#include "core/dictionary/dictionary.h"
#include "core/documents/doc_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/rom_scheme.h"

#include <algorithm>
#include <memory>

namespace qv {

namespace {

// The characters before the syllable break that the first "-" or "_" of a raw reading marks; 0
// when there is none.
int SyllablesBeforeMark(const QString& Raw)
{
    qsizetype mark = -1;
    for (qsizetype i = 0; i < Raw.size() && mark < 0; ++i)
        if (Raw[i] == u'-' || Raw[i] == u'_')
            mark = i;
    if (mark <= 0)
        return 0;
    int syllables = 0;
    bool inSyllable = false;
    // Counts runs of non-separator characters before the mark: "ni hao-ma" has the runs "ni" and
    // "hao", so the result is 2.
    for (qsizetype i = 0; i < mark; ++i) {
        const bool separator = Raw[i] == u' ' || Raw[i] == QChar(0x1F);
        if (!separator && !inSyllable)
            ++syllables;
        inSyllable = !separator;
    }
    return syllables;
}

bool SplitAt(TQVDocument& Doc, int WordID, int Position)
{
    TQVWord* word = Doc.Word(WordID);
    if (!word || Position <= 0 || Position >= word->MainText().size())
        return false;
    // The model counts the leading punctuation as part of the first half.
    const int first = int(word->LeadPunct().size()) + Position;
    // Example: one character of leading punctuation and Position 2 give 3 for SplitWord.
    if (!Doc.SplitWord(WordID, first, true, true))
        return false;
    if (TQVWord* next = Doc.Word(WordID + 1))
        next->SetContentLocked(true);
    return true;
}

constexpr QStringView kOpening =
    u"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\uFF08\uFF3B\uFF5B";
constexpr QStringView kClosing =
    u"!),.:;?]}\u00B7\u2014\u2019\u201D\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
    u"\u3017\u3019\u301B\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";

// A blank word inserted after `After`, taking over its paragraph end; the new word's number.
int InsertBlankAfter(TQVDocument& Doc, int After)
{
    auto blank = std::make_unique<TQVWord>(&Doc.Words());
    if (TQVWord* before = Doc.Word(After)) {
        blank->SetEndParagraph(before->EndParagraph());
        before->SetEndParagraph(false);
    }
    Doc.Words().Insert(After + 1, std::move(blank));
    return After + 1;
}

} // namespace

bool IsOpeningPunct(QChar Ch)
{
    return kOpening.contains(Ch);
}

bool IsClosingPunct(QChar Ch)
{
    return kClosing.contains(Ch);
}

bool IsInsertablePunct(QChar Ch)
{
    // Any of the Unicode punctuation categories qualifies, plus one further character outside
    // them.
    switch (Ch.category()) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return Ch == QChar(0x00AD);
    }
}

TWordRange InsertPunctuation(TQVDocument& Doc, QChar Ch)
{
    // Without a valid selection a new word is appended and selected, so there is always a word to
    // attach the mark to.
    if (!Doc.SelIsValid()) {
        Doc.Words().AddNew();
        Doc.SetSelection(Doc.WordCount() - 1, Doc.WordCount() - 1, inpAfterSel);
    }
    const int start = Doc.GetSelEnd();
    int id = start;
    TQVWord* word = Doc.Word(id);
    // Leading punctuation does not count as text: a word holding only an opening mark takes the
    // next opening mark in front as well.
    const bool hasText = !word->MainText().isEmpty() || !word->TrailPunct().isEmpty();
    if (IsOpeningPunct(Ch)) {
        // An opening mark after text starts a new blank word behind the selected one, and that
        // word becomes the selection.
        if (hasText) {
            id = InsertBlankAfter(Doc, id);
            Doc.SetSelection(id, id, inpAfterSel);
            word = Doc.Word(id);
        }
        word->SetLeadPunct(word->LeadPunct() + Ch);
    } else if (IsClosingPunct(Ch) || hasText) {
        word->SetTrailPunct(word->TrailPunct() + Ch);
    } else {
        word->SetLeadPunct(word->LeadPunct() + Ch);
    }
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return {start, id};
}

TWordRange InsertTypedText(TQVDocument& Doc, const QString& Text)
{
    if (Text.isEmpty())
        return {};
    if (Text.size() == 1 && IsInsertablePunct(Text[0]))
        return InsertPunctuation(Doc, Text[0]);
    const bool before = Doc.SelIsValid() && Doc.InsertionPoint() == inpBeforeSel;
    int at = Doc.WordCount();
    if (Doc.SelIsValid())
        at = before ? Doc.SelStart() : Doc.GetSelEnd() + 1;
    auto word = std::make_unique<TQVWord>(&Doc.Words());
    word->SetMainText(Text);
    // After a word, the new word takes over its paragraph end.
    if (TQVWord* previous = before ? nullptr : Doc.Word(at - 1)) {
        word->SetEndParagraph(previous->EndParagraph());
        previous->SetEndParagraph(false);
    }
    Doc.Words().Insert(at, std::move(word));
    // The new word's paragraph data, dictionary IDs and word data are filled in first. Tones are
    // then adjusted over its neighbours, at-1..at+1 clamped to the document, which is also the
    // range returned.
    Doc.RefreshWordPars(at, at);
    TQVDocAnalysis& analysis = Doc.Analysis();
    analysis.PopulateDictIDs(Doc, at, true);
    analysis.CompleteWordData(Doc, at, true, false);
    analysis.AdjustYiBuTones(Doc, std::max(at - 1, 0), std::min(at + 1, Doc.WordCount() - 1), true);
    Doc.SetSelection(at, at, inpAfterSel);
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    return {std::max(at - 1, 0), std::min(at + 1, Doc.WordCount() - 1)};
}

TIsDictWord DocDictWords(TQVDocument& Doc)
{
    TDictionary* dict = Doc.Dict();
    // Language 2 searches the cdxTraditional index; any other language searches the cdxSimplified
    // one.
    const TChinSortOrders index = Doc.MainLanguage() == 2 ? cdxTraditional : cdxSimplified;
    // The returned function keeps the dictionary pointer and index as they are now. It is false
    // for empty text or when there is no dictionary, and it discards the entry number it finds.
    return [dict, index](QStringView text) {
        int id = 0;
        return dict && !text.isEmpty() && dict->FindFirstChinese(text, index, id);
    };
}

int AutoSplitPosition(const TQVWord& Word, const TIsDictWord& IsDictWord)
{
    const QString text = Word.MainText();
    const int length = int(text.size());
    if (length < 2)
        return 0;
    if (length == 2)
        return 1;
    // The rules are tried in order: cut off the suffix, then split at the first romanization
    // syllable mark, then find two dictionary words, then take the longest dictionary prefix, then
    // split off the last character.
    const int suffix = Word.SuffixLen();
    if (suffix > 0 && suffix < length)
        return length - suffix;
    const int marked = SyllablesBeforeMark(Word.MainRomRawText());
    if (marked >= 1 && marked < length)
        return marked;
    // Both halves must be entries, and p stops at length - 2, so the right half keeps at least two
    // characters.
    for (int p = 1; p <= length - 2; ++p)
        if (IsDictWord(QStringView(text).first(p)) && IsDictWord(QStringView(text).sliced(p)))
            return p;
    // The longest dictionary prefix that still leaves two characters behind it.
    for (int p = length - 2; p >= 1; --p)
        if (IsDictWord(QStringView(text).first(p)))
            return p;
    return length - 1;
}

bool SplitSelectedWord(TQVDocument& Doc, TSplitKind Kind, int N, const TIsDictWord& IsDictWord)
{
    // Only a single selected word of two or more characters can be split.
    if (!Doc.SelIsValid() || Doc.SelWordCount() != 1)
        return false;
    const int id = Doc.SelStart();
    TQVWord* word = Doc.Word(id);
    const int length = int(word->MainText().size());
    if (length < 2)
        return false;
    // Unlocked so that the split can change it, and locked again afterwards whether or not a split
    // happened.
    word->SetContentLocked(false);
    bool split = false;
    // Two characters allow only one split, so Kind is ignored.
    if (length == 2) {
        split = SplitAt(Doc, id, 1);
    } else {
        switch (Kind) {
        case TSplitKind::Auto:
            split = SplitAt(Doc, id, AutoSplitPosition(*word, IsDictWord));
            break;
        case TSplitKind::AfterFirst:
            split = SplitAt(Doc, id, 1);
            break;
        case TSplitKind::BeforeLast:
            split = SplitAt(Doc, id, length - 1);
            break;
        case TSplitKind::AfterN:
            // An N outside 1..length-1 is rejected by SplitAt, and the command returns false.
            split = SplitAt(Doc, id, N);
            break;
        case TSplitKind::SingleChars:
            // From the end, so that the word being cut keeps its number.
            for (int p = length - 1; p >= 1; --p)
                split = SplitAt(Doc, id, p) || split;
            break;
        }
    }
    Doc.Word(id)->SetContentLocked(true);
    Doc.SetSelection(id, id, Doc.InsertionPoint());
    return split;
}

void InsertBlankWord(TQVDocument& Doc)
{
    int at = Doc.WordCount();
    std::unique_ptr<TQVWord> word;
    bool endParagraph = false;
    // With no words or no selection, the blank word is appended at the end.
    if (Doc.WordCount() == 0 || !Doc.SelIsValid()) {
        word = std::make_unique<TQVWord>(&Doc.Words());
    } else {
        const int first = Doc.SelStart();
        // The new word is built from the first selected word and then emptied by ClearData. It
        // goes at that word or just after it, not after the end of the selection.
        word = std::make_unique<TQVWord>(&Doc.Words(), Doc.Word(first));
        at = Doc.InsertionPoint() == inpAfterSel ? first + 1 : first;
        // After a word that ends its paragraph the new word ends it instead.
        if (Doc.InsertionPoint() == inpAfterSel && Doc.Word(first)->EndParagraph()) {
            Doc.Word(first)->SetEndParagraph(false);
            endParagraph = true;
        }
    }
    word->ClearData(true, true);
    word->SetEndParagraph(endParagraph);
    Doc.Words().Insert(at, std::move(word));
    Doc.SetSaved(false);
    Doc.SetNeedsRecalc(true);
    Doc.RefreshWordPars(at, at);
    Doc.SetSelection(at, at, inpNone);
}

bool BackspaceAtSelection(TQVDocument& Doc)
{
    if (!Doc.SelIsValid())
        return false;
    // Backspace before a word acts on the word in front: the selection moves there, with the
    // insertion point after it. At the document's start there is nothing to remove.
    if (Doc.InsertionPoint() == inpBeforeSel) {
        if (Doc.SelStart() == 0)
            return false;
        Doc.SetSelection(Doc.SelStart() - 1, Doc.SelStart() - 1, inpAfterSel);
    }
    const int first = Doc.SelStart();
    const int last = Doc.GetSelEnd();
    TQVWord* word = Doc.Word(first);
    const bool isLast = first == Doc.WordCount() - 1;
    // The whole selection is deleted unless the insertion point is after it and the first word has
    // trailing punctuation; in that case only that punctuation is trimmed. The last word of the
    // document is deleted whenever its TrailPunct is empty.
    if (Doc.InsertionPoint() != inpAfterSel || !word->HasTrailingPunct() ||
        (isLast && word->TrailPunct().isEmpty())) {
        Doc.DeleteWords(first, last);
        Doc.Analysis().AdjustYiBuTones(Doc, std::max(first - 1, 0), std::min(first, Doc.WordCount() - 1),
                                       false);
        const int before = std::max(first - 1, 0);
        // An emptied document gets no selection. Otherwise the word before the deleted ones is
        // selected, or word 0 when the deletion began at 0.
        if (Doc.WordCount() > 0)
            Doc.SetSelection(before, before, inpAfterSel);
        return true;
    }
    word->TrimTrailingPunct(isLast);
    return true;
}

void MarkSelectionKnown(TQVDocument& Doc, bool Known)
{
    if (!Doc.SelIsValid())
        return;
    TDictionary* dict = Doc.Dict();
    const bool cantonese = IsCantRomScheme(Doc.MainRomanization());
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i) {
        TQVWord* word = Doc.Word(i);
        // The word's own flag changes in every case. The dictionary is updated as well, but only
        // for Chinese words and only when a dictionary exists.
        word->SetIsKnown(Known);
        word->FlagRecalc(true);
        if (!dict || !word->IsChinese())
            continue;
        // A Cantonese romanization writes the Cantonese known flag and any other writes the
        // Mandarin one. Both are keyed by the text and raw romanization without the suffix.
        if (cantonese)
            dict->SetCantIsKnown(word->MainTextNoSuffix(), word->MainRomRawNoSuffix(), Known);
        else
            dict->SetMandIsKnown(word->MainTextNoSuffix(), word->MainRomRawNoSuffix(), Known);
    }
}

void SetSelectionLocked(TQVDocument& Doc, bool Locked)
{
    if (!Doc.SelIsValid())
        return;
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i)
        Doc.Word(i)->SetContentLocked(Locked);
}

void SetSelectionChecked(TQVDocument& Doc, bool Checked)
{
    if (!Doc.SelIsValid())
        return;
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i)
        Doc.Word(i)->SetContentChecked(Checked);
}

} // namespace qv

namespace qv {

namespace {

constexpr int kSegSpecNever = 128;
constexpr int kSegSpecAlways = 64;
constexpr int kSegSpecSuffix = 192;

int DictEntry(TQVDocument& Doc, int WordID)
{
    TDictionary* dict = Doc.Dict();
    if (!dict)
        return -1;
    // IDs are populated first, so MainDictID is read after the lookup. The result is -1 without a
    // dictionary or without a valid entry.
    Doc.Analysis().PopulateDictIDs(Doc, WordID, false);
    const int id = Doc.Word(WordID)->MainDictID();
    return dict->GetChinWordIsValid(id) ? id : -1;
}

TSegBehaviour BehaviourOf(const TDictionary& Dict, int ID)
{
    // The spec takes precedence over the frequency. kSegSpecSuffix and any other spec fall through
    // to the frequency, and an unlisted frequency reads as Normal.
    switch (Dict.GetCWSegSpec(ID)) {
    case kSegSpecNever:
        return TSegBehaviour::Never;
    case kSegSpecAlways:
        return TSegBehaviour::Always;
    default:
        break;
    }
    switch (Dict.GetCWSegFreq(ID)) {
    case 48:
        return TSegBehaviour::Rare;
    case 32:
        return TSegBehaviour::Often;
    case 16:
        return TSegBehaviour::VeryOften;
    default:
        return TSegBehaviour::Normal;
    }
}

} // namespace

TSegBehaviourState SelectionSegBehaviour(TQVDocument& Doc)
{
    TSegBehaviourState state;
    if (!Doc.SelIsValid() || !Doc.Dict())
        return state;
    bool first = true;
    // Starts true and is ANDed for each entry, then cleared when no word had an entry, so an empty
    // selection never reports suffixes.
    state.CanHaveSuffix = true;
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i) {
        const int id = DictEntry(Doc, i);
        if (id < 0)
            continue;
        state.AnyEntry = true;
        const int behaviour = int(BehaviourOf(*Doc.Dict(), id));
        // The first entry sets the behaviour, and any later different one makes it -1. Example:
        // Rare then Often gives -1.
        state.Behaviour = first || state.Behaviour == behaviour ? behaviour : -1;
        state.CanHaveSuffix = state.CanHaveSuffix && Doc.Dict()->GetCWSegSpec(id) == kSegSpecSuffix;
        first = false;
    }
    state.CanHaveSuffix = state.CanHaveSuffix && state.AnyEntry;
    return state;
}

int SetSelectionSegBehaviour(TQVDocument& Doc, TSegBehaviour Behaviour)
{
    int changed = 0;
    if (!Doc.SelIsValid() || !Doc.Dict())
        return 0;
    TDictionary& dict = *Doc.Dict();
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i) {
        const int id = DictEntry(Doc, i);
        if (id < 0)
            continue;
        // Never and Always write the spec. The other four write only the frequency and leave the
        // spec as it was.
        switch (Behaviour) {
        case TSegBehaviour::Never:
            dict.SetCWSegSpec(id, kSegSpecNever);
            break;
        case TSegBehaviour::Always:
            dict.SetCWSegSpec(id, kSegSpecAlways);
            break;
        case TSegBehaviour::Rare:
            dict.SetCWSegFreq(id, 48);
            break;
        case TSegBehaviour::Often:
            dict.SetCWSegFreq(id, 32);
            break;
        case TSegBehaviour::VeryOften:
            dict.SetCWSegFreq(id, 16);
            break;
        case TSegBehaviour::Normal:
            dict.SetCWSegFreq(id, 0);
            break;
        }
        ++changed;
    }
    return changed;
}

int SetSelectionCanHaveSuffix(TQVDocument& Doc, bool CanHaveSuffix)
{
    int changed = 0;
    if (!Doc.SelIsValid() || !Doc.Dict())
        return 0;
    for (int i = Doc.SelStart(); i <= Doc.GetSelEnd(); ++i) {
        const int id = DictEntry(Doc, i);
        if (id < 0)
            continue;
        // false writes spec 0, which also replaces a Never or Always spec.
        Doc.Dict()->SetCWSegSpec(id, CanHaveSuffix ? kSegSpecSuffix : 0);
        ++changed;
    }
    return changed;
}

TSuffixReport AddVerbalSuffixesToDict(TQVDocument& Doc, const TIsValidSuffix& IsValidSuffix)
{
    TSuffixReport report;
    TDictionary* dict = Doc.Dict();
    if (!dict)
        return report;
    const bool simplified = Doc.MainLanguage() != 2;
    for (int i = 0; i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        const int suffix = word.SuffixLen();
        if (suffix <= 0)
            continue;
        const QString text = word.MainText();
        const QString suffixText = text.right(suffix);
        if (suffixText == u"\u4EEC" || suffixText == u"\u5011")
            continue;
        Doc.Analysis().PopulateDictIDs(Doc, i, false);
        const int id = word.MainDictID();
        // Both the word and its suffix need valid dictionary entries, and the caller's
        // IsValidSuffix must accept the word with its punctuation.
        if (!dict->GetChinWordIsValid(id) || !dict->GetChinWordIsValid(word.SuffixDictID()))
            continue;
        if (!IsValidSuffix(word.LeadPunct(), text, word.TrailPunct(), suffix, simplified))
            continue;
        // Entries already marked are counted as Present; others are marked and counted as Changed.
        if (dict->GetCWSegSpec(id) == kSegSpecSuffix) {
            ++report.Present;
        } else {
            dict->SetCWSegSpec(id, kSegSpecSuffix);
            ++report.Changed;
        }
    }
    return report;
}

} // namespace qv
