// Segmenting a document: a word is cut wherever no candidate crosses a position, stretches of more
// than 20 characters are cut after 20, and each stretch is covered by its best combination.

#include "core/documents/analysis/doc_segmentation.h"

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/seg_combination.h"
#include "core/documents/qv_document.h"
#include "core/patterns/chinese_patterns.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

namespace {

// The longest stretch whose combinations are enumerated.
constexpr int kSegMaxStretch = 20;

TSegCandidates UnknownSingle()
{
    TSegCandidates candidates;
    candidates.Append({-1, 1, 0, -1, 0, 0});
    return candidates;
}

// Splits the word after `MainChars` characters of its main text; both words take their
// segment-check state from their divisions.
void SplitMain(TQVDocument& Doc, int Index, int MainChars)
{
    const int lead = int(Doc.Word(Index)->LeadPunct().size());
    if (!Doc.SplitWord(Index, lead + MainChars, false, false))
        return;
    Doc.Word(Index)->SetSegChkFromWdDivs();
    Doc.Word(Index + 1)->SetSegChkFromWdDivs();
}

// The candidates of the positions of the word. With `StopAtGap`, only up to the first position that
// no candidate crosses (the rest is cut off there and segmented on its own later).
TWordSegCandidates CollectCandidates(const TQVDocument& Doc, const TSegContext& Context, int Index, int Mode,
                                     bool StopAtGap)
{
    const TQVWord& word = *Doc.Word(Index);
    const QString main = word.MainText();
    const QString divs = word.WordDivs();
    const int length = int(main.size());
    TWordSegCandidates all;
    int reach = 0;
    for (int i = 0; i < length && !(StopAtGap && i > 0 && i == reach); ++i) {
        TSegCandidates candidates;
        int maxLen = 0;
        if (!FindSegCandidates(Context, i == 0 ? QStringView(word.LeadPunct()) : QStringView(),
                               QStringView(main).mid(i), word.TrailPunct(), length - i,
                               QStringView(divs).mid(std::min<qsizetype>(i, divs.size())), Mode, candidates,
                               maxLen)) {
            candidates = UnknownSingle();
            maxLen = 1;
        }
        all.push_back(candidates);
        reach = std::max(reach, i + maxLen);
    }
    return all;
}

// After a cut, candidates that reach past the end are dropped; a position left without any gets
// the unknown single character, so that the stretch can always be covered.
void CutCandidates(TWordSegCandidates& All, int Length)
{
    All.resize(std::size_t(Length));
    for (int pos = 0; pos < Length; ++pos) {
        TSegCandidates& at = All[std::size_t(pos)];
        TSegCandidates kept;
        for (int k = 0; k < at.CandidateCount; ++k) {
            const TSegCandidate& c = at.Candidates[std::size_t(k)];
            if (pos + c.Length > Length)
                continue;
            if (k == at.SourceCandidate)
                kept.SourceCandidate = kept.CandidateCount;
            kept.Append(c);
        }
        at = kept.CandidateCount > 0 ? kept : UnknownSingle();
    }
}

void ApplyCandidate(TQVWord& Word, const TSegCandidate& Candidate, int SuffixWordID)
{
    Word.SetSegmented(true);
    Word.SetMainDictID(Candidate.WordID);
    Word.SetSuffixDictID(SuffixWordID);
    Word.SetSuffixLen(Candidate.SuffixLen);
}

} // namespace

TSegContext SegContextOf(const TQVDocument& Doc)
{
    TSegContext context;
    context.Dict = Doc.Dict() ? Doc.Dict() : &Dictionary();
    context.Patterns = &dmChinesePatterns();
    context.Simplified = Doc.MainLanguage() != 2;
    return context;
}

TWordSegCandidates WordSegCandidates(const TQVDocument& Doc, const TSegContext& Context, int Index, int Mode)
{
    if (!Doc.Word(Index))
        return {};
    return CollectCandidates(Doc, Context, Index, Mode, false);
}

int SegmentWord(TQVDocument& Doc, const TSegContext& Context, int Index, int Mode)
{
    TQVWord* word = Doc.Word(Index);
    if (!word)
        return Index + 1;
    const int length = int(word->MainText().size());
    if (length < 2 || word->Segmented()) {
        word->SetSegmented(true);
        return Index + 1;
    }
    // Divisions of a source are made exactly as long as the text; a word without any keeps none
    // (all "0" would say the same).
    if (!word->WordDivs().isEmpty())
        word->SetWordDivs(word->WordDivs().left(length).leftJustified(length, u'0'));
    TWordSegCandidates candidates = CollectCandidates(Doc, Context, Index, Mode, true);
    const int stretch = std::min(int(candidates.size()), kSegMaxStretch);
    if (stretch < length)
        SplitMain(Doc, Index, stretch);
    CutCandidates(candidates, stretch);
    const std::vector<int> best = ChooseSegCombination(*Context.Dict, candidates, Mode);
    if (best.empty()) {
        word->SetSegmented(true);
        return Index + 1;
    }
    int splits = 0;
    for (int pos = stretch - 1; pos >= 1; --pos) {
        const int k = best[std::size_t(pos)];
        if (k < 0)
            continue;
        SplitMain(Doc, Index, pos);
        const TSegCandidate& c = candidates[std::size_t(pos)].Candidates[std::size_t(k)];
        ApplyCandidate(*Doc.Word(Index + 1), c, c.SuffixWordID);
        ++splits;
    }
    ApplyCandidate(*Doc.Word(Index), candidates[0].Candidates[std::size_t(best[0])], -1);
    return Index + 1 + splits;
}

void SegmentWords(TQVDocument& Doc, const TSegContext& Context, int StartIndex, int Mode)
{
    StartIndex = std::max(StartIndex, 0);
    for (int i = StartIndex; i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        // The main text's length: punctuation does not make a source word longer.
        if (word.SimpChinese() == u"本书" || word.TradChinese() == u"本書" ||
            (Mode == smKeepAuto && word.MainText().size() <= kSegMaxWordLen) || Mode == smKeepStrict)
            word.SetSegmented(true);
    }
    // The words are taken off the end and put back one at a time, each segmented as it returns, so
    // that every cut is made at the end of the list instead of moving the words after it.
    TQVWord* selStart = Doc.SelStart() >= StartIndex ? Doc.Word(Doc.SelStart()) : nullptr;
    TQVWord* selEnd = Doc.GetSelEnd() >= StartIndex ? Doc.Word(Doc.GetSelEnd()) : nullptr;
    std::vector<std::unique_ptr<TQVWord>> pending; // the next word last
    pending.reserve(std::size_t(Doc.WordCount() - std::min(StartIndex, Doc.WordCount())));
    while (Doc.WordCount() > StartIndex)
        pending.push_back(Doc.Words().Remove(Doc.WordCount() - 1));
    while (!pending.empty()) {
        Doc.Words().Add(std::move(pending.back()));
        pending.pop_back();
        for (int i = Doc.WordCount() - 1; i < Doc.WordCount();)
            i = Doc.Word(i)->Segmented() ? i + 1 : SegmentWord(Doc, Context, i, Mode);
    }
    if (selStart || selEnd) {
        const int first = selStart ? Doc.Words().IndexOf(selStart) : Doc.SelStart();
        const int last = selEnd ? Doc.Words().IndexOf(selEnd) : Doc.GetSelEnd();
        Doc.SetSelection(first, last, Doc.InsertionPoint());
    }
}

void AppendRun(TQVDocument& Doc, QStringView Run)
{
    QString chars;
    QString divs;
    for (QStringView part : Run.split(u' ', Qt::SkipEmptyParts)) {
        chars += part;
        divs += QChar(char16_t(u'0' + std::min<qsizetype>(part.size(), 0xFFFF - u'0'))) +
                QString(part.size() - 1, u'0');
    }
    TQVWord* word = Doc.Words().AddNew();
    word->SetMainText(chars);
    if (Run.trimmed().contains(u' '))
        word->SetWordDivs(divs);
}

QString SegmentedText(const TQVDocument& Doc, int First, int Last)
{
    Last = Last < 0 || Last >= Doc.WordCount() ? Doc.WordCount() - 1 : Last;
    QStringList texts;
    for (int i = std::max(First, 0); i <= Last; ++i) {
        const TQVWord& word = *Doc.Word(i);
        const QString main = word.MainText();
        const int suffix = word.SuffixLen();
        texts << (suffix > 0 ? main.chopped(suffix) + u'+' + main.right(suffix) : main);
    }
    return texts.join(u' ');
}

} // namespace qv
