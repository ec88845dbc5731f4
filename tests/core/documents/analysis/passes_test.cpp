// Whole-document passes: initial capitals, distinct words, links and their ranges, sound coverage,
// polyphones.

#include "core/documents/analysis/analysis_fixture.h"
#include "core/documents/analysis/doc_links.h"
#include "core/documents/analysis/doc_passes.h"
#include "core/documents/analysis/mandarin_sounds.h"
#include "core/documents/analysis/word_analysis.h"

#include <tuple>

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;
using Passes = AnalysisTest;

QList<bool> Caps(TQVDocument& doc)
{
    // The pass runs before the flags are read, so each call reflects the current punctuation.
    CalcInitialCapitals(doc);
    QList<bool> caps;
    for (int i = 0; i < doc.WordCount(); ++i)
        caps << doc.Word(i)->InitCaps();
    return caps;
}

TEST_F(Passes, InitialCapitalsFollowSentences)
{
    auto doc = DocOf({u"www.a.com"_s, u"甲"_s, u"乙"_s});
    doc->Word(1)->SetTrailPunct(u"。》"_s);
    EXPECT_EQ(Caps(*doc), (QList<bool>{false, false, false})); // www. never; 。》 is no sentence end
    doc->Word(1)->SetTrailPunct(u"。”"_s);
    // "。”" ends a sentence, so 乙 starts one. 甲 gets no capital because it follows a word rather
    // than a sentence end.
    EXPECT_EQ(Caps(*doc), (QList<bool>{false, false, true}));
    // A verse number at a sentence start inside a paragraph keeps the next word at the start.
    doc = DocOf({u"甲"_s, u"12"_s, u"乙"_s});
    doc->Word(0)->SetTrailPunct(u"。"_s);
    // 12 after "。" is taken as a verse number: it gets no capital, and 乙 is still treated as the
    // sentence start.
    EXPECT_EQ(Caps(*doc), (QList<bool>{true, false, true}));
}

TEST_F(Passes, WordsWhoseOutputFlagsChangeAreMeasuredAgain)
{
    auto doc = DocOf({u"你好"_s, u"中国"_s});
    doc->Word(0)->SetTrailPunct(u"。"_s);
    CalcInitialCapitals(*doc);
    for (int i = 0; i < doc->WordCount(); ++i)
        doc->Word(i)->ClearRecalcFlag();
    doc->Word(0)->SetTrailPunct(QString()); // the second word no longer starts a sentence
    doc->Word(0)->ClearRecalcFlag();
    CalcInitialCapitals(*doc);
    EXPECT_FALSE(doc->Word(0)->NeedsRecalc());
    EXPECT_FALSE(doc->Word(1)->InitCaps());
    // Only the word whose capital changed is marked to be measured again. Word 0's own flag was
    // cleared after its edit and stays clear.
    EXPECT_TRUE(doc->Word(1)->NeedsRecalc());
}

TEST_F(Passes, IdenticalWordsShareDistinctCounts)
{
    auto doc = DocOf({u"甲"_s, u"乙"_s, u"甲"_s, u"甲"_s});
    // The list has one entry per distinct text, and the words of the same text share one distinct
    // ID and count.
    const QStringList list = RefreshDistinctWords(*doc);
    EXPECT_EQ(list.size(), 2);
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(doc->Word(i)->MainDistinctFreq(), 3);
        EXPECT_EQ(doc->Word(i)->MainDistinctID(), doc->Word(0)->MainDistinctID());
    }
    EXPECT_EQ(doc->Word(1)->MainDistinctFreq(), 1);
    RefreshCharNums(*doc);
    // The character number is 1-based: three one-character words come before word 3, so it is 4.
    EXPECT_EQ(doc->Word(3)->CharNumber(), 4);
}

TEST_F(Passes, KnownWordsAndFrequencies)
{
    Entry(u"学生"_s, u"xue2 sheng1"_s);
    Entry(u"们"_s, u"men5"_s);
    TQVDocEnvironment env = Environment(nullptr);
    env.Dictionary = &fDict;
    (void)Context();
    TQVDocument doc(u"Doc"_s, env);
    doc.SetMainRomanization(2);
    doc.SetOutputRomanization(2);
    for (const QString& w : {u"学生们"_s, u"学生"_s, u"好"_s})
        AddWord(doc, w);
    // A suffix length of 1 splits 学生们 into the main part 学生 and the suffix 们.
    doc.Word(0)->SetSuffixLen(1);
    fDict.SetMandIsKnown(u"学生"_s, QString(), true);
    RefreshKnownWords(doc);
    // Word 0 counts as known through its main part 学生. It has NextWordKnown because word 1 is 学生
    // too. Word 1 does not, because 好 is not known.
    EXPECT_TRUE(doc.Word(0)->IsKnown());
    EXPECT_TRUE(doc.Word(0)->NextWordKnown());
    EXPECT_FALSE(doc.Word(1)->NextWordKnown());
    QMap<QString, int> counts;
    AddWordsToFreqStringList(doc, counts);
    // 学生 is counted once as word 0's main part and once as word 1. 们 comes only from the suffix.
    EXPECT_EQ(counts.value(u"学生"_s), 2);
    EXPECT_EQ(counts.value(u"们"_s), 1);
    TQVWordAnalysis analysis(&fPatterns);
    const int id = IdOf(u"学生"_s);
    const int before = fDict.GetCWFreq(id);
    analysis.IncreaseWordFrequencies(doc);
    // Two occurrences of 学生 add 2 to its dictionary frequency.
    EXPECT_EQ(fDict.GetCWFreq(id), before + 2);
    // 好 has no entry, so it keeps the no-match ID -2.
    EXPECT_EQ(doc.Word(2)->MainDictID(), -2);
}

TEST_F(Passes, NamedLinksStayInTheirArticle)
{
    auto doc = DocOf({u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, u"戊"_s, u"己"_s});
    doc->Word(1)->EditNamedRange().Name = u"n1"_s;
    doc->Word(2)->EditNamedRange().Name = u"Article2"_s;
    // "N1" finds the name "n1", so names are compared without case.
    doc->Word(3)->EditNamedRange().Destination = u"N1"_s;
    doc->Word(4)->EditNamedRange().Name = u"n1"_s;
    doc->Word(5)->EditNamedRange().Destination = u"-"_s;
    // The range named "Article2" starts a second article at word 2. The link at word 3 in that
    // article resolves to the n1 at word 4, not the one at word 1.
    ResolveLinks(*doc, true);
    EXPECT_EQ(doc->Word(4)->NamedRange()._ArticleID, 2);
    EXPECT_EQ(doc->Word(3)->NamedRange()._LinkWordID, 4);
    EXPECT_TRUE(doc->Word(4)->NamedRange()._ReceivesLink);
    EXPECT_FALSE(doc->Word(1)->NamedRange()._ReceivesLink);
    // The destination "-" resolves to no word.
    EXPECT_EQ(doc->Word(5)->NamedRange()._LinkWordID, -1);
    EXPECT_FALSE(doc->LinksHaveChanged());
}

TEST_F(Passes, VerseReferencesLinkEachOther)
{
    auto doc = DocOf({u"约翰"_s, u"3:16"_s, u"说"_s, u"参考"_s, u"3:16"_s});
    doc->Word(1)->SetIsReference(true);
    // The named range "References" starts the reference section, so the 3:16 at word 4 is the
    // reference side and word 1 is the main text.
    doc->Word(3)->EditNamedRange().Name = u"References"_s;
    doc->Word(4)->SetIsReference(true);
    ResolveLinks(*doc, true);
    const TDocRange& main = doc->Word(1)->NamedRange();
    const TDocRange& ref = doc->Word(4)->NamedRange();
    // Both sides link to each other. The main text reaches back one word, and the reference
    // reaches a whole paragraph both ways.
    EXPECT_EQ(main._LinkWordID, 4);
    EXPECT_EQ(main.StartBack, druWord);
    EXPECT_EQ(ref._LinkWordID, 1);
    EXPECT_EQ(ref.StartBack, druParagraph);
    EXPECT_EQ(ref.EndForward, druParagraph);
}

// Ten words on three lines: 0-3 and 4-6 make the first paragraph, 7-9 the second.
TEST_F(Passes, LinkRangesReachByWordLineAndParagraph)
{
    struct TLinkSpec {
        int Word;
        TDocRangeUnit Back, Forward;
        bool Resolved = true;
    };
    struct TCase {
        const char* Name;
        std::vector<TLinkSpec> Links;
        std::vector<std::pair<int, TDocRangeUnit>> Forward; // further words' own EndForward
        std::vector<std::pair<int, TDocRangeUnit>> Back;    // further words' own StartBack
        bool IncludeUnresolved;
        // Parents holds each word's _ParentWordID after the pass: -1 for none, otherwise the link
        // word whose range covers it, and a link word is its own parent.
        std::vector<int> Parents;
    };
    const TCase cases[] = {
        {"word forward: over the words with EndForward and the first without",
         {{1, druNone, druWord}},
         {{2, druWord}},
         {},
         false,
         {-1, 1, 1, 1, -1, -1, -1, -1, -1, -1}},
        {"line forward", {{1, druNone, druLine}}, {}, {}, false, {-1, 1, 1, 1, -1, -1, -1, -1, -1, -1}},
        {"paragraph forward, across a line end",
         {{1, druNone, druParagraph}},
         {},
         {},
         false,
         {-1, 1, 1, 1, 1, 1, 1, -1, -1, -1}},
        {"word back",
         {{5, druWord, druNone}},
         {},
         {{4, druWord}},
         false,
         {-1, -1, -1, 5, 5, 5, -1, -1, -1, -1}},
        {"line back", {{5, druLine, druNone}}, {}, {}, false, {-1, -1, -1, -1, 5, 5, -1, -1, -1, -1}},
        {"paragraph back stops at the paragraph's start",
         {{8, druParagraph, druNone}},
         {},
         {},
         false,
         {-1, -1, -1, -1, -1, -1, -1, 8, 8, -1}},
        {"the forward sweep's parents stay",
         {{1, druNone, druLine}, {5, druParagraph, druNone}},
         {},
         {},
         false,
         {-1, 1, 1, 1, 5, 5, -1, -1, -1, -1}},
        {"a link reached by another range is its own parent",
         {{1, druNone, druParagraph}, {3, druNone, druNone}},
         {},
         {},
         false,
         {-1, 1, 1, 3, -1, -1, -1, -1, -1, -1}},
        {"unresolved destinations are no links",
         {{2, druNone, druWord, false}},
         {},
         {},
         false,
         std::vector<int>(10, -1)},
        {"unresolved destinations counted",
         {{2, druNone, druWord, false}},
         {},
         {},
         true,
         {-1, -1, 2, 2, -1, -1, -1, -1, -1, -1}},
    };
    for (const TCase& c : cases) {
        auto doc =
            DocOf({u"零"_s, u"一"_s, u"二"_s, u"三"_s, u"四"_s, u"五"_s, u"六"_s, u"七"_s, u"八"_s, u"九"_s});
        doc->Word(6)->SetEndParagraph(true);
        doc->Word(9)->SetEndParagraph(true);
        // Every case expects word 0 at -1, which shows the pass resets parents left from before.
        doc->Word(0)->EditNamedRange()._ParentWordID = 7; // stale
        for (const TLinkSpec& link : c.Links) {
            TDocRange& range = doc->Word(link.Word)->EditNamedRange();
            range.Destination = u"x"_s;
            // Resolved links point at word 9. Unresolved ones keep -1 and count only when
            // IncludeUnresolved is set.
            range._LinkWordID = link.Resolved ? 9 : -1;
            range.StartBack = link.Back;
            range.EndForward = link.Forward;
        }
        for (const auto& [word, unit] : c.Forward)
            doc->Word(word)->EditNamedRange().EndForward = unit;
        for (const auto& [word, unit] : c.Back)
            doc->Word(word)->EditNamedRange().StartBack = unit;
        // The three lines are 0-3, 4-6 and 7-9. With the paragraph ends at words 6 and 9, the
        // first paragraph covers two lines.
        std::vector<TQVLineData> lines(3);
        for (const auto& [line, from, to] : {std::tuple{0, 0, 3}, {1, 4, 6}, {2, 7, 9}}) {
            lines[std::size_t(line)].StartWordID = from;
            lines[std::size_t(line)].EndWordID = to;
        }
        const bool any = ComputeLinkRanges(*doc, lines, c.IncludeUnresolved);
        std::vector<int> parents;
        for (int i = 0; i < doc->WordCount(); ++i)
            parents.push_back(doc->Word(i)->NamedRange()._ParentWordID);
        EXPECT_EQ(parents, c.Parents) << c.Name;
        // The return value is true exactly when some word got a parent.
        EXPECT_EQ(any, c.Parents != std::vector<int>(10, -1)) << c.Name;
    }
}

TEST(ReferenceKeys, RunsAndLists)
{
    // Three or more verses in a row collapse to a range, while two in a row stay a comma list.
    EXPECT_EQ(ExpandReferenceKeys(u"3:16,17,18"_s), QStringList{u"3:16-18"_s});
    // Full-width colon and comma are read like the ASCII ones, the final "。" is dropped, and
    // verses that are not in a row become separate keys.
    EXPECT_EQ(ExpandReferenceKeys(u"3：16，20。"_s), (QStringList{u"3:16"_s, u"3:20"_s}));
    EXPECT_EQ(ExpandReferenceKeys(u"3:16,17"_s), QStringList{u"3:16,17"_s});
    // Spaces around the colon and the dash are removed.
    EXPECT_EQ(ExpandReferenceKeys(u"5 : 1 - 3"_s), QStringList{u"5:1-3"_s});
    // A digit run of any length is read without overflow.
    EXPECT_EQ(ExpandReferenceKeys(u"1:"_s + QString(40, u'9') + u",1"_s).size(), 2);
}

TEST_F(Passes, SoundCoverage)
{
    auto doc = DocOf({u"甲"_s, u"你好"_s, u"乙"_s});
    doc->SetMainRomanization(2);
    doc->Word(1)->SetMandarin(u"ni3 hao3"_s);
    const TMandarinSoundReport report = AnalyseMandarinSounds(*doc);
    EXPECT_EQ(report.Coverage, 5);
    // Only word 1 has a reading, so it is both the first and the last word covered.
    EXPECT_EQ(report.FirstWord, 1);
    EXPECT_EQ(report.LastWord, 1);
    ASSERT_EQ(report.Lines.size(), 4);
    // Each report line gives the found count over the total count, then lists the sounds that are
    // missing.
    EXPECT_TRUE(report.Lines[0].startsWith(u"28/33 components missing: b; p; m; f; d; t; l;"_s))
        << report.Lines[0].toStdString();
    EXPECT_TRUE(report.Lines[1].startsWith(u"19/21 initials missing: "_s));
    EXPECT_TRUE(report.Lines[2].startsWith(u"35/37 finals missing: a; o; e; -i;"_s));
    EXPECT_TRUE(report.Lines[3].startsWith(u"404/406 syllables missing: "_s));
}

TEST_F(Passes, PolyphonesByNeighbours)
{
    Entry(u"地"_s, u"de5"_s);
    Entry(u"地"_s, u"di4"_s);
    Entry(u"三"_s, u"san1"_s);
    Entry(u"只"_s, u"zhi3"_s);
    Entry(u"只"_s, u"zhi1"_s);
    Entry(u"猫"_s, u"mao1"_s);
    TQVDocEnvironment env = Environment(nullptr);
    env.Dictionary = &fDict;
    (void)Context();
    TQVDocument doc(u"Doc"_s, env);
    doc.SetMainRomanization(2);
    for (const QString& w : {u"地"_s, u"三"_s, u"只"_s, u"猫"_s})
        AddWord(doc, w);
    doc.Word(3)->SetTrailPunct(u"。"_s);
    TQVWordAnalysis analysis(&fPatterns);
    // 地 and 只 each have two entries, and the choice between them depends on the neighbouring
    // words.
    analysis.ResolvePolyphones(doc, 0, -1);
    // At the phrase start, 地 takes di4 and not de5.
    EXPECT_EQ(doc.Word(0)->Mandarin(), u"di4"_s); // at the phrase start
    // IdOf returns the first entry, de5. di4 was added right after it, so its ID is one higher.
    EXPECT_EQ(doc.Word(0)->MainDictID(), IdOf(u"地"_s) + 1);
    // After the numeral 三, 只 is read as the measure word zhi1, and its linguistic function is set
    // to match.
    EXPECT_EQ(doc.Word(2)->Mandarin(), u"zhi1"_s);
    EXPECT_EQ(doc.Word(2)->WordLingInfo.LingFunction, lfMeasureWord);
    // A content-locked word keeps its reading.
    doc.Word(2)->SetMandarin(u"zhi3"_s);
    doc.Word(2)->SetContentLocked(true);
    analysis.ResolvePolyphones(doc, 0, -1);
    EXPECT_EQ(doc.Word(2)->Mandarin(), u"zhi3"_s);
}

} // namespace
} // namespace qv::test
