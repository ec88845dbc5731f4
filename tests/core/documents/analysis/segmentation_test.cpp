// Cutting runs of a document into dictionary words.

#include "core/documents/analysis/analysis_fixture.h"
#include "core/documents/analysis/seg_combination.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;
using Segmentation = AnalysisTest;

// A word of one character, or one already marked segmented, is passed over and left as it is.
TEST_F(Segmentation, ShortOrSegmentedWordIsPassedOver)
{
    Entry(u"我"_s, u"wo3"_s);
    auto doc = DocOf({u"我"_s, u"我我"_s});
    doc->Word(1)->SetSegmented(true);
    // SegmentWord returns the index just past the word it handled. Here 0 gives 1, and the
    // pre-marked 我我 at index 1 gives 2 without being cut into 我 + 我.
    EXPECT_EQ(SegmentWord(*doc, Context(), 0, smIgnoreAuto), 1);
    EXPECT_EQ(SegmentWord(*doc, Context(), 1, smIgnoreAuto), 2);
    EXPECT_EQ(Texts(*doc), (QStringList{u"我"_s, u"我我"_s}));
    // The single character is still marked segmented after being passed over, so later calls skip
    // it in the same way as word 1.
    EXPECT_TRUE(doc->Word(0)->Segmented());
}

TEST_F(Segmentation, BenShuIsNeverSplit)
{
    Entry(u"本"_s, u"ben3"_s);
    Entry(u"书"_s, u"shu1"_s);
    // Each of modes 1 to 4 is tried in turn; the mode is streamed into the failure message, so a
    // failure names the mode that split the pair.
    for (int mode = 1; mode <= 4; ++mode)
        EXPECT_EQ(Segment(u"本书"_s, mode), QStringList{u"本书"_s}) << mode;
    // Inside 书本书 the pair is not held together: with only single-character entries, each character
    // comes out as its own word.
    EXPECT_EQ(Segment(u"书本书"_s), (QStringList{u"书"_s, u"本"_s, u"书"_s}));
}

TEST_F(Segmentation, RunIsCutWhereNoCandidateCrosses)
{
    Entry(u"我们"_s, u"wo3 men5"_s);
    Entry(u"我"_s, u"wo3"_s);
    Entry(u"们"_s, u"men5"_s);
    Entry(u"是"_s, u"shi4"_s);
    Entry(u"学生"_s, u"xue2 sheng1"_s);
    Entry(u"学"_s, u"xue2"_s);
    // No dictionary word spans the place after 们 or the place after 是, so the run is cut there
    // into three stretches. In the first stretch the one word 我们 beats 我 + 们.
    EXPECT_EQ(Segment(u"我们是学生"_s), (QStringList{u"我们"_s, u"是"_s, u"学生"_s}));
    // Each piece takes the dictionary id of the entry it matched as its main id.
    EXPECT_EQ(fDoc->Word(0)->MainDictID(), IdOf(u"我们"_s));
    EXPECT_EQ(fDoc->Word(1)->MainDictID(), IdOf(u"是"_s));
    EXPECT_EQ(fDoc->Word(2)->MainDictID(), IdOf(u"学生"_s));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fDoc->Word(i)->Segmented());
    // Punctuation stays with the outer words.
    fDoc = DocOf({u"我们是学生"_s});
    // The punctuation sits on the single uncut word before segmenting, so the checks below show
    // where it goes once the word becomes three.
    fDoc->Word(0)->SetLeadPunct(u"“"_s);
    fDoc->Word(0)->SetTrailPunct(u"。"_s);
    // SegmentWords runs over the document's words from index 0, unlike SegmentWord above, which
    // handles one word.
    SegmentWords(*fDoc, Context(), 0, smIgnoreAuto);
    EXPECT_EQ(Texts(*fDoc), (QStringList{u"我们"_s, u"是"_s, u"学生"_s}));
    // The leading punctuation ends up on the first piece and the trailing punctuation on the last
    // piece.
    EXPECT_EQ(fDoc->Word(0)->LeadPunct(), u"“"_s);
    EXPECT_EQ(fDoc->Word(2)->TrailPunct(), u"。"_s);
}

TEST_F(Segmentation, PluralSuffixUnlessTheDictionaryHasTheWholeWord)
{
    Entry(u"朋友"_s, u"peng2 you5"_s);
    Entry(u"们"_s, u"men5"_s);
    Entry(u"朋"_s, u"peng2"_s);
    // Without an entry for the whole word, 朋友们 becomes 朋友 with a one-character suffix 们. Texts
    // shows a suffix after a "+".
    EXPECT_EQ(Segment(u"朋友们"_s), QStringList{u"朋友+们"_s});
    EXPECT_EQ(fDoc->Word(0)->MainDictID(), IdOf(u"朋友"_s));
    // SuffixLen counts suffix characters, here the one character 们.
    EXPECT_EQ(fDoc->Word(0)->SuffixLen(), 1);
    // A suffixed word after the first of its stretch gets its suffix entry (好朋 crosses 朋).
    Entry(u"好"_s, u"hao3"_s);
    // 好朋 spans the place between 好 and 朋, so 好朋友们 is one stretch. In that stretch the suffixed
    // word is the second word, not the first.
    Entry(u"好朋"_s, u"hao3 peng2"_s);
    EXPECT_EQ(Segment(u"好朋友们"_s), (QStringList{u"好"_s, u"朋友+们"_s}));
    // The suffix keeps its own dictionary id, apart from the main id of 朋友.
    EXPECT_EQ(fDoc->Word(1)->SuffixDictID(), IdOf(u"们"_s));

    Entry(u"朋友们"_s, u"peng2 you5 men5"_s);
    // Once the dictionary has 朋友们, the whole word wins over word plus suffix.
    EXPECT_EQ(Segment(u"朋友们"_s), QStringList{u"朋友们"_s});
    EXPECT_EQ(fDoc->Word(0)->MainDictID(), IdOf(u"朋友们"_s));
    // The main id is now the whole word's entry, and no suffix remains.
    EXPECT_EQ(fDoc->Word(0)->SuffixLen(), 0);
}

TEST_F(Segmentation, LongCrossingRunIsEnumeratedTwentyAtATime)
{
    Entry(u"哈"_s, u"ha1"_s);
    Entry(u"哈哈"_s, u"ha1 ha1"_s);
    // 哈哈 spans every place in a run of 25 哈, so there is no natural cut. The run must still be
    // split into stretches for enumeration.
    const QStringList words = Segment(QString(25, u'哈'));
    int covered = 0;
    bool cutAtTwenty = false;
    for (const QString& w : words) {
        covered += int(w.size());
        // The running total of characters must land exactly on 20 at some word boundary, which
        // shows a forced cut there.
        cutAtTwenty = cutAtTwenty || covered == 20;
    }
    EXPECT_EQ(covered, 25);
    EXPECT_TRUE(cutAtTwenty);
    // A hundred characters with 10,946 combinations in every stretch.
    EXPECT_EQ(Segment(QString(100, u'哈')).join(QString()), QString(100, u'哈'));
}

TEST_F(Segmentation, CutAtTwentyDropsCandidatesReachingPastIt)
{
    // Only three-character words cross every place; the cut at 20 falls inside the word at 18-20.
    Entry(u"甲乙丙"_s, u"jia3 yi3 bing3"_s);
    Entry(u"乙丙甲"_s, u"yi3 bing3 jia3"_s);
    Entry(u"丙甲乙"_s, u"bing3 jia3 yi3"_s);
    // The first stretch, 0 to 19, holds six whole words over 0 to 17. It then leaves 甲 and 乙 alone
    // at 18 and 19, because 甲乙丙 at 18 would end past the cut. The next stretch starts at 20 with
    // 丙甲乙, and the last 丙 at 23 is left alone.
    QStringList expected(6, u"甲乙丙"_s);
    expected << u"甲"_s << u"乙"_s << u"丙甲乙"_s << u"丙"_s;
    EXPECT_EQ(Segment(QString(u"甲乙丙"_s).repeated(8)), expected);
}

TEST_F(Segmentation, TiesKeepTheCombinationMetFirst)
{
    // Both readings are two known words over three characters, built with the same default
    // arguments. Only the order in which the combinations are met tells them apart.
    Entry(u"甲"_s, u"jia3"_s);
    Entry(u"甲乙"_s, u"jia3 yi3"_s);
    Entry(u"乙丙"_s, u"yi3 bing3"_s);
    Entry(u"丙"_s, u"bing3"_s);
    // 甲 + 乙丙 (candidate 1 at the first place) is met before 甲乙 + 丙.
    EXPECT_EQ(Segment(u"甲乙丙"_s), (QStringList{u"甲"_s, u"乙丙"_s}));
}

TEST_F(Segmentation, RareSingleInsideAWordLoses)
{
    // 学 gets the low segmentation frequency, so 学 + 生 carries a rare single. By the order in
    // CombIsBetter, that loses to the one word 学生.
    Entry(u"学"_s, u"xue2"_s, 1, SegFreqBelow);
    Entry(u"生"_s, u"sheng1"_s, 1, SegFreqAbove1);
    Entry(u"学生"_s, u"xue2 sheng1"_s, 900);
    EXPECT_EQ(Segment(u"学生"_s), QStringList{u"学生"_s});
}

TEST_F(Segmentation, SourceDivisionsByMode)
{
    Entry(u"一"_s, u"yi1"_s);
    Entry(u"二"_s, u"er4"_s);
    const QString ten = QString(u"一二"_s).repeated(5);
    // Mode 3 keeps a source word of 10 characters, and segments one of 11.
    EXPECT_EQ(Segment(ten, smKeepAuto, u"a000000000"_s), QStringList{ten});
    // Eleven characters with only single entries give eleven one-character pieces once the source
    // word is not kept.
    EXPECT_EQ(Segment(ten + u"一"_s, smKeepAuto, u"b0000000000"_s).size(), 11);
    // Mode 4 keeps everything, mode 2 ignores the divisions.
    EXPECT_EQ(Segment(ten + u"一"_s, smKeepStrict, u"b0000000000"_s).size(), 1);
    Entry(u"一二"_s, u"yi1 er4"_s);
    // A division string that joins the two characters keeps 一二, which also matches a dictionary
    // entry.
    EXPECT_EQ(Segment(u"一二"_s, smKeepAuto, u"11"_s), QStringList{u"一二"_s});
    // Under smIgnoreStrict the division string is ignored, and the dictionary alone gives 一二 + 一.
    EXPECT_EQ(Segment(u"一二一"_s, smIgnoreStrict, u"120"_s), (QStringList{u"一二"_s, u"一"_s}));
    // Mode 3 follows the source words first.
    EXPECT_EQ(Segment(u"一二一二一二一二一二一"_s, smKeepAuto, u"11111111111"_s).size(), 11);
}

// The order of the tests that compare two combinations.
struct TCombCase {
    const char* Name;
    void (*SetX)(TCombInfo&);
    void (*SetY)(TCombInfo&);
    bool XBetter;
};

TEST(SegCombination, TestsApplyInOrder)
{
    // In each case x wins or loses on an earlier test, while y would win on a later one, so the
    // expected results fix the order of the tests. For example, in the average-frequency case 7/3
    // ≈ 2.33 beats 9/4 = 2.25, so x wins.
    const TCombCase cases[] = {
        {"source weight before never", [](TCombInfo& x) { x.SourceWeight = 2, x.Never = 5; },
         [](TCombInfo&) {}, true},
        {"fewer rare singles before frequency score", [](TCombInfo&) {},
         [](TCombInfo& y) { y.RareSingles = 1, y.VeryOften = 10; }, true},
        {"single unknown run loses", [](TCombInfo& x) { x.WordCount = 2, x.CharCount = 5; },
         [](TCombInfo& y) { y.WordCount = 1, y.CharCount = 5; }, true},
        {"score weights compare exactly", [](TCombInfo& x) { x.VeryOften = 11, x.Rare = 15; },
         [](TCombInfo& y) { y.CharsInJoinedWords = 1; }, false},
        {"fewer words", [](TCombInfo& x) { x.WordCount = 2; }, [](TCombInfo& y) { y.WordCount = 3; }, true},
        {"lower rank score last", [](TCombInfo& x) { x.RankScore = 5; },
         [](TCombInfo& y) { y.RankScore = 6; }, true},
        {"average frequency", [](TCombInfo& x) { x.FreqSum = 7, x.PartCount = 3; },
         [](TCombInfo& y) { y.FreqSum = 9, y.PartCount = 4; }, true},
        {"all equal keeps the first", [](TCombInfo&) {}, [](TCombInfo&) {}, false},
    };
    for (const TCombCase& c : cases) {
        TCombInfo x, y;
        c.SetX(x);
        c.SetY(y);
        // CombIsBetter is strict: when all fields are equal it gives false, so the combination met
        // first is kept.
        EXPECT_EQ(CombIsBetter(x, y), c.XBetter) << c.Name;
    }
}

TEST(SegCombination, LongSumsAndPatterns)
{
    TSegPart part;
    part.Known = true;
    part.Chars = 1;
    // The rank and frequency are chosen so that twenty parts summed reach 4,000,000,000 and
    // 80,000,000,000, both past a 32-bit int.
    part.Rank = 200000000;
    part.Freq = 4000000000LL;
    TCombInfo info;
    for (int i = 0; i < 20; ++i)
        info.AddPart(part, TSegCandidate{});
    info.Finish();
    // After Finish, RankScore equals the one part's rank and FreqLow the one part's frequency,
    // even with twenty parts added.
    EXPECT_EQ(info.RankScore, 200000000);
    EXPECT_EQ(info.FreqLow, 4000000000LL);
    // Twenty parts have no pattern; two parts of 2 and 1 characters have 1 and 0 then nines.
    EXPECT_EQ(info.WordPattern, 0);
    // A fresh TCombInfo is needed because AddPart accumulates, so reusing info would mix in the
    // twenty earlier parts.
    TCombInfo two;
    part.Chars = 2;
    two.AddPart(part, TSegCandidate{});
    part.Chars = 1;
    two.AddPart(part, TSegCandidate{});
    two.Finish();
    EXPECT_EQ(two.WordPattern, 999999901);
}

} // namespace
} // namespace qv::test
