// The cut of a text into document words. Every character gets a record: whether it starts a word
// or a paragraph, the tabs and spaces that stood before it, and whether it is lead punctuation,
// main text or trailing punctuation. The words are built from the records, then numbered pairs
// such as "1,2." and verse references such as "3:16-18" are joined.

#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/seg_candidates.h"
#include "core/documents/import/import_chars.h"
#include "core/documents/import/text_import.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"

#include <algorithm>

namespace qv {

namespace {

using namespace Qt::StringLiterals;

constexpr QChar kCR = u'\r';
constexpr QChar kVT = u'\v';

// A word being built, before it goes into the document.
struct TNewWord {
    QString Lead;
    QString Main;
    QString Trail;
    QString Divs;
    int Tabs = 0;
    bool Segmented = true;
    bool LineBreak = false;
    bool EndPar = false;
    bool Reference = false;
    bool SegChecked = false; // the divisions make the main text one source word
    bool Deleted = false;
};

// The kept characters of a text and their records.
struct TCutText {
    QString Text;
    TCharRecords Records;
    std::vector<bool> ForcedMain; // made main text by an exception (numbers, addresses)
};

bool IsNumberIn(QStringView Main, int Low, int High)
{
    const int value = ReadNumber(Main);
    return value >= Low && value <= High;
}

// Tabs, paragraph ends, line breaks and spaces become marks in the records of the characters that
// follow them; the characters themselves are dropped (a blank line's second carriage return stays
// as an empty paragraph).
TCutText Compact(const QString& Source, int SegMode)
{
    const bool keepDivisions = SegMode == smKeepAuto || SegMode == smKeepStrict;
    TCutText cut;
    cut.Text.reserve(Source.size());
    cut.Records.reserve(std::size_t(Source.size()));
    int tabs = 0;
    bool par = false, division = false, word = false, chinese = false;
    QChar previous;
    for (qsizetype i = 0; i < Source.size(); ++i) {
        QChar ch = Source[i];
        if (ch == u'\n') {
            if (previous == kCR)
                continue; // CR LF is one paragraph end
            ch = kVT;
        }
        if (ch == u'\t') {
            tabs = std::min(tabs + 1, kMaxWordTabs);
            word = true;
            chinese = false;
        } else if (ch == kCR) {
            if (previous == kCR) {
                cut.Text += kCR;
                TCharRecord record;
                record.StartsNewPar = record.StartsNewWord = true;
                cut.Records.push_back(record);
            }
            par = word = true;
            chinese = false;
        } else if (ch == kVT && !cut.Text.isEmpty()) {
            cut.Records.back().InsertLFAfter = true;
            word = true;
            chinese = false;
        } else {
            if (IsCJKChar(ch))
                chinese = true;
            if (IsSpaceChar(ch) || ch.category() == QChar::Other_Control) {
                if (!keepDivisions && chinese) {
                    division = true;
                } else {
                    word = true;
                    chinese = false;
                }
            } else {
                TCharRecord record;
                if (par) {
                    record.StartsNewPar = record.StartsNewWord = true;
                } else if (tabs > 0) {
                    record.TabsBefore = tabs;
                    record.StartsNewWord = true;
                } else if (division) {
                    record.WordDivBefore = true;
                } else if (word) {
                    record.StartsNewWord = true;
                }
                tabs = 0;
                par = division = word = false;
                cut.Text += ch;
                cut.Records.push_back(record);
            }
        }
        previous = ch;
    }
    cut.ForcedMain.assign(cut.Records.size(), false);
    return cut;
}

// Numbers such as 3.14 and 1/2, names such as O·Brien, and web addresses stay main text.
void MarkMainExceptions(TCutText& Cut)
{
    const QString& text = Cut.Text;
    const qsizetype n = text.size();
    if (n <= 1)
        return;
    auto between = [&](qsizetype i, auto test) {
        return i > 0 && i + 1 < n && test(text[i - 1]) && test(text[i + 1]);
    };
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const QChar ch = text[i];
        if ((ch == u'/' || ch == QChar(0xFF0F)) && between(i, IsDigitChar))
            Cut.ForcedMain[std::size_t(i)] = true;
        else if ((ch == u'.' || ch == QChar(0xFF0E)) && between(i, IsAsciiAlnum))
            Cut.ForcedMain[std::size_t(i)] = true;
        else if ((ch == QChar(0x00B7) || ch == QChar(0x2032)) && between(i, IsAsciiLetter))
            Cut.ForcedMain[std::size_t(i)] = true;
    }
    for (qsizetype at = text.indexOf(u"www."_s); at >= 0; at = text.indexOf(u"www."_s, at + 1)) {
        for (qsizetype i = at + 1; i < n; ++i) {
            const QChar ch = text[i];
            if (IsAsciiAlnum(ch))
                continue;
            if (!QStringView(u"./:-_").contains(ch))
                break;
            if (between(i, IsAsciiAlnum))
                Cut.ForcedMain[std::size_t(i)] = true;
        }
    }
    for (qsizetype at = text.indexOf(u"http://"_s); at >= 0; at = text.indexOf(u"http://"_s, at + 1)) {
        for (qsizetype i = at + 4; i <= at + 6; ++i) {
            if (i + 1 < n)
                Cut.ForcedMain[std::size_t(i)] = true;
        }
    }
}

// Lead punctuation, main text or trailing punctuation, and where words start.
void Classify(TCutText& Cut)
{
    const QString& text = Cut.Text;
    TCharRecords& records = Cut.Records;
    int state = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        TCharRecord& record = records[std::size_t(i)];
        if (record.StartsNewWord && !IsClosingPunct(ch))
            state = 1;
        if (ch == kCR) {
            state = 3;
            record.TextType = 0;
        } else if (Cut.ForcedMain[std::size_t(i)]) {
            if (state == 3)
                record.StartsNewWord = true;
            record.TextType = state = 2;
        } else if (IsOpeningPunct(ch)) {
            if (state != 1)
                record.StartsNewWord = true;
            record.TextType = state = 1;
        } else if (IsClosingPunct(ch)) {
            record.TextType = state = 3;
        } else if (IsPunctuationChar(ch) || (!IsCJKChar(ch) && !IsLetterOrDigit(ch))) {
            if (state != 1)
                state = 3;
            record.TextType = state;
        } else {
            record.TextType = 2;
            if (state == 3) {
                record.StartsNewWord = true;
            } else if (i > 0 && records[std::size_t(i - 1)].TextType == 2 && text[i - 1] != u'.') {
                const QChar before = text[i - 1];
                if (IsCJKChar(ch) != IsCJKChar(before) || IsLetterOrDigit(ch) != IsLetterOrDigit(before))
                    record.StartsNewWord = true;
            }
            state = 2;
        }
    }
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if ((text[i] == QChar(0x02B9) || text[i] == QChar(0x00B7)) && IsAsciiLetter(text[i - 1]) &&
            IsAsciiLetter(text[i + 1]))
            records[std::size_t(i + 1)].StartsNewWord = false;
    }
    // Lead punctuation before main text and main text before trailing punctuation stay one word,
    // unless a paragraph, tabs or a line break stand between them.
    for (std::size_t i = 1; i < records.size(); ++i) {
        TCharRecord& record = records[i];
        if (record.StartsNewWord && record.TextType > records[i - 1].TextType && !record.StartsNewPar &&
            record.TabsBefore == 0 && !record.InsertLFAfter && !records[i - 1].InsertLFAfter)
            record.StartsNewWord = false;
    }
}

std::vector<TNewWord> BuildWords(const TCutText& Cut, int SegMode)
{
    const QString& text = Cut.Text;
    const TCharRecords& records = Cut.Records;
    std::vector<TNewWord> words;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const TCharRecord& record = records[std::size_t(i)];
        const bool tooLong =
            record.TextType == 2 && !words.empty() && words.back().Main.size() >= kMaxImportWordLen;
        if (i == 0 || record.StartsNewWord || record.StartsNewPar || ch == kCR || tooLong) {
            words.emplace_back();
            words.back().Tabs = record.TabsBefore;
        }
        TNewWord& word = words.back();
        if (record.TextType == 1) {
            word.Lead += ch;
        } else if (record.TextType == 2) {
            word.Divs += !word.Main.isEmpty() && !record.WordDivBefore ? u'0' : u'1';
            word.Main += ch;
            if (IsCJKChar(ch))
                word.Segmented = SegMode == smKeepStrict;
        } else if (record.TextType == 3) {
            word.Trail += ch;
        }
        word.LineBreak = record.InsertLFAfter;
        word.EndPar = i + 1 == text.size() || records[std::size_t(i + 1)].StartsNewPar || ch == kCR;
    }
    // A division character gives the length of the source word that starts there.
    for (TNewWord& word : words) {
        int zeros = 0;
        for (qsizetype i = word.Divs.size() - 1; i >= 0; --i) {
            if (word.Divs[i] == u'0') {
                ++zeros;
            } else {
                word.Divs[i] = QChar(char16_t(u'1' + zeros));
                zeros = 0;
            }
        }
        word.SegChecked = !word.Divs.isEmpty() && word.Divs.front().unicode() == u'0' + word.Main.size();
    }
    return words;
}

// At a paragraph start, "1," followed by "2." becomes the one word "1,2" with ".".
std::vector<TNewWord> JoinNumberedPairs(std::vector<TNewWord> Words)
{
    std::vector<TNewWord> joined;
    joined.reserve(Words.size());
    for (TNewWord& next : Words) {
        if (!joined.empty()) {
            TNewWord& word = joined.back();
            const bool atParStart = joined.size() == 1 || joined[joined.size() - 2].EndPar;
            if (atParStart && (word.Trail == u"," || word.Trail == u"，") && IsNumberIn(word.Main, 1, 99) &&
                IsNumberIn(next.Main, 1, 99) && next.Trail == u"." && next.Lead.isEmpty()) {
                word.Main += word.Trail + next.Main;
                word.Trail = next.Trail;
                word.EndPar = next.EndPar;
                word.LineBreak = next.LineBreak;
                continue;
            }
        }
        joined.push_back(std::move(next));
    }
    return joined;
}

// The word before a new word in the references pass: another new word or the document's last.
struct TWordView {
    QString Main;
    QString Trail;
    bool Chinese = false;
    bool Break = false; // ends a paragraph, has a line break or an invisible stop
};

TWordView ViewOf(const TNewWord& Word)
{
    return {Word.Main, Word.Trail.trimmed(), HasCJKChars(Word.Main), Word.EndPar || Word.LineBreak};
}

TWordView ViewOf(const TQVWord& Word)
{
    return {Word.MainText(), Word.TrailPunct().trimmed(), Word.IsChinese(),
            Word.EndParagraph() || Word.InsertLF() || Word.InsertStop()};
}

// Verse references such as "3:16-18" and "12-15" after a book name become one reference word.
void JoinReferences(std::vector<TNewWord>& Words, const TQVWord* DocWordBefore, int FirstNewIndex)
{
    int end = -1;
    const int lowest = std::max(0, 1 - FirstNewIndex); // never below the document's word 1
    for (int w = int(Words.size()) - 1; w >= lowest; --w) {
        TNewWord& word = Words[std::size_t(w)];
        if (!IsNumberIn(word.Main, 0, 200) || HasCJKChars(word.Main) || !word.Lead.isEmpty()) {
            end = -1;
            continue;
        }
        if (end < 0 || word.EndPar || word.LineBreak) {
            end = w;
            continue;
        }
        const TWordView before = w > 0 ? ViewOf(Words[std::size_t(w - 1)]) : ViewOf(*DocWordBefore);
        const QString trail = word.Trail.trimmed();
        bool join = (trail == u":" && before.Trail != u"-") ||
                    (IsNumberIn(before.Main, 0, 200) && before.Trail == u";");
        if (!join)
            join = before.Trail != u":" && (trail == u"-" || trail == u",") && w < end &&
                   IsNumeralText(Words[std::size_t(w + 1)].Main.trimmed());
        if (!join)
            join = before.Chinese || before.Break;
        if (!join) {
            if (trail != u":" && trail != u"," && trail != u"-")
                end = w;
            continue;
        }
        word.Main += trail;
        for (int i = w + 1; i < end; ++i)
            word.Main += Words[std::size_t(i)].Main + Words[std::size_t(i)].Trail;
        const TNewWord& last = Words[std::size_t(end)];
        word.Main += last.Main;
        word.Trail = last.Trail;
        word.EndPar = last.EndPar;
        word.LineBreak = last.LineBreak;
        word.Reference = true;
        for (int i = w + 1; i <= end; ++i)
            Words[std::size_t(i)].Deleted = true;
        end = -1;
    }
}

} // namespace

void TextToWords(TQVDocument& Doc, const QString& Text, int SegMode)
{
    TCutText cut = Compact(Text, SegMode);
    if (cut.Text.isEmpty())
        return;
    MarkMainExceptions(cut);
    Classify(cut);
    std::vector<TNewWord> words = JoinNumberedPairs(BuildWords(cut, SegMode));
    const int first = Doc.WordCount();
    JoinReferences(words, Doc.Word(first - 1), first);
    Doc.Words().Reserve(first + int(words.size()));
    for (const TNewWord& built : words) {
        if (built.Deleted)
            continue;
        TQVWord& word = *Doc.Words().AddNew();
        word.SetLeadPunct(built.Lead);
        word.SetMainText(built.Main);
        word.SetTrailPunct(built.Trail);
        word.SetWordDivs(built.Divs);
        word.SetSegmentChecked(built.SegChecked);
        word.SetSegmented(built.Segmented);
        word.SetInsertTabs(built.Tabs);
        word.SetInsertLF(built.LineBreak);
        word.SetEndParagraph(built.EndPar);
        word.SetIsReference(built.Reference);
    }
}

} // namespace qv
