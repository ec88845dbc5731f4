// HTML into document words: the body, blocks and styles, formatting tags, lists, links and
// bookmarks, ruby readings, character references, unknown tags, progress and cancel.

#include "core/documents/import/html_text.h"
#include "core/documents/import/import_fixture.h"
#include "core/services/cancel_flag.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// Tests LoadHTMLString, which appends the words of an HTML string to a document through the
// ImportTest fixture's Html helper. It also checks the lower-level helpers DecodeCharRefs,
// TagName, TagAttribute and ReadingsMatch. Each test builds markup and reads the words back as
// lead|main|trail strings. It then checks single words for paragraph ends, formats, named ranges,
// ruby text and paragraph styles. Tags the importer does not know are collected into fUnknownTags.
// Options switch on formatting styles, alt text, a ruby segmentation mode and progress reports.
TEST_F(ImportTest, HtmlBodyAndParagraphs)
{
    // The title in the head and the 甲 before the body give no words; only the body is read.
    auto doc = Html(u"<html><head><title>书</title></head>甲<body><p>甲</p><p>乙</p></body></html>"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|甲|"_s, u"|乙|"_s}));
    EXPECT_TRUE(doc->Word(0)->EndParagraph());
    EXPECT_TRUE(doc->Word(1)->EndParagraph());
    // Text within a paragraph that tags cut up stays one paragraph.
    doc = Html(u"<body><p>我们<span>是</span>学生</p></body>"_s);
    // Three words: 我们, 是 and 学生. Only the last ends the paragraph.
    ASSERT_EQ(doc->WordCount(), 3);
    EXPECT_FALSE(doc->Word(0)->EndParagraph());
    EXPECT_FALSE(doc->Word(1)->EndParagraph());
    EXPECT_TRUE(doc->Word(2)->EndParagraph());
    // Without a body nothing is read.
    EXPECT_EQ(Html(u"<p>甲</p>"_s)->WordCount(), 0);
}

TEST_F(ImportTest, HtmlFormattingTags)
{
    // y is bold and the plain z is not. The text inside sup becomes its own superscript word.
    auto doc = Html(u"<body><p><b><i>x</i></b> <b>y</b> z<sup>2</sup></p></body>"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|x|"_s, u"|y|"_s, u"|z|"_s, u"|2|"_s}));
    EXPECT_TRUE(doc->Word(0)->Italic());
    EXPECT_FALSE(doc->Word(0)->Bold());
    EXPECT_TRUE(doc->Word(1)->Bold());
    EXPECT_FALSE(doc->Word(2)->Bold());
    EXPECT_TRUE(doc->Word(3)->Superscript());

    // Escaped angle brackets are text, not a tag.
    doc = Html(u"<body><p>a &lt;b&gt; c</p></body>"_s);
    // The decoded brackets become lead and trail punctuation of the word b, which gets no bold.
    ASSERT_EQ(Words(*doc), (QStringList{u"|a|"_s, u"<|b|>"_s, u"|c|"_s}));
    EXPECT_FALSE(doc->Word(1)->Bold());
}

TEST_F(ImportTest, HtmlListsAndLineBreaks)
{
    // Each list item gets a bullet as lead punctuation. A br, with or without a space before the
    // slash, sets InsertLF on the word before it.
    auto doc = Html(u"<body><ul><li>甲</li><li>乙</li></ul><p>丙<br/>甲<br />乙</p></body>"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"•|甲|"_s, u"•|乙|"_s, u"|丙|"_s, u"|甲|"_s, u"|乙|"_s}));
    EXPECT_TRUE(doc->Word(2)->InsertLF());
    EXPECT_TRUE(doc->Word(3)->InsertLF());
    // ul, li and br are all known tags.
    EXPECT_TRUE(fUnknownTags.isEmpty()) << fUnknownTags.join(u' ').toStdString();
}

TEST_F(ImportTest, HtmlLinksAndBookmarks)
{
    // Only ids that some link points at become named ranges, and both names and destinations get a
    // leading underscore. The match ignores case: #n2 reaches id N2, while the name keeps N2 and
    // the destination keeps n2. The target is left out of the PDF outline.
    auto doc = Html(u"<body><p>甲<a href=\"#n1\">乙</a>丙</p><p id='x'>我</p><p id=\"n1\">你</p>"
                    u"<p><a href='#n2'>我们</a></p><p id=\"N2\">是</p></body>"_s);
    ASSERT_EQ(Words(*doc),
              (QStringList{u"|甲|"_s, u"|乙|"_s, u"|丙|"_s, u"|我|"_s, u"|你|"_s, u"|我们|"_s, u"|是|"_s}));
    EXPECT_EQ(doc->Word(1)->NamedRange().Destination, u"_n1"_s);
    EXPECT_TRUE(doc->Word(0)->NamedRange().Destination.isEmpty());
    EXPECT_TRUE(doc->Word(3)->NamedRange().Name.isEmpty()); // no link leads to "x"
    EXPECT_EQ(doc->Word(4)->NamedRange().Name, u"_n1"_s);
    EXPECT_FALSE(doc->Word(4)->NamedRange().ShowInPDFOutline);
    EXPECT_EQ(doc->Word(5)->NamedRange().Destination, u"_n2"_s);
    EXPECT_EQ(doc->Word(6)->NamedRange().Name, u"_N2"_s);

    // A link over several words reaches its last word.
    doc = Html(u"<body><p><a href=\"#n1\">我们是学生</a></p><p id=\"n1\">甲</p></body>"_s);
    // Each word under the link except the last has EndForward druWord, so the range runs on into
    // the next word; the last has druNone.
    ASSERT_GE(doc->WordCount(), 3);
    EXPECT_EQ(doc->Word(0)->NamedRange().EndForward, druWord);
    EXPECT_EQ(doc->Word(1)->NamedRange().EndForward, druWord);
    EXPECT_EQ(doc->Word(2)->NamedRange().EndForward, druNone);
}

TEST_F(ImportTest, HtmlRubyReadings)
{
    // Mode 0: the base is one unsegmented word with the reading as its ruby text and the entry
    // of the dictionary.
    auto doc = Html(u"<body><p><ruby>中文<rt>zhōngwén</rt></ruby>学生</p></body>"_s);
    ASSERT_EQ(Words(*doc), (QStringList{u"|中文|"_s, u"|学生|"_s}));
    EXPECT_EQ(doc->Word(0)->RubyText(), u"zhōngwén"_s);
    // The base 中文 is looked up as a whole and tied to the entry the fixture added for it.
    EXPECT_EQ(doc->Word(0)->MainDictID(), IdOf(u"中文"_s));
    // Modes 1 and 2 drop the readings and segment the base text.
    TQVHtmlImportOptions options;
    // smIgnoreStrict is one of the modes that drop readings, so 我们是 splits into dictionary words.
    options.SegMode = smIgnoreStrict;
    doc = Html(u"<body><p><ruby>我们是<rt>wǒmen shì</rt></ruby></p></body>"_s, options);
    EXPECT_EQ(Words(*doc), (QStringList{u"|我们|"_s, u"|是|"_s}));
    EXPECT_TRUE(doc->Word(0)->RubyText().isEmpty());
    // A reading without a base word is ignored.
    doc = Html(u"<body><ruby><rt>ni</rt></ruby><p>你</p></body>"_s);
    ASSERT_EQ(doc->WordCount(), 1);
    EXPECT_TRUE(doc->Word(0)->RubyText().isEmpty());
}

TEST_F(ImportTest, ReadingsMatchIgnoringToneMarksAndSeparators)
{
    // A reading without tone marks matches one with them, and case, the unit separator, hyphen,
    // underscore and space are ignored. A final r may drop, as in huār against hua. Two different
    // tone marks or a missing syllable do not match.
    EXPECT_TRUE(ReadingsMatch(u"zhōng\u001Fwén", u"Zhong-wen"));
    EXPECT_TRUE(ReadingsMatch(u"nǚ_ér", u"nu er"));
    EXPECT_TRUE(ReadingsMatch(u"huār", u"hua"));
    EXPECT_FALSE(ReadingsMatch(u"zhōngwén", u"zhǒngwén"));
    EXPECT_FALSE(ReadingsMatch(u"zhong", u"zhongwen"));
}

TEST_F(ImportTest, HtmlStylesAndAltText)
{
    TQVHtmlImportOptions options;
    options.ApplyFormatting = true;
    options.IncludeAltText = true;
    auto doc = Html(
        u"<body><h1>学生</h1><p>我们</p><figure><img src=\"a.png\" alt=\"你\"/></figure></body>"_s, options);
    // With ApplyFormatting, h1 gives Heading 1 and p gives Normal. With IncludeAltText, the
    // image's alt text comes as a symbol word Alt with its own font. The alt text follows as a
    // Caption paragraph of its own.
    ASSERT_EQ(Words(*doc), (QStringList{u"|学生|"_s, u"|我们|"_s, u"|Alt|:"_s, u"|你|"_s}));
    EXPECT_EQ(doc->GetWordParStyle(0).StyleName, u"Heading 1"_s);
    EXPECT_EQ(doc->GetWordParStyle(1).StyleName, u"Normal"_s);
    EXPECT_EQ(doc->GetWordParStyle(3).StyleName, u"Caption"_s);
    EXPECT_TRUE(doc->Word(2)->IsSymbol());
    ASSERT_NE(doc->Word(2)->OverrideFont(wfkSimp), nullptr);
    EXPECT_TRUE(doc->Word(3)->EndParagraph());
}

TEST_F(ImportTest, HtmlCleanUpAndReferences)
{
    auto doc = Html(u"<body><script>var s = '<p>甲</p>';</script><p>&#20013;&#x6587;&amp;#20013;</p>"
                    u"<!-- <p>乙</p> --><p>我们<a href=\"x\">+</a></p><foo>你</foo><foo></body>"_s);
    // Script content and comments give no words, and the numeric references decode to 中文.
    // &amp;#20013; decodes only once, so &# and ; stay as punctuation around the digits.
    EXPECT_EQ(Words(*doc), (QStringList{u"|中文|&#"_s, u"|20013|;"_s, u"|我们|"_s, u"|你|"_s}));
    // An unknown tag is listed once, although foo opens twice here.
    EXPECT_EQ(fUnknownTags, (QStringList{u"foo"_s, u"/foo"_s}));

    // Named and numeric references decode, but &#0;, a surrogate, a code point past U+10FFFF and
    // an unknown name stay as written. &amp;lt; decodes just one level.
    EXPECT_EQ(DecodeCharRefs(u"&lt;&gt;&quot;&nbsp;&copy;&amp;lt;&#0;&#xD800;&#x110000;&bogus;"),
              u"<>\"\u00A0\u00A9&lt;&#0;&#xD800;&#x110000;&bogus;"_s);
    EXPECT_EQ(TagName(u"<BR/>"), u"br"_s);
    EXPECT_EQ(TagName(u"</P>"), u"/p"_s);
    // The attribute name matches regardless of case, and the value's references are decoded.
    EXPECT_EQ(TagAttribute(u"<a class=\"x\" HREF='#a&amp;b'>", u"href", 0), u"#a&b"_s);
    bool found = true;
    // An unterminated quote gives empty text and sets found to false.
    EXPECT_TRUE(TagAttribute(u"<a href=\"#open>", u"href", 0, &found).isEmpty());
    EXPECT_FALSE(found);
}

TEST_F(ImportTest, HtmlArticleKeepsItsFootnotes)
{
    auto doc = Html(u"<body><nav><p>我</p></nav><article><p>我们</p></article><div>你</div>"
                    u"<div class=\"group footnote\"><div><p>学生</p></div></div></body>"_s);
    // With an article present, text outside it is dropped, except a div whose class list includes
    // footnote.
    EXPECT_EQ(Words(*doc), (QStringList{u"|我们|"_s, u"|学生|"_s}));
}

TEST_F(ImportTest, HtmlProgressAndCancel)
{
    std::vector<int> positions;
    TQVHtmlImportOptions options;
    options.ProgressStart = 100;
    options.ProgressRange = 50;
    options.ProgressProc = [&](int position) { positions.push_back(position); };
    auto doc = Html(u"<body><p>甲</p><p>乙</p></body>"_s, options);
    // Reports run from ProgressStart to ProgressStart + ProgressRange, here 100 to 150, never
    // going back. An empty string still reports the start once.
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.front(), 100);
    EXPECT_EQ(positions.back(), 150);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    positions.clear();
    EXPECT_EQ(Html(QString(), options)->WordCount(), 0);
    EXPECT_EQ(positions, std::vector<int>{100});

    // The cancel flag is global, so it is cleared right after the call, before any check can stop
    // the test with the flag still set.
    SetUserCancel(true);
    doc = ImportDoc();
    const TQVImportResult result =
        LoadHTMLString(*doc, fAnalysis, u"<body><p>甲</p></body>"_s, {}, fUnknownTags);
    SetUserCancel(false);
    // A cancelled load reports both not Ok and Cancelled.
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Cancelled);
}

TEST_F(ImportTest, HtmlAppendsAfterExistingWords)
{
    auto doc = Text(u"《甲"_s);
    ASSERT_EQ(doc->WordCount(), 1);
    QStringList unknown;
    // 《 was read with 甲 as its lead punctuation. The 》 of the new text cannot join 甲, so it
    // becomes a word with only trail punctuation.
    ASSERT_TRUE(LoadHTMLString(*doc, fAnalysis, u"<body><p>》乙</p></body>"_s, {}, unknown).Ok);
    // The words that were there are no part of the new block.
    EXPECT_EQ(Words(*doc), (QStringList{u"《|甲|"_s, u"||》"_s, u"|乙|"_s}));
}

} // namespace
} // namespace qv::test
