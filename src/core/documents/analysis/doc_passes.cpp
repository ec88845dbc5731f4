// Whole-document passes that the layout runs before measuring, and the word counts.

#include "core/documents/analysis/doc_passes.h"

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"
#include "core/romanization/rom_scheme.h"

#include <algorithm>

namespace qv {

namespace {

// The value of the leading digits, -1 when the text does not begin with one.
int LeadingNumber(QStringView Text)
{
    // At most nine digits are taken, which is the longest text ReadNumber accepts, so "12abc"
    // gives 12 and a run of ten digits yields the value of its first nine.
    qsizetype n = 0;
    while (n < Text.size() && n < 9 && IsDigitChar(Text[n]))
        ++n;
    return n == 0 ? -1 : ReadNumber(Text.left(n));
}

bool BeginsWithWww(QStringView Text)
{
    return Text.size() >= 4 && Text.left(3).compare(u"www", Qt::CaseInsensitive) == 0 && Text[3] == u'.';
}

// Whether trailing punctuation, read from its end, reaches a sentence end before a closing title
// mark.
bool EndsSentence(QStringView Trail)
{
    // Only the last sentence mark or closing title mark decides: "。》" reads 》 first and gives
    // false, while "》。" gives true.
    for (qsizetype i = Trail.size() - 1; i >= 0; --i) {
        const QChar ch = Trail[i];
        if (ch == u'》' || ch == u'〉')
            return false;
        if (QStringView(u"!:?。！：？").contains(ch))
            return true;
    }
    return false;
}

// SentenceStart means the next capitalisable word opens a sentence. Parenthesis means the
// capitalised word had an opening parenthesis, so a closing one ends the sentence. ParagraphEnded
// means the word before ended its paragraph. The defaults are the state at a paragraph start.
struct TCapsState {
    bool SentenceStart = true;
    bool Parenthesis = false;
    bool ParagraphEnded = true;
};

// Whether the pass may pass over the word, keeping the state as it is: an ignored word, or one that
// reads as a number (a chapter or verse number).
bool MayKeepCapsState(const TQVWord& Word)
{
    return Word.Capitalization() == 5 || ReadNumber(Word.MainText()) >= 0;
}

// Chapter and verse numbers keep the state as it is.
bool IsNumberToSkip(const TQVDocument& Doc, int Index, const TCapsState& State)
{
    const TQVWord& word = *Doc.Word(Index);
    const QString main = word.MainText();
    // A word that reads as its own chapter number is skipped in every state.
    if (word.ChapterID() >= 0 && ReadNumber(main) == word.ChapterID())
        return true;
    // Other numbers are skipped only where a sentence starts inside a paragraph, not right after a
    // paragraph end.
    if (!State.SentenceStart || State.ParagraphEnded)
        return false;
    const int number = ReadNumber(main);
    if (number < 1 || number > 176)
        return false;
    const TQVWord* next = Doc.Word(Index + 1);
    // A number followed by a measure word is handled as an ordinary word, and so is a
    // non-superscript number at the end of the document.
    return word.Superscript() || (next && !next->IsMeasureWord());
}

// Sets one of the flags that the word's output depends on; a change asks for it to be measured
// again.
void SetOutputFlag(TQVWord& Word, bool (TQVWord::*Get)() const, void (TQVWord::*Set)(bool), bool Value)
{
    // An unchanged value leaves the recalc flag alone, so running a pass again over unchanged
    // words marks nothing to measure.
    if ((Word.*Get)() == Value)
        return;
    (Word.*Set)(Value);
    Word.FlagRecalc(true);
}

void CapitaliseWord(TQVWord& Word, TCapsState& State)
{
    const QString main = Word.MainText();
    const int mode = Word.Capitalization();
    const QString& lead = Word.LeadPunct();
    const int number = LeadingNumber(main);
    // A word beginning with 1..99 right after a paragraph end does not take the sentence start:
    // caps stays false and SentenceStart stays set, so the next word gets the capital.
    const bool numbered = State.ParagraphEnded && number >= 1 && number <= 99;
    const bool caps = mode == 1 || lead.contains(u'《') || lead.contains(u'〈') ||
                      (State.SentenceStart && !main.isEmpty() && !Word.IsSymbol() && !numbered);
    if (caps) {
        // Modes 3 and 4 and web addresses use up the sentence start without getting a capital.
        SetOutputFlag(Word, &TQVWord::InitCaps, &TQVWord::SetInitCaps,
                      mode != 3 && mode != 4 && !BeginsWithWww(main));
        // Parenthesis is set or cleared only by a word in the capital branch, from its own leading
        // parenthesis.
        State.Parenthesis = lead.contains(u'(') || lead.contains(u'（');
        State.SentenceStart = false;
    } else {
        SetOutputFlag(Word, &TQVWord::InitCaps, &TQVWord::SetInitCaps, false);
    }
    const QString& trail = Word.TrailPunct();
    if (Word.EndParagraph() || Word.InsertStop() || EndsSentence(trail) ||
        (State.Parenthesis && (trail.contains(u')') || trail.contains(u'）')))) {
        State.SentenceStart = true;
        State.Parenthesis = false;
    }
    // Only this word's paragraph end counts, so the next word sees whether the paragraph closed
    // right before it.
    State.ParagraphEnded = Word.EndParagraph();
}

} // namespace

int ReadNumber(QStringView Text)
{
    // More than nine digits could overflow int; nine digits give at most 999,999,999.
    if (Text.isEmpty() || Text.size() > 9)
        return -1;
    int value = 0;
    for (QChar ch : Text) {
        if (!IsDigitChar(ch))
            return -1;
        // Code points from U+FF10 are read as full-width digits and others as ASCII, so "１２" gives
        // 12.
        const int digit = ch.unicode() >= 0xFF10 ? ch.unicode() - 0xFF10 : ch.unicode() - u'0';
        value = value * 10 + digit;
    }
    return value;
}

int CalcInitialCapitals(TQVDocument& Doc, int FirstID, int LastID)
{
    const int last = LastID < 0 || LastID >= Doc.WordCount() ? Doc.WordCount() - 1 : LastID;
    // After a paragraph's last word the state starts afresh, unless that word was passed over: the
    // pass begins after such a word and ends at one.
    int first = Doc.ParagraphStartOf(FirstID);
    // For example, when the word before the paragraph is a verse number, the start moves back to
    // the paragraph before it, and keeps moving while such words precede.
    while (first > 0 && MayKeepCapsState(*Doc.Word(first - 1)))
        first = Doc.ParagraphStartOf(first - 1);
    TCapsState state;
    int i = first;
    for (; i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        // Ignored words and skipped numbers keep both the state and their own InitCaps flag.
        if (word.Capitalization() != 5 && !IsNumberToSkip(Doc, i, state))
            CapitaliseWord(word, state);
        // The pass stops at the first paragraph end at or past `last` that resets the state,
        // because nothing later depends on the range.
        if (i >= last && word.EndParagraph() && !MayKeepCapsState(word))
            return i;
    }
    // The loop ran to the end of the document.
    return i - 1;
}

void CalcFootnoteStarts(TQVDocument& Doc, int FirstID, int LastID)
{
    const int last = LastID < 0 || LastID >= Doc.WordCount() ? Doc.WordCount() - 1 : LastID;
    for (int i = std::max(FirstID, 0); i <= last; ++i) {
        // The flag is set on the first word of a footnote paragraph and cleared on every other
        // word of the range.
        const bool parStart = i == 0 || Doc.Word(i - 1)->EndParagraph();
        SetOutputFlag(*Doc.Word(i), &TQVWord::FootnoteStart, &TQVWord::SetFootnoteStart,
                      parStart && Doc.GetWordParStyle(i).ParType == cptFootnote);
    }
}

void RefreshCharNums(TQVDocument& Doc, int FirstID, int LastID)
{
    FirstID = std::max(FirstID, 0);
    const int last = LastID < 0 || LastID >= Doc.WordCount() ? Doc.WordCount() - 1 : LastID;
    const TQVWord* before = Doc.Word(FirstID - 1);
    // Without a word before the range, numbering starts at 1. For example, a previous word at 10
    // with 2 characters puts the first word at 12.
    int number = before ? before->CharNumber() + before->ChineseLen() : 1;
    for (int i = FirstID; i <= last; ++i) {
        Doc.Word(i)->SetCharNumber(number);
        number += Doc.Word(i)->ChineseLen();
    }
    // The words after the range keep their lengths: they move by as much as the range grew.
    const TQVWord* after = Doc.Word(last + 1);
    // For example, if the range grew by 3 characters, the next word was at N and should now be at
    // N+3, so 3 is added to every later word. When there is no change, the later words are left
    // untouched.
    const int shift = after ? number - after->CharNumber() : 0;
    for (int i = last + 1; shift != 0 && i < Doc.WordCount(); ++i)
        Doc.Word(i)->SetCharNumber(Doc.Word(i)->CharNumber() + shift);
}

void RefreshKnownWords(TQVDocument& Doc, int FirstID, int LastID)
{
    const int scheme = Doc.OutputRomanization();
    // Without a romanization scheme the flags are left as they are.
    if (!IsRomScheme(scheme))
        return;
    const bool mandarin = IsMandRomScheme(scheme);
    const TDictionary& dict = DictOf(Doc);
    const int last = LastID < 0 || LastID >= Doc.WordCount() ? Doc.WordCount() - 1 : LastID;
    const TQVWord* after = Doc.Word(last + 1);
    // The range is walked backwards so that each word's NextWordKnown comes from the word after
    // it, starting with the word after the range.
    bool nextKnown = after && after->IsKnown();
    for (int i = last; i >= std::max(FirstID, 0); --i) {
        TQVWord& word = *Doc.Word(i);
        const QString text = word.MainTextNoSuffix();
        const QString raw = word.MainRomRawNoSuffix();
        const bool known = mandarin ? dict.GetMandIsKnown(text, raw) : dict.GetCantIsKnown(text, raw);
        SetOutputFlag(word, &TQVWord::IsKnown, &TQVWord::SetIsKnown, known);
        SetOutputFlag(word, &TQVWord::NextWordKnown, &TQVWord::SetNextWordKnown, nextKnown);
        nextKnown = known;
    }
}

QStringList RefreshDistinctWords(TQVDocument& Doc)
{
    QMap<QString, int> earliest; // text -> index of its earliest word
    std::vector<QString> texts(std::size_t(Doc.WordCount()));
    // Walking backwards lets the earliest index overwrite later ones in `earliest`, and both
    // counters are reset before counting.
    for (int i = Doc.WordCount() - 1; i >= 0; --i) {
        texts[std::size_t(i)] = Doc.Word(i)->DistinctText();
        earliest[texts[std::size_t(i)]] = i;
        Doc.Word(i)->SetMainDistinctFreq(0);
        Doc.Word(i)->SetMainDistinctID(-1);
    }
    // QMap keys come sorted, so a word's distinct ID is its text's place in the sorted list.
    const QStringList list = earliest.keys();
    QHash<QString, int> position;
    for (int p = 0; p < list.size(); ++p)
        position.insert(list[p], p);
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const QString& text = texts[std::size_t(i)];
        Doc.Word(i)->SetMainDistinctID(position.value(text));
        TQVWord& first = *Doc.Word(earliest.value(text));
        // Each word counts towards the earliest word with its text, and the last loop copies that
        // count to all of them. For example, texts a, b, a give IDs 0, 1, 0 and counts 2, 1, 2.
        first.SetMainDistinctFreq(first.MainDistinctFreq() + 1);
    }
    for (int i = 0; i < Doc.WordCount(); ++i)
        Doc.Word(i)->SetMainDistinctFreq(Doc.Word(earliest.value(texts[std::size_t(i)]))->MainDistinctFreq());
    return list;
}

void AddWordsToFreqStringList(const TQVDocument& Doc, QMap<QString, int>& Counts)
{
    for (int i = 0; i < Doc.WordCount(); ++i) {
        const TQVWord& word = *Doc.Word(i);
        const QString simp = word.SimpChinese();
        // Texts of 10 or more characters, or without CJK characters, are not counted.
        if (simp.size() >= 10 || !HasCJKChars(simp))
            continue;
        const int suffix = word.SuffixLen();
        // For example, a three-character text with a one-character suffix counts its two-character
        // stem and the suffix separately; a suffix as long as the text counts the whole text once.
        if (suffix > 0 && suffix < simp.size()) {
            ++Counts[simp.chopped(suffix)];
            ++Counts[simp.right(suffix)];
        } else {
            ++Counts[simp];
        }
    }
}

} // namespace qv
