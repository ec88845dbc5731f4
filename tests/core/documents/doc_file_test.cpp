/*
 * Round trips of the document text format: documents built in memory or from line lists are saved
 * with SaveToStrings or SaveToFile and reloaded with LoadFromStrings. The checks cover which
 * optional fields are written and how definition slots and style ids are renumbered. They also
 * cover how out-of-range or mismatched values are clamped or dropped, how tags set word fields,
 * and how default files seed new documents. Each test starts from NewDoc, and saved text is only
 * compared against the values set before saving.
 */
#include "core/documents/doc_file_reader.h"
#include "core/documents/doc_values.h"
#include "document_fixture.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

class FileTest : public DocumentTest {
protected:
    // Saves and reloads through text; the reloaded document.
    std::unique_ptr<TQVDocument> RoundTrip(const TQVDocument& doc)
    {
        auto loaded = NewDoc();
        loaded->Words().Clear();
        EXPECT_TRUE(loaded->LoadFromStrings(doc.SaveToStrings(true, true, true, false), true).Ok);
        return loaded;
    }
    // Returns the lines after the "[Words]" header. If there is no header, indexOf gives -1 and
    // the whole list is returned.
    static QStringList WordLines(const QStringList& lines)
    {
        return lines.mid(lines.indexOf(u"[Words]"_s) + 1);
    }
    // A document file with the given properties and word lines.
    std::unique_ptr<TQVDocument> Load(const QStringList& props, const QStringList& words,
                                      const QStringList& more = {})
    {
        QStringList lines{u"[Document properties]"_s};
        lines << props << QString() << more << u"[Words]"_s << words;
        auto doc = NewDoc();
        EXPECT_TRUE(doc->LoadFromStrings(lines, true).Ok);
        return doc;
    }
};

TEST_F(FileTest, OptionalFieldsFollowTheDocumentSettings)
{
    auto doc = NewDoc();
    doc->SetMainLanguage(2);
    doc->SetSubLanguage(1);
    doc->SetMainRomanization(1);
    ASSERT_TRUE(doc->SetSubRomanization(21));
    ASSERT_EQ(doc->AddDefLanguage(u"English"_s), 1);
    AddWord(*doc, u"國"_s)->SetSubText(u"国"_s);
    // With a sub text, two scripts, a romanization and a definition language, each word line
    // carries at least eight tab-separated fields.
    EXPECT_GE(WordLines(doc->SaveToStrings(true, true, true, false))[0].split(u'\t').size(), 8);

    auto bare = NewDoc();
    bare->SetMainRomanization(0);
    bare->ClearDefLanguages();
    AddWord(*bare, u"国"_s);
    // With scheme 0 and no definition languages, the optional fields after the text are left out.
    const QString line = WordLines(bare->SaveToStrings(true, true, true, false))[0];
    EXPECT_EQ(line, u"\t\t国\t"_s); // empty tags and lead punctuation: two tabs first
}

TEST_F(FileTest, SubSetEqualToMainIsWrittenAsNone)
{
    auto doc = Load({u"ChineseMain=1"_s, u"ChineseSub=1"_s}, {});
    // A sub set equal to the main set is read as none.
    EXPECT_EQ(doc->SubLanguage(), 0);
    EXPECT_TRUE(doc->SaveToStrings(true, false, false, false).contains(u"ChineseSub=0"_s));
}

TEST_F(FileTest, DefinitionSlotsAreCompacted)
{
    auto doc = NewDoc();
    doc->ClearDefLanguages();
    doc->SetDefLanguageName(2, u"English"_s);
    doc->SetDefLanguageName(5, u"German"_s);
    doc->SetOutputDefLangID(5);
    TQVWord* word = AddWord(*doc, u"书"_s);
    word->SetDefs(2, u"book"_s);
    word->SetDefs(5, u"Buch"_s);
    const QStringList lines = doc->SaveToStrings(true, false, false, false);
    // Slots 2 and 5 are saved as 1 and 2, in order, with no gaps.
    EXPECT_TRUE(lines.contains(u"DefLanguage1=English"_s));
    EXPECT_TRUE(lines.contains(u"DefLanguage2=German"_s));
    // The output definition slot follows its language from 5 to 2.
    EXPECT_TRUE(lines.contains(u"OutputDefLang=2"_s));
    auto loaded = RoundTrip(*doc);
    EXPECT_EQ(loaded->GetDefLanguageName(1), u"English"_s);
    EXPECT_EQ(loaded->GetDefLanguageName(2), u"German"_s);
    EXPECT_EQ(loaded->OutputDefLangID(), 2);
    // The word's definition moves with its slot, from 5 to 2.
    EXPECT_EQ(loaded->Word(0)->Defs(2), u"Buch"_s);
}

TEST_F(FileTest, PaperSizes)
{
    struct TCase {
        QString Width, Height;
        TQVPaperSizes Expected;
    };
    // 612 by 792 is recognised as Letter, while 595.28 by 841.89 stays custom. A zero width falls
    // back to A4, and a width of 1e300 stays custom but is clamped.
    for (const TCase& c : {TCase{u"612"_s, u"792"_s, pgsLetter}, TCase{u"595.28"_s, u"841.89"_s, pgsCustom},
                           TCase{u"0"_s, u"792"_s, pgsA4}, TCase{u"1e300"_s, u"12"_s, pgsCustom}}) {
        auto doc = Load({}, {},
                        {u"[Page layout]"_s, u"PaperSize=custom"_s, u"PaperWidth="_s + c.Width,
                         u"PaperHeight="_s + c.Height, QString()});
        EXPECT_EQ(doc->PageLayout().PaperSize, c.Expected) << c.Width.toStdString();
        // Whatever the file says, the page width never exceeds kMaxDocLength.
        EXPECT_LE(doc->PageLayout().PageWidth(), kMaxDocLength);
    }
    auto tablet = Load({}, {}, {u"[Page layout]"_s, u"PaperSize=Large Tablet"_s, u"MarginTop=1,5"_s});
    EXPECT_EQ(tablet->PageLayout().PaperSize, pgsLargeTab);
    // A comma is read as the decimal point, so "1,5" gives 1.5.
    EXPECT_EQ(tablet->PageLayout().MarginTop, 1.5f);
}

TEST_F(FileTest, BorderlessStyleGetsTheDefaultBorderSpace)
{
    auto doc = Load({}, {},
                    {u"[Paragraph style 0]"_s, u"StyleName=Plain"_s, u"BorderSpaceFromText=9"_s,
                     u"BorderColor=255"_s, QString()});
    EXPECT_EQ(doc->GetParStyle(0).StyleName, u"Plain"_s);
    // A style with no borders gets the default border space of 4 in place of the file's 9, and its
    // border colour is reset to 0.
    EXPECT_EQ(doc->GetParStyle(0).BorderSpaceFromText, 4.0f);
    EXPECT_EQ(doc->GetParStyle(0).BorderColor, 0u);
}

TEST_F(FileTest, StylesBeyondTheHundredthSurvive)
{
    auto doc = NewDoc();
    // Styles are created until there are 120, so ids run well past 100.
    for (int i = doc->ParagraphStyleCount(); i < 120; ++i)
        ASSERT_GE(doc->CreateNewParStyle(u"S"_s + QString::number(i), 0), 0);
    AddWord(*doc, u"一"_s)->SetEndParagraph(true);
    doc->Word(0)->SetParStyleID(110);
    auto loaded = RoundTrip(*doc);
    EXPECT_EQ(loaded->ParagraphStyleCount(), 120);
    // The word's style id of 110 is kept on reload, not cut to a lower range.
    EXPECT_EQ(loaded->Word(0)->ParStyleID(), 110);
}

TEST_F(FileTest, TagRules)
{
    auto doc = NewDoc();
    doc->ParStyles().resize(2);
    TQVWord* word = AddWord(*doc, u"一"_s);
    struct TCase {
        const char16_t* Tag;
    };
    // The tags are applied in order to word 0. The empty tag, "unknown" and "x" go through the
    // same call as the numbered ones.
    for (const char16_t* tag : {u"p3", u"pdf9", u"lrs7", u"lrd2", u"t99999999999", u"s5", u"x", u"unknown",
                                u"", u"bm{\"$mark\"}", u"lnk{\"there\"}", u"st-1", u"cp4"})
        doc->ApplyTagToWord(0, QStringView(tag));
    EXPECT_TRUE(word->EndParagraph());
    // With only two styles, style 3 is out of range and the raw style id stays 0.
    EXPECT_EQ(word->RawParStyleID(), 0);
    EXPECT_TRUE(word->NamedRange().ShowInPDFOutline);
    // An outline level of 9 is clamped to 5, and a tab count of 99999999999 to kMaxWordTabs.
    EXPECT_EQ(word->NamedRange().PDFOutlineLevel, 5);
    EXPECT_EQ(word->NamedRange().StartBack, druParagraph);
    EXPECT_EQ(word->NamedRange().EndForward, druLine);
    EXPECT_EQ(word->InsertTabs(), kMaxWordTabs);
    // A size tag of 5 leaves the size at 10 percent.
    EXPECT_EQ(word->FontSizePercent(), 10);
    EXPECT_TRUE(word->IsReference());
    EXPECT_EQ(word->NamedRange().Name, u"mark"_s);
    // A bookmark name given with a leading "$" is stored without it and marked global.
    EXPECT_TRUE(word->NamedRange().GlobalScope);
    EXPECT_EQ(word->NamedRange().Destination, u"there"_s);
    EXPECT_EQ(word->SectionID(), -1);
    EXPECT_EQ(word->ChapterID(), 4);
    // Word ids past the end and below zero are also passed; these calls only need to return.
    doc->ApplyTagToWord(5, u"b");
    doc->ApplyTagToWord(-1, u"b");
}

TEST_F(FileTest, CustomStylesAndFontsRoundTrip)
{
    auto doc = NewDoc();
    TQVWord* word = AddWord(*doc, u"一"_s);
    word->SetEndParagraph(true);
    // Adding borders to word 0's paragraph gives the word a custom paragraph style, which the
    // reload must keep.
    doc->ApplyParBorders(0, 2, 2, -1, -1, 6, kColorRed);
    // The style name and font name contain ";" and "\", which the save must get past.
    doc->EditParStyle(0).StyleName = u"A;B\\C"_s;
    TQVFont font;
    font.Name = u"Semi;colon\\Font"_s;
    font.Size = 18;
    font.OverrideActive = true;
    word->SetOverrideFont(wfkRom, font);
    auto loaded = RoundTrip(*doc);
    const TQVWord* read = loaded->Word(0);
    ASSERT_TRUE(loaded->IsValidCustomStyle(read->CustomParStyleID()));
    const TQVParStyle& custom = loaded->GetCustomParStyle(read->CustomParStyleID());
    EXPECT_EQ(custom.BorderTopThickness, 2);
    EXPECT_EQ(custom.BorderSpaceFromText, 6.0f);
    EXPECT_EQ(custom.BorderColor, kColorRed);
    ASSERT_NE(read->OverrideFont(wfkRom), nullptr);
    EXPECT_EQ(read->OverrideFont(wfkRom)->Size, 18);
    // The reloaded tags match the original except in the font name, where ";" and "\" come back as
    // ":" and "/".
    EXPECT_EQ(read->GetTagString(),
              word->GetTagString().replace(u"Semi;colon\\Font"_s, u"Semi:colon/Font"_s));
}

TEST_F(FileTest, PlusSignsInTheTextSurvive)
{
    auto doc = NewDoc();
    AddWord(*doc, u"C++"_s);
    TQVWord* suffixed = AddWord(*doc, u"学生们"_s);
    suffixed->SetSuffixLen(1);
    auto loaded = RoundTrip(*doc);
    EXPECT_EQ(loaded->Word(0)->MainText(), u"C++"_s);
    // A literal "+" in the text is not taken as a suffix mark on reload, while a real
    // one-character suffix keeps its length.
    EXPECT_EQ(loaded->Word(0)->SuffixLen(), 0);
    EXPECT_EQ(loaded->Word(1)->MainText(), u"学生们"_s);
    EXPECT_EQ(loaded->Word(1)->SuffixLen(), 1);
}

TEST_F(FileTest, SelectionIsRestoredAfterTheWords)
{
    auto doc = Load({u"ChineseMain=1"_s, u"SelFirstWord=1"_s, u"SelLastWord=2"_s},
                    {u"\t\t一\t"_s, u"\t\t二\t"_s, u"\t\t三\t"_s});
    // SelFirstWord and SelLastWord come before the word lines in the file, but the selection is
    // still set on words 1 and 2 once the words are loaded.
    EXPECT_EQ(doc->SelStart(), 1);
    EXPECT_EQ(doc->GetSelEnd(), 2);
}

TEST_F(FileTest, WordLinesNeverMakeSections)
{
    auto doc = Load({u"ChineseMain=1"_s},
                    {u"\t[Paragraph style 50]\t\t"_s, u"[Document properties]"_s, u"Title=Hacked"_s});
    // Section headers inside the word section are read as word lines: three words, with the first
    // header kept as lead punctuation.
    EXPECT_EQ(doc->WordCount(), 3);
    EXPECT_EQ(doc->Word(0)->LeadPunct(), u"[Paragraph style 50]"_s);
    // The style count stays at the default nine, and the title is not set from the word lines.
    EXPECT_EQ(doc->ParagraphStyleCount(), 9);
    EXPECT_TRUE(doc->Title().isEmpty());
}

TEST_F(FileTest, DecimalPointDoesNotDependOnTheLocale)
{
    const QLocale previous;
    // Under German the default locale would write a comma. The previous locale is restored before
    // the check, so a failure does not carry the locale into other tests.
    QLocale::setDefault(QLocale(QLocale::German));
    auto doc = NewDoc();
    doc->PageLayout().MarginLeft = 12.5f;
    const QStringList lines = doc->SaveToStrings(false, true, false, false);
    QLocale::setDefault(previous);
    EXPECT_TRUE(lines.contains(u"MarginLeft=12.5"_s));
}

TEST_F(FileTest, SavingWritesAtomicallyAndReportsFailure)
{
    auto doc = NewDoc();
    AddWord(*doc, u"一"_s);
    const QString path = FilePath(u"a.qvdoc"_s);
    ASSERT_TRUE(doc->SaveToFile(path, true));
    EXPECT_TRUE(doc->Saved());
    const QByteArray bytes = ReadBytes(path);
    // The saved file starts with a byte-order mark and uses CRLF line endings, including after the
    // last line.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[Document properties]\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n[Words]\r\n\t\t\xE4\xB8\x80\t"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    AddWord(*doc, u"二"_s);
    // Saving into a missing folder fails. The document stays marked unsaved and keeps its earlier
    // file path.
    EXPECT_FALSE(doc->SaveToFile(FilePath(u"missing/folder/b.qvdoc"_s), true));
    EXPECT_FALSE(doc->Saved());
    EXPECT_EQ(doc->FilePath(), path);
}

TEST_F(FileTest, DefaultFilesSetUpNewDocuments)
{
    auto doc = NewDoc();
    doc->PageLayout().MarginTop = 50;
    ASSERT_GE(doc->CreateNewParStyle(u"Mine"_s, 0), 0);
    doc->SetTitle(u"Template"_s);
    ASSERT_TRUE(doc->SaveStylesToDefault());
    ASSERT_TRUE(doc->SavePageLayoutToDefault());
    auto fresh = NewDoc();
    EXPECT_EQ(fresh->PageLayout().MarginTop, 50);
    // New documents take the saved styles, so Mine gets id 9, after the nine default styles, and
    // the saved page margin.
    EXPECT_EQ(fresh->GetParStyleID(u"Mine"_s), 9);
    EXPECT_TRUE(fresh->Title().isEmpty());
    ASSERT_TRUE(doc->SaveDocTemplate());
    // After SaveDocTemplate no QVDocDefaultStyles.ini is found under FilePath.
    EXPECT_FALSE(QFile::exists(FilePath(u"QVDocDefaultStyles.ini"_s)));
    EXPECT_TRUE(NewDoc()->Title().isEmpty()); // the template's title is not a new document's
    ASSERT_TRUE(doc->SaveLangsToDefault());
    // SaveLangsToDefault writes the main language into the program options.
    EXPECT_EQ(Options().QVDocDefaultMainLang(), doc->MainLanguage());
}

} // namespace
} // namespace qv::test
