// The rules that imported words get in their context: bullets, note marks, verse references and
// book names, number ranges, and the entries of surnames and proper names.

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/import_chars.h"
#include "core/documents/import/import_internal.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"

#include <algorithm>
#include <memory>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

// Books of one chapter, whose verses are cited by a number alone.
constexpr const char16_t* kOneChapterBookEnds[] = {
    u"俄巴底亚书", u"俄巴底亞書", u"亚北底亚", u"亞北底亞", u"腓利门书", u"腓利門書", u"费肋孟书",
    u"費肋孟書",   u"约翰二书",   u"約翰二書", u"若望二书", u"若望二書", u"约翰三书", u"約翰三書",
    u"若望三书",   u"若望三書",   u"犹大书",   u"猶大書",   u"犹达书",   u"猶達書"};
// Matched against the whole main text, while IsOneChapterBook tests the list above as a suffix, so
// a longer title that ends in one of those names also counts.
constexpr const char16_t* kOneChapterBookNames[] = {u"俄",   u"门",   u"門", u"约二", u"約二",
                                                    u"约三", u"約三", u"犹", u"猶"};

// Characters after which a surname candidate before a title is no surname.
constexpr char16_t kNoSurnameBeforeTitle[] = u"位老和四是要那大少后从到回里见年种过谈教信從見種過談向";

bool IsOneChapterBook(const QString& Main)
{
    for (const char16_t* end : kOneChapterBookEnds) {
        if (Main.endsWith(QStringView(end)))
            return true;
    }
    for (const char16_t* name : kOneChapterBookNames) {
        if (Main == QStringView(name))
            return true;
    }
    return false;
}

bool IsNumberIn(QStringView Main, int Low, int High)
{
    const int value = ReadNumber(Main);
    return value >= Low && value <= High;
}

// A plain integer of ASCII digits, -1 for any other text.
int PlainInteger(QStringView Text)
{
    // Empty text and text longer than nine characters give -1; at most nine digits keep the value
    // within int.
    if (Text.isEmpty() || Text.size() > 9)
        return -1;
    for (QChar ch : Text) {
        if (ch < u'0' || ch > u'9')
            return -1;
    }
    return Text.toInt();
}

// The digits that make a reference a verse reference rather than a book name.
bool HasDecimalDigit(QStringView Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

void MarkBullets(TQVDocument& Doc, int From)
{
    for (int i = From; i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        // Only a word whose whole text is one bullet in its lead punctuation is marked; a bullet
        // followed by main text or trailing punctuation is left alone.
        if (word.MainText().isEmpty() && word.TrailPunct().isEmpty() && word.LeadPunct().size() == 1 &&
            IsBulletSymbol(word.LeadPunct().front())) {
            word.SetIsSymbol(true);
            word.SetCapitalization(5);
        }
    }
}

// "*" before a word marks a note on the word before it.
void MoveNoteMarks(TQVDocument& Doc, int From)
{
    for (int i = From; i + 1 < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        TQVWord& next = *Doc.Word(i + 1);
        if (!next.LeadPunct().startsWith(u'*') || Doc.GetWordParStyle(i + 1).ParType == cptFootnote)
            continue;
        // The mark does not cross a paragraph end, tabs, a line break, a stop or a page break; it
        // then stays as lead punctuation of the next word.
        if (word.EndParagraph() || word.InsertTabs() > 0 || word.InsertLF() || word.InsertStop() ||
            word.InsertPageBreak())
            continue;
        // Only the first star moves: with lead "**" the next word keeps "*", and since the loop
        // has moved on, that star stays.
        word.SetTrailPunct(word.TrailPunct() + u'*');
        next.SetLeadPunct(next.LeadPunct().mid(1));
    }
}

void MarkOneChapterVerses(TQVDocument& Doc, int From)
{
    // Runs from the last word down to From + 1, so the word tested as a book name is never before
    // From.
    for (int i = Doc.WordCount() - 1; i >= From + 1 && i >= 1; --i) {
        TQVWord& word = *Doc.Word(i);
        const TQVWord& before = *Doc.Word(i - 1);
        if (word.IsReference() || !word.LeadPunct().isEmpty() || word.IsChinese() ||
            !IsNumberIn(word.MainText(), 1, 200))
            continue;
        // For example a one-chapter book name, Chinese and with no trailing punctuation, followed
        // by "5" makes "5" a reference; a value outside 1 to 200 or a lead such as "(" does not.
        if (before.IsChinese() && before.TrailPunct().isEmpty() && IsOneChapterBook(before.MainText()))
            word.SetIsReference(true);
    }
}

void MarkBookNames(TQVDocument& Doc, TQVWordAnalysis& Analysis, int From)
{
    for (int i = From; i + 1 < Doc.WordCount(); ++i) {
        const TQVWord& word = *Doc.Word(i);
        // The last word is never tested, since it has no word after it; a word already a
        // reference, with trailing punctuation or with an ASCII digit is skipped.
        if (!word.IsReference() && word.TrailPunct().isEmpty() && !HasDecimalDigit(word.MainText()) &&
            Doc.Word(i + 1)->IsVerseRef())
            MakeBookReference(Doc, Analysis, i);
    }
}

void MarkDoubleDashes(TQVDocument& Doc, int From)
{
    for (int i = From; i < Doc.WordCount(); ++i) {
        TQVWord& word = *Doc.Word(i);
        const QString& trail = word.TrailPunct();
        // Two dash characters at the end of the trailing punctuation, such as "--" or "——", keep
        // the word joined to the next; a single dash changes nothing.
        if (trail.size() >= 2 && IsDashChar(trail[trail.size() - 1]) && IsDashChar(trail[trail.size() - 2]))
            word.SetNoSpaceAfter(true);
    }
}

// "300-" followed by "315." becomes the one symbol word "300-315" with ".".
void JoinNumberRanges(TQVDocument& Doc, int From)
{
    const int count = Doc.WordCount();
    if (count - From < 2)
        return;
    std::vector<char> gone(std::size_t(count - From), 0);
    int next = count - 1; // the nearest word after the current one that stays
    // Walks backward so that the right-hand neighbour is already final: for "300-" "315." the
    // later word becomes "300-315" and the earlier is flagged. PlainInteger reads "5-9" as -1, so
    // "1-" "5-" "9." gives "1-" and "5-9" with "." and joins no further.
    for (int i = count - 2; i >= From; --i) {
        TQVWord& word = *Doc.Word(i);
        TQVWord& after = *Doc.Word(next);
        const QString afterMain = after.MainText();
        const QString main = word.MainText();
        if (after.TrailPunct() == u"." && after.LeadPunct().isEmpty() && !afterMain.isEmpty() &&
            IsNumeralText(afterMain) && word.TrailPunct() == u"-" && word.LeadPunct().isEmpty() &&
            IsNumeralText(main) && PlainInteger(main) < PlainInteger(afterMain)) {
            after.SetMainText(main + u'-' + afterMain);
            after.SetIsSymbol(true);
            gone[std::size_t(i - From)] = 1;
            continue;
        }
        // Only a word that stays becomes the neighbour for the next, earlier word.
        next = i;
    }
    RemoveMarkedWords(Doc, From, gone);
}

} // namespace

// Every word from the end down to From is taken off the list; the unmarked ones, held last first,
// are appended back from the back of kept, which restores their order. Words beyond the length of
// Gone are kept, and with no flag set nothing is touched, not even the selection.
void RemoveMarkedWords(TQVDocument& Doc, int From, const std::vector<char>& Gone)
{
    if (std::find(Gone.begin(), Gone.end(), char(1)) == Gone.end())
        return;
    TQVWordList& words = Doc.Words();
    std::vector<std::unique_ptr<TQVWord>> kept; // taken off the end, the last first
    kept.reserve(std::size_t(words.Count() - From));
    for (int i = words.Count() - 1; i >= From; --i) {
        std::unique_ptr<TQVWord> word = words.Remove(i);
        if (std::size_t(i - From) >= Gone.size() || !Gone[std::size_t(i - From)])
            kept.push_back(std::move(word));
    }
    while (!kept.empty()) {
        words.Add(std::move(kept.back()));
        kept.pop_back();
    }
    // Both selection ends are clamped to the new last index, or 0 for an empty list; the insertion
    // point is passed on as it was.
    Doc.SetSelection(std::min(Doc.SelStart(), std::max(words.Count() - 1, 0)),
                     std::min(Doc.GetSelEnd(), std::max(words.Count() - 1, 0)), Doc.InsertionPoint());
    Doc.SetNeedsRecalc(true);
}

bool ChooseCapitalEntry(TQVDocument& Doc, int WordID)
{
    TQVWord* word = Doc.Word(WordID);
    if (!word)
        return false;
    TDictionary& dict = DictOf(Doc);
    const QString main = word->MainText();
    if (main.isEmpty())
        return false;
    // Main language 2 searches the traditional index; every other value the simplified one.
    const TChinSortOrders index = Doc.MainLanguage() == 2 ? cdxTraditional : cdxSimplified;
    std::vector<int> positions;
    dict.GetChinDictIDs(main, index, positions);
    for (int position : positions) {
        const int id = dict.GetWordIDFromIndex(position, index);
        if (id <= 0)
            continue;
        const QString reading = dict.GetCWMandRaw(id);
        if (!reading.isEmpty() && reading.front().isUpper()) {
            word->SetMainDictID(id);
            return true;
        }
    }
    return false;
}

// The passes share the document and see each other's changes: a star moved by MoveNoteMarks
// becomes trailing punctuation of the word before, so that word is then no book name for
// MarkOneChapterVerses or MarkBookNames. JoinNumberRanges comes last and is the only pass that
// removes words.
void ApplyImportRules(TQVDocument& Doc, TQVWordAnalysis& Analysis, int From)
{
    From = std::max(From, 0);
    MarkBullets(Doc, From);
    MoveNoteMarks(Doc, From);
    MarkOneChapterVerses(Doc, From);
    MarkBookNames(Doc, Analysis, From);
    MarkDoubleDashes(Doc, From);
    JoinNumberRanges(Doc, From);
}

// The entry and reading are saved before the word is cleared and completed as a reference, because
// a differing ruby text makes the word take them back.
void MakeBookReference(TQVDocument& Doc, TQVWordAnalysis& Analysis, int WordID)
{
    TQVWord* word = Doc.Word(WordID);
    if (!word)
        return;
    const int dictID = word->MainDictID();
    const QString reading = word->MainRomRawText();
    word->SetMainDictID(-1);
    word->SetIsReference(true);
    word->ClearAllDefs();
    word->SetMandarin(QString());
    word->SetCantonese(QString());
    Analysis.CompleteWordData(Doc, WordID, false, false);
    // Empty ruby text, or ruby equal to the romanization apart from case, keeps the reference
    // result.
    if (word->RubyText().isEmpty() || word->RubyText().toLower() == word->MainRomText().toLower())
        return;
    // The name's reading in the source differs from the book's: the word keeps its own entry.
    word->SetMandarin(QString());
    word->SetCantonese(QString());
    word->SetMainRomRawText(reading);
    word->SetMainDictID(dictID);
    word->ClearAllDefs();
    Analysis.CompleteWordData(Doc, WordID, false, false);
}

void ApplySurnameEntries(TQVDocument& Doc, int First, int Last)
{
    const int set = Doc.MainLanguage();
    First = std::max(First, 0);
    // A negative or too large Last means the last word: with ten words, -1 gives 9; an empty
    // document gives -1 and no pass.
    Last = Last < 0 || Last >= Doc.WordCount() ? Doc.WordCount() - 1 : Last;
    for (int i = First; i <= Last; ++i) {
        const TQVWord& word = *Doc.Word(i);
        const QString main = word.MainText();
        if (main.isEmpty() || !TDictionary::GetChinWordCanBeSurname(main, set))
            continue;
        // Both neighbours are checked for null before use; a missing one fails its test.
        const TQVWord* before = Doc.Word(i - 1);
        const TQVWord* after = Doc.Word(i + 1);
        const bool afterSurnameWord =
            before && !before->EndOfPhrase() && before->MainText() == u"姓" && main.front() != u'是';
        const bool beforeTitle = !word.EndOfPhrase() && after &&
                                 TDictionary::getChinWordCanBeTitle(after->MainText(), set) &&
                                 !QStringView(kNoSurnameBeforeTitle).contains(main.front());
        if (afterSurnameWord || beforeTitle)
            (void)ChooseCapitalEntry(Doc, i);
    }
}

void ApplyProperNameEntries(TQVDocument& Doc, int First, int Last)
{
    TDictionary& dict = DictOf(Doc);
    First = std::max(First, 0);
    Last = Last < 0 || Last >= Doc.WordCount() ? Doc.WordCount() - 1 : Last;
    for (int i = Last; i >= First; --i) {
        TQVWord& word = *Doc.Word(i);
        const QString main = word.MainText();
        const QString& lead = word.LeadPunct();
        // For example "（甲）" is a list label: one character from the ten-character list, an opening
        // mark in the lead and a closing bracket in the trail.
        const bool listLabel =
            main.size() == 1 && QStringView(u"甲乙丙丁戊己庚辛壬癸").contains(main.front()) &&
            std::any_of(lead.begin(), lead.end(), IsOpeningPunct) &&
            std::any_of(word.TrailPunct().begin(), word.TrailPunct().end(), IsClosingBracket);
        // A name that ends its paragraph is not taken for a book before a verse on the next.
        const bool bookBeforeVerse = !word.EndParagraph() && Doc.Word(i + 1) && Doc.Word(i + 1)->IsVerseRef();
        const bool title = (lead.contains(u'《') || lead.contains(u'〈')) && main != u"新";
        if (!listLabel && !bookBeforeVerse && !title)
            continue;
        // A word whose current entry already has a capital reading keeps it.
        if (word.MainDictID() > 0) {
            const QString current = dict.GetCWMandRaw(word.MainDictID());
            if (!current.isEmpty() && current.front().isUpper())
                continue;
        }
        // Capitalization 4 is set only for a list label that got a new entry.
        if (ChooseCapitalEntry(Doc, i) && listLabel)
            word.SetCapitalization(4);
    }
}

} // namespace qv
