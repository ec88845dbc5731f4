// The editor's whole-document tools: removing repeated words, numbering paragraphs and copying
// verse references.

#include "core/documents/import/doc_tools.h"
#include "core/documents/import/import_fixture.h"
#include "fakes/scripted_prompts.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

TEST_F(ImportTest, DeduplicateRemovesRepeatedWords)
{
    auto doc = DocOf({u"我"_s, u"你"_s, u"我"_s});
    TScopedPrompts prompts;
    prompts.Prompts.Expect(TPromptButton::Cancel);
    // The prompt is answered with Cancel, so nothing is removed and 0 is returned. The prompt
    // still reports one duplicate.
    EXPECT_EQ(Deduplicate(*doc, true, false, false, false, true), 0);
    ASSERT_EQ(doc->WordCount(), 3);
    EXPECT_EQ(prompts.Prompts.Asked.front().Caption, u"Delete Duplicate Words"_s);
    EXPECT_EQ(prompts.Prompts.Asked.front().Text, u"1 duplicate words will be removed from the document."_s);

    // Without the last flag the removal goes ahead with no answer scripted, and the number of
    // words removed is returned.
    EXPECT_EQ(Deduplicate(*doc, true, false, false, false, false), 1);
    EXPECT_EQ(SegmentedText(*doc), u"我 你"_s);
    // The kept 你 closes the paragraph after the second 我 is gone.
    EXPECT_TRUE(doc->Word(1)->EndParagraph());

    // Readings are compared without case, and only when asked for.
    doc = DocOf({u"王"_s, u"王"_s});
    doc->Word(0)->SetMandarin(u"wang2"_s);
    doc->Word(1)->SetMandarin(u"Wang2"_s);
    // The third flag makes readings part of the comparison; "wang2" and "Wang2" still match
    // because case is ignored.
    EXPECT_EQ(Deduplicate(*doc, true, false, true, false, false), 1);
    doc = DocOf({u"王"_s, u"王"_s});
    doc->Word(1)->SetMandarin(u"wang4"_s);
    EXPECT_EQ(Deduplicate(*doc, true, false, true, false, false), 0);
}

TEST_F(ImportTest, AutoNumberParagraphsBookmarksSuperscriptNumbers)
{
    // A superscript number starts each of the three paragraphs.
    auto doc = DocOf({u"1"_s, u"我"_s, u"2"_s, u"你"_s, u"3"_s, u"是"_s});
    for (int i : {1, 3, 5})
        doc->Word(i)->SetEndParagraph(true);
    for (int i : {0, 2, 4})
        doc->Word(i)->SetSuperscript(true);
    doc->Word(2)->EditNamedRange().Name = u"Paragraph 9"_s;
    doc->Word(4)->EditNamedRange().Name = u"References"_s;
    // Without overwriting, words that already have a name keep it; only the unnamed first number
    // gets "Paragraph 1".
    AutoNumberParagraphs(*doc, false);
    EXPECT_EQ(doc->Word(0)->NamedRange().Name, u"Paragraph 1"_s);
    EXPECT_TRUE(doc->Word(0)->NamedRange().ShowInPDFOutline);
    EXPECT_EQ(doc->Word(2)->NamedRange().Name, u"Paragraph 9"_s);
    EXPECT_EQ(doc->Word(4)->NamedRange().Name, u"References"_s);
    // With overwriting, the number comes from the paragraph's position: word 2 starts the second
    // paragraph, so its "Paragraph 9" becomes "Paragraph 2".
    AutoNumberParagraphs(*doc, true);
    EXPECT_EQ(doc->Word(2)->NamedRange().Name, u"Paragraph 2"_s);
    EXPECT_FALSE(doc->Saved());
}

TEST_F(ImportTest, ReferencesAsString)
{
    // Segmentation splits off each reference and drops the ";" and "，" separators.
    auto doc = Text(u"约翰福音3:16; 4:2，我们"_s);
    ASSERT_EQ(SegmentedText(*doc), u"约翰福音 3:16 4:2 我们"_s);
    // The word range -5..99 is clamped to all words. Each reference ends with ";", and the book
    // name stays joined to its first reference.
    EXPECT_EQ(GetReferencesAsString(*doc, -5, 99), u"约翰福音3:16;4:2;"_s);
    EXPECT_EQ(GetReferencesAsString(*doc, 2, 2), u"4:2;"_s);
    // Word 3 is 我们, which holds no reference, so the result is empty.
    EXPECT_TRUE(GetReferencesAsString(*doc, 3, 3).isEmpty());
}

} // namespace
} // namespace qv::test
