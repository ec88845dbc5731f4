// The reading of a character with several readings, chosen from the words around it within its
// phrase. A rule that fires sets both readings and links the word to the entry of that reading.

#include "core/dictionary/dictionary.h"
#include "core/documents/analysis/doc_links.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/seg_candidates.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/qv_document.h"
#include "core/romanization/char_classes.h"

namespace qv {

namespace {

// A word in its phrase, with its neighbours in the document.
struct TPlace {
    // ResolvePolyphones builds a fresh TPlace for each word it checks, so these references never
    // outlive one step of its loop.
    TQVDocument& Doc;
    TDictionary& Dict;
    int Index;
    int PhraseStart;
    int PhraseEnd;

    const TQVWord& Word() const { return *Doc.Word(Index); }
    // Neighbours are found by document index, so they can lie across a phrase boundary; only
    // AtStart and AtEnd keep a rule inside the phrase. A null neighbour reads as empty text in
    // PrevText and NextText.
    const TQVWord* Prev() const { return Doc.Word(Index - 1); }
    const TQVWord* Next() const { return Doc.Word(Index + 1); }
    bool AtStart() const { return Index == PhraseStart; }
    bool AtEnd() const { return Index == PhraseEnd; }
    QString PrevText() const { return Prev() ? Prev()->MainText() : QString(); }
    QString NextText() const { return Next() ? Next()->MainText() : QString(); }
    int CharSet() const { return Doc.MainLanguage(); }
};

bool BeginsWithOneOf(const QString& Text, QStringView Chars)
{
    return !Text.isEmpty() && Chars.contains(Text.front());
}

bool EndsWithOneOf(const QString& Text, QStringView Chars)
{
    return !Text.isEmpty() && Chars.contains(Text.back());
}

bool IsNoun(const TQVWord* Word)
{
    return Word && Word->WordLingInfo.LingFunction == lfNounPronoun;
}

// A previous word ending in 心, or being 相反 or 高兴, rules out the noun first. Otherwise any of these
// makes 地 a noun: a phrase edge; a previous word that is a noun or verb, begins with a listed
// character, or comes with punctuation on this word; 之 or 的 starting the next word; or a previous
// word starting with 的, unless the next word is 表明 or this word ends the phrase.
bool DiIsNoun(const TPlace& P)
{
    const QString prev = P.PrevText();
    if (P.Prev() && (prev.endsWith(u'心') || prev == u"相反" || prev == u"高兴"))
        return false;
    const bool punct = !P.Word().LeadPunct().isEmpty() || !P.Word().TrailPunct().isEmpty();
    return P.AtStart() || P.AtEnd() ||
           (!prev.isEmpty() && (punct || IsNoun(P.Prev()) || P.Dict.GetChinWordIsVerb(prev, P.CharSet()) ||
                                BeginsWithOneOf(prev, u"之于於各的在块干新犁这那用比某"))) ||
           BeginsWithOneOf(P.NextText(), u"之的") ||
           (!P.AtEnd() && P.NextText() != u"表明" && prev.startsWith(u'的'));
}

// Only the phrase's words before this one are scanned. The first list counts only on the word
// right before it, the second on any earlier word. So in 视/他/为 the word 视, two places back, is
// enough.
bool WeiAfter(const TPlace& P)
{
    for (int i = P.PhraseStart; i < P.Index; ++i) {
        const QString text = P.Doc.Word(i)->MainText();
        if ((i == P.Index - 1 && EndsWithOneOf(text, u"分定所更沦立算裂身淪显顯命")) ||
            EndsWithOneOf(text, u"以称稱立视視任"))
            return true;
    }
    return false;
}

// 只 is a measure word when a numeral comes right before it or the next word begins with a counted
// noun. Both neighbours are compared in their simplified form.
bool IsZhiMeasure(const TPlace& P)
{
    static const QString kCounted = QStringLiteral(
        "野兽山羊绵方舟母渡鸦翅膀角鸽鹿手指脚头鞋鸡猫狗虫苍蝇豹船蛋胆鹅耳帆蜂凤胳膊灌龟害盒猴壶蝗蝴蝶狐家肩鲸"
        "镜军舰袋"
        "框昆狼篮虎鼠笼轮麻雀蚂蚁蜜鸟盘瓶蜻蜓青蛙沙狮枪套书蹄提艇桶兔袜蚊乌虾箱熊眼睛燕鸭鹰游羽蜘蛛");
    const QString prev = P.Prev() ? P.Prev()->SimpChinese() : QString();
    const QString next = P.Next() ? P.Next()->SimpChinese() : QString();
    return (!P.AtStart() && !prev.isEmpty() && IsNumeralText(prev)) ||
           (!P.AtEnd() && BeginsWithOneOf(next, kCounted));
}

// The Mandarin and Cantonese readings a rule gives the word; empty when none fires.
std::pair<QString, QString> OtherReading(const TPlace& P)
{
    const TQVWord& w = P.Word();
    const QString main = w.MainText();
    const QString prev = P.PrevText();
    const QString next = P.NextText();
    if (main == u"得" &&
        ((!P.AtStart() && EndsWithOneOf(prev, u"必所的")) ||
         (!P.AtEnd() && (IsNoun(P.Next()) || BeginsWithOneOf(next, u"人生的福力安平恩救永生王益自荣榮鼓")))))
        return {QStringLiteral("de2"), QStringLiteral("dak1")};
    if (main == u"差" && ((!P.AtStart() && EndsWithOneOf(prev, u"帝稣穌华華")) ||
                          (!P.AtEnd() && BeginsWithOneOf(next, u"我你他她使"))))
        return {QStringLiteral("chai1"), QStringLiteral("chaai1")};
    if ((main == u"处" || main == u"處") && !P.AtStart() && prev == u"所")
        return {QStringLiteral("chu3"), QStringLiteral("chyu5")};
    if (main == u"哪" && !P.AtStart() && prev == u"看")
        return {QStringLiteral("na5"), QStringLiteral("na1")};
    // 过 gets guo4 at the start of its phrase, or when the previous word can't take a verb suffix.
    // After a word that can take one, no rule fires.
    if ((main == u"过" || main == u"過") &&
        !(!P.AtStart() && (P.Index == 0 || P.Dict.GetChinWordCanVerbSuffix(prev, P.CharSet()))))
        return {QStringLiteral("guo4"), QStringLiteral("gwo3")};
    if ((main == u"为" || main == u"為") && WeiAfter(P))
        return {QStringLiteral("wei2"), QStringLiteral("wai4")};
    return {};
}

} // namespace

// There are two passes. Every word in the range is cleared and given its noun flag before any rule
// runs, because the rules read the noun flag of the next word, which the second pass has not
// reached yet.
void TQVWordAnalysis::ResolvePolyphones(TQVDocument& Doc, int FirstID, int LastID)
{
    TDictionary& dict = DictOf(Doc);
    const int first = std::max(FirstID, 0);
    // A negative LastID, or one past the end, means the last word: LastID -1 in a 50-word document
    // gives 49.
    const int last = LastID < 0 || LastID >= Doc.WordCount() ? Doc.WordCount() - 1 : LastID;
    const bool simplified = Doc.MainLanguage() != 2;
    for (int i = first; i <= last; ++i) {
        TQVWord& word = *Doc.Word(i);
        word.WordLingInfo.Clear();
        if (dict.GetChinWordIDIsNoun(FirstDictEntry(dict, word.MainTextAsPChar(), simplified)))
            word.WordLingInfo.LingFunction = lfNounPronoun;
    }
    // The phrase around each word: its end is found once per phrase, not once per word.
    int phraseStart = first;
    // Starting one before `first` makes the first word search for its phrase end. The search stops
    // at `last`, so a phrase is cut at the range end. With words 0 to 5 and a phrase ending at 2,
    // words 0 to 2 share end 2 and words 3 to 5 end at 5.
    int phraseEnd = first - 1;
    for (int i = first; i <= last; ++i) {
        if (i > phraseEnd) {
            phraseEnd = i;
            while (phraseEnd < last && !Doc.Word(phraseEnd)->EndOfPhrase())
                ++phraseEnd;
        }
        // phraseStart begins at `first`, so the first word of the range is always AtStart, even
        // when its phrase began earlier.
        if (i > 0 && Doc.Word(i - 1)->EndOfPhrase())
            phraseStart = i;
        TQVWord& word = *Doc.Word(i);
        // A content-locked word keeps what the user gave it.
        if (word.ContentLocked())
            continue;
        const TPlace place{Doc, dict, i, phraseStart, phraseEnd};
        // A 只 with no traditional text tries only the measure-word rule; when that fails, nothing
        // fires, because OtherReading is skipped for it.
        const bool onlyZhi = word.SimpChinese() == u"只" && word.TradChinese().isEmpty();
        std::pair<QString, QString> reading;
        TLingFunction function = lfNone;
        if (word.MainText() == u"地" && DiIsNoun(place)) {
            reading = {QStringLiteral("di4"), QStringLiteral("dei6")};
            function = lfNounPronoun;
        } else if (onlyZhi && IsZhiMeasure(place)) {
            reading = {QStringLiteral("zhi1"), QStringLiteral("ji2")};
            function = lfMeasureWord;
        } else if (!onlyZhi) {
            reading = OtherReading(place);
        }
        if (reading.first.isEmpty())
            continue;
        if (function != lfNone)
            word.WordLingInfo = TLingInfo{function, true};
        word.SetMandarin(reading.first);
        word.SetCantonese(reading.second);
        CompleteWordData(Doc, i, false, true);
    }
}

// A word without a main entry is looked up first. Each occurrence of a valid entry raises its
// frequency once, so a word used three times gains three.
void TQVWordAnalysis::IncreaseWordFrequencies(TQVDocument& Doc)
{
    TDictionary& dict = DictOf(Doc);
    for (int i = 0; i < Doc.WordCount(); ++i) {
        if (Doc.Word(i)->MainDictID() < 0)
            (void)FindDictIDs(Doc, i, true);
        if (dict.GetChinWordIsValid(Doc.Word(i)->MainDictID()))
            dict.IncreaseWordFreq(Doc.Word(i)->MainDictID());
    }
}

void TQVWordAnalysis::RebuildDistinctWords(TQVDocument& Doc)
{
    (void)RefreshDistinctWords(Doc);
}

// These members forward to the free functions of the same name. The qv:: qualifier is needed
// because an unqualified call would find the member itself and recurse.
void TQVWordAnalysis::ResolveLinks(TQVDocument& Doc, bool Force)
{
    qv::ResolveLinks(Doc, Force);
}

bool TQVWordAnalysis::ComputeLinkRanges(TQVDocument& Doc, const std::vector<TQVLineData>& Lines,
                                        bool IncludeUnresolved)
{
    return qv::ComputeLinkRanges(Doc, Lines, IncludeUnresolved);
}

int TQVWordAnalysis::CalcInitialCapitals(TQVDocument& Doc, int FirstID, int LastID)
{
    return qv::CalcInitialCapitals(Doc, FirstID, LastID);
}

void TQVWordAnalysis::CalcFootnoteStarts(TQVDocument& Doc, int FirstID, int LastID)
{
    qv::CalcFootnoteStarts(Doc, FirstID, LastID);
}

void TQVWordAnalysis::RefreshKnownWords(TQVDocument& Doc, int FirstID, int LastID)
{
    qv::RefreshKnownWords(Doc, FirstID, LastID);
}

void TQVWordAnalysis::RefreshCharNums(TQVDocument& Doc, int FirstID, int LastID)
{
    qv::RefreshCharNums(Doc, FirstID, LastID);
}

} // namespace qv
