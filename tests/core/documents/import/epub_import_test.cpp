// The import window's model: the contents tree of a book (small files without Chinese hidden, notes
// under their chapter, missing files disabled), its check rules, the sources that are not books
// (subtitles, line files, HTML, text), the import with article numbers, page breaks, cancel and
// its report, the PDF name proposal and the romanization of titles.

#include "book_fixture.h"
#include "core/documents/import/epub/epub_import.h"
#include "core/services/cancel_flag.h"
#include "import_fixture.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// Turns a QString into a std::string so it can be streamed into gtest failure messages.
std::string S(const QString& Text)
{
    return Text.toStdString();
}

// A book whose spine is (id: file, title, linear):
//   cover: cover.xhtml "封面" (small, no Chinese)   toc: toc.xhtml   pn: pagenav1.xhtml
//   c1: chapter1.xhtml "第一章"   n1: chapter1_notes.xhtml (not linear)
//   c2: chapter2.xhtml "第二章"   c2b: chapter2b.xhtml   gone: missing.xhtml
TBookEntries TreeBook()
{
    // Manifest, spine and NCX entries are all built from one table, so ids, files and titles stay
    // consistent.
    QByteArray manifest, spine, nav;
    const struct {
        const char *Id, *File, *Title;
        bool Linear;
    } files[] = {{"cover", "cover.xhtml", "封面", true},         {"toc", "toc.xhtml", nullptr, true},
                 {"pn", "pagenav1.xhtml", nullptr, true},        {"c1", "chapter1.xhtml", "第一章", true},
                 {"n1", "chapter1_notes.xhtml", nullptr, false}, {"c2", "chapter2.xhtml", "第二章", true},
                 {"c2b", "chapter2b.xhtml", nullptr, true},      {"gone", "missing.xhtml", nullptr, true}};
    for (const auto& f : files) {
        manifest += QByteArray("<item id='") + f.Id + "' href='Text/" + f.File + "'/>";
        // Only the notes file is marked non-linear in the spine.
        spine += QByteArray("<itemref idref='") + f.Id + (f.Linear ? "'/>" : "' linear='no'/>");
        if (f.Title != nullptr)
            nav += QByteArray("<navPoint><navLabel><text>") + f.Title +
                   "</text></navLabel><content src='Text/" + f.File + "'/></navPoint>";
    }
    // The cover holds only an image and no Chinese; every other page is added below.
    TBookEntries entries = {
        {u"mimetype"_s, Mimetype()},
        {u"META-INF/container.xml"_s, Container(u"OPS/book.opf"_s)},
        {u"OPS/book.opf"_s,
         "<package><metadata><dc:title>我们的书</dc:title><dc:language>zh-Hans</dc:language>"
         "</metadata><manifest>" +
             manifest + "</manifest><spine>" + spine + "</spine></package>"},
        {u"OPS/toc.ncx"_s, "<ncx><navMap>" + nav + "</navMap></ncx>"},
        {u"OPS/Text/cover.xhtml"_s, "<html><body><img src='c.jpg' alt='cover'/></body></html>"},
    };
    for (const auto& f : files) {
        // missing.xhtml is never written, so its manifest entry points at a file absent from the
        // archive. Each chapter's heading is its id and its text is 我们.
        if (QByteArray(f.Id) != "cover" && QByteArray(f.Id) != "gone")
            entries.push_back(
                {u"OPS/Text/"_s + QString::fromUtf8(f.File), Chapter(QString::fromUtf8(f.Id), u"我们"_s)});
    }
    return entries;
}

// The nodes as "caption[+file...]" with "*" for checked and "!" for disabled.
QStringList Shape(const TQVEpubHTMLImport& model)
{
    const auto mark = [](const TQVImportNode& node) -> QString {
        return node.Caption + (node.Checked ? u"*"_s : QString()) + (node.Enabled ? QString() : u"!"_s);
    };
    QStringList shape;
    for (const TQVImportNode& top : model.Nodes()) {
        QString text = mark(top);
        for (const TQVImportNode& child : top.Children)
            text += u'+' + mark(child);
        shape << text;
    }
    return shape;
}

class EpubImportTest : public ImportTest {
protected:
    // The romanizer builds a fresh import document on every call, so romanizing titles never
    // touches a document under test.
    void SetUp() override
    {
        ImportTest::SetUp();
        fModel.SetRomanizer([this](const QString& text, int set) {
            auto doc = ImportDoc();
            return RomanizeChineseText(*doc, fAnalysis, text, set, 0);
        });
    }

    bool LoadBook(const TBookEntries& entries, bool sortAndFilter = true)
    {
        // Every load writes book.epub again over the previous one and replaces the model's
        // contents.
        return fModel.LoadSource(fBooks.Write(u"book.epub"_s, entries), true, sortAndFilter);
    }

    bool LoadText(const QString& name, const QByteArray& content)
    {
        QFile file(fBooks.Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed first so the content is on disk before LoadSource reads it.
        file.close();
        return fModel.LoadSource(file.fileName(), true, true);
    }

    BookFiles fBooks;
    TQVEpubHTMLImport fModel{&BookCharData()};
};

TEST_F(EpubImportTest, ContentsTreeOfABook)
{
    ASSERT_TRUE(LoadBook(TreeBook())) << S(fModel.ErrorMessage());
    EXPECT_EQ(fModel.DocType(), dtyEpub);
    EXPECT_EQ(fModel.Title(), u"我们的书"_s);
    EXPECT_FALSE(fModel.TitleRom().isEmpty());
    // The romanized title starts with a capital letter.
    EXPECT_TRUE(fModel.TitleRom().front().isUpper()) << S(fModel.TitleRom());
    // The small cover without Chinese is hidden with its title, pagenav is left out, the notes go
    // under their chapter unchecked, the missing file is disabled.
    EXPECT_EQ(Shape(fModel), (QStringList{u"toc*"_s, u"第一章+c1*+n1"_s, u"第二章*+c2*+c2b*+gone!"_s}));
    EXPECT_FALSE(fModel.Nodes()[1].Rom.isEmpty());
    EXPECT_EQ(fModel.Warnings().size(), 1);

    // Without sorting and filtering: pagenav stays, the notes stand at top level.
    ASSERT_TRUE(LoadBook(TreeBook(), false));
    // Unsorted, the notes file stands at top level unchecked and pagenav appears checked.
    EXPECT_EQ(Shape(fModel),
              (QStringList{u"toc*"_s, u"pn*"_s, u"第一章*+c1*"_s, u"n1"_s, u"第二章*+c2*+c2b*+gone!"_s}));
}

TEST_F(EpubImportTest, CheckRules)
{
    ASSERT_TRUE(LoadBook(TreeBook()));
    // Column -1 addresses the top node itself; checking it checks every child, including the notes
    // that were left unchecked.
    fModel.SetChecked({1, -1}, true);
    EXPECT_EQ(Shape(fModel)[1], u"第一章*+c1*+n1*"_s);
    // Unchecking the notes child clears the chapter's own check too, while c1 stays checked.
    fModel.SetChecked({1, 1}, false);
    EXPECT_EQ(Shape(fModel)[1], u"第一章+c1*+n1"_s);
    fModel.SetChecked({2, 2}, true); // a missing file cannot be chosen
    EXPECT_EQ(Shape(fModel)[2], u"第二章*+c2*+c2b*+gone!"_s);

    fModel.SelectAll(false);
    EXPECT_FALSE(fModel.CanImport());
    EXPECT_TRUE(fModel.ChosenFiles().empty());
    // Clearing main chapters leaves nothing checked; setting them checks every enabled node, notes
    // included.
    fModel.SelectMainChapters(false);
    EXPECT_EQ(Shape(fModel), (QStringList{u"toc"_s, u"第一章"_s + u"+c1+n1"_s, u"第二章+c2+c2b+gone!"_s}));
    fModel.SelectMainChapters(true);
    EXPECT_EQ(Shape(fModel), (QStringList{u"toc*"_s, u"第一章*+c1*+n1*"_s, u"第二章*+c2*+c2b*+gone!"_s}));
    EXPECT_TRUE(fModel.CanImport());
    // Five files: toc, c1, n1, c2 and c2b. The disabled missing file is not counted.
    EXPECT_EQ(fModel.ChosenFiles().size(), 5u);
    // Gives the first and last checked top-level groups, one-based: all three give (1, 3), and
    // with only the middle group left it is (2, 2).
    EXPECT_EQ(fModel.ChosenGroups(), std::make_pair(1, 3));
    fModel.SetChecked({0, -1}, false);
    fModel.SetChecked({2, -1}, false);
    EXPECT_EQ(fModel.ChosenGroups(), std::make_pair(2, 2));

    // Rename succeeds only when the caption actually changes. It fails for the same caption, for a
    // blank one and for a path outside the tree.
    EXPECT_TRUE(fModel.Rename({1, 0}, u"Chapter One"_s));
    EXPECT_FALSE(fModel.Rename({1, 0}, u"Chapter One"_s));
    EXPECT_FALSE(fModel.Rename({1, 0}, u"  "_s));
    EXPECT_FALSE(fModel.Rename({9, 0}, u"x"_s));
    EXPECT_EQ(fModel.Node({1, 0})->Caption, u"Chapter One"_s);
}

TEST_F(EpubImportTest, SourcesThatAreNotBooks)
{
    // Cue numbers and timing lines are dropped, along with <i> tags, {\an8} codes and the line
    // "{x}" without Chinese. CRLF and LF cues are both read, and the remaining lines are joined
    // with "\n".
    ASSERT_TRUE(LoadText(u"a.srt"_s, "1\r\n00:00:01,000 --> 00:00:02,000\r\n<i>你好</i>\r\n\r\n"
                                     "2\n00:00:03,000 --> 00:00:04,000\n{\\an8}書\n{x}\n"));
    EXPECT_EQ(fModel.FileString(), u"你好\n書"_s);
    EXPECT_EQ(fModel.DocType(), dtyPlainText);
    EXPECT_FALSE(fModel.SourceSimp()); // one traditional-only character, no simplified-only one

    // Lines without Chinese are dropped, and numbering, punctuation and Latin letters are stripped
    // from the rest: "1. 你好! " gives "你好" and "x書y" gives "書".
    EXPECT_EQ(CleanChineseLines({u"abc"_s, u"1. 你好! "_s, u"x書y"_s}), (QStringList{u"你好"_s, u"書"_s}));

    ASSERT_TRUE(
        LoadText(u"a.html"_s, "<html><head><title> 书 </title></head><body><h2>你</h2>\x01</body></html>"));
    EXPECT_EQ(fModel.DocType(), dtyHTML);
    EXPECT_EQ(fModel.Title(), u"书"_s);
    EXPECT_FALSE(fModel.TitleRom().isEmpty());
    EXPECT_EQ(fModel.Preview(), u"<body><p>你</p></body></html>"_s);
    // 书 is simplified-only in the book character data, so the source counts as simplified.
    EXPECT_TRUE(fModel.SourceSimp());

    // Refused: a text without Chinese, an empty HTML file, a missing file, a book that is none.
    const struct {
        QString Name;
        QByteArray Content;
    } refused[] = {{u"b.txt"_s, "only English"}, {u"b.htm"_s, ""}, {u"b.epub"_s, "not a zip"}};
    for (const auto& c : refused) {
        EXPECT_FALSE(LoadText(c.Name, c.Content)) << S(c.Name);
        EXPECT_FALSE(fModel.ErrorMessage().isEmpty()) << S(c.Name);
        // A failed load resets the type to invalid and disables import.
        EXPECT_EQ(fModel.DocType(), dtyInvalid);
        EXPECT_FALSE(fModel.CanImport());
    }
    EXPECT_FALSE(fModel.LoadSource(fBooks.Path(u"none.txt"_s), true, true));

    // Not UTF-8: read with replacements and said so.
    ASSERT_TRUE(LoadText(u"c.txt"_s, "\xC4\xE3 你好"));
    EXPECT_EQ(fModel.Warnings().size(), 1);
}

TEST_F(EpubImportTest, TwoFilesBecomeArticlesOnTheirOwnPages)
{
    TBookEntries entries = TreeBook();
    ASSERT_TRUE(LoadBook(entries));
    fModel.SelectAll(false);
    // Child 0 of groups 1 and 2 is c1 and c2.
    fModel.SetChecked({1, 0}, true);
    fModel.SetChecked({2, 0}, true);
    auto doc = ImportDoc();
    int last = -1;
    bool rising = true;
    TQVImportChoices choices;
    choices.SourceSimp = true;
    choices.OutputSimp = false;
    // The progress positions must never fall, never exceed 10000, and end at exactly 10000.
    const TQVImportReport report = fModel.Import(*doc, fAnalysis, choices, false, [&](int position) {
        rising = rising && position >= last && position <= 10000;
        last = position;
    });
    EXPECT_TRUE(rising);
    EXPECT_EQ(last, 10000);
    EXPECT_EQ(report.Imported, 2);
    EXPECT_EQ(report.Text(), u"2 files successfully imported. (No errors)"_s);
    QStringList articles;
    int second = -1;
    for (int i = 0; i < doc->WordCount(); ++i) {
        if (!doc->Word(i)->NamedRange().Name.isEmpty()) {
            articles << doc->Word(i)->NamedRange().Name;
            second = i;
        }
    }
    // Each imported file starts a named range "Article n", numbered from 1 in import order.
    EXPECT_EQ(articles, (QStringList{u"Article 1"_s, u"Article 2"_s}));
    EXPECT_TRUE(doc->Word(0)->NamedRange().ShowInPDFOutline);
    EXPECT_FALSE(doc->GetWordParStyle(0).PageBreakBefore);
    ASSERT_GT(second, 0);
    // Only the second article starts on a new page, and the word before it closes a paragraph.
    EXPECT_TRUE(doc->GetWordParStyle(second).PageBreakBefore);
    EXPECT_TRUE(doc->Word(second - 1)->EndParagraph());
    // Source simplified, output traditional: the document shows traditional over simplified.
    EXPECT_EQ(doc->MainLanguage(), 2);
    EXPECT_EQ(doc->SubLanguage(), 1);
    // The import leaves at least one restore point.
    EXPECT_GE(doc->RestorePoints().Count(), 1);

    // Into a document that has an "Article 3" already, importing (its sets kept): the next is 4.
    const int words = doc->WordCount();
    // The name is compared without case, and numbering continues after the highest existing
    // article, so the next one is "Article 4".
    doc->Word(0)->EditNamedRange().Name = u"article 3"_s;
    fModel.SelectAll(false);
    fModel.SetChecked({0, -1}, true);
    const TQVImportReport more = fModel.Import(*doc, fAnalysis, choices, true, {});
    EXPECT_EQ(more.Imported, 1);
    ASSERT_GT(doc->WordCount(), words);
    // The first imported word sits right after the old last word, at index `words`.
    EXPECT_EQ(doc->Word(words)->NamedRange().Name, u"Article 4"_s);
    EXPECT_EQ(doc->MainLanguage(), 2);
}

TEST_F(EpubImportTest, FilesThatCannotBeReadOrAreCancelled)
{
    TBookEntries entries = TreeBook();
    for (auto& entry : entries) {
        // This chapter is one byte over kMaxEpubEntryBytes, so it cannot be read.
        if (entry.first == u"OPS/Text/chapter2b.xhtml")
            entry.second = QByteArray(qsizetype(kMaxEpubEntryBytes) + 1, ' ');
    }
    ASSERT_TRUE(LoadBook(entries));
    fModel.SelectAll(false);
    fModel.SetChecked({2, -1}, true); // chapter2 and the oversized chapter2b
    auto doc = ImportDoc();
    TQVImportReport report = fModel.Import(*doc, fAnalysis, {}, false, {});
    // The report text starts with this summary line, followed by a newline and the details.
    EXPECT_EQ(report.Imported, 1);
    EXPECT_EQ(report.NotImported, 1);
    EXPECT_TRUE(report.Text().startsWith(u"1 file successfully imported. (1 file not imported)\n"_s))
        << S(report.Text());

    // Cancel pressed while the first file loads: nothing more is imported.
    fModel.SetChecked({1, -1}, true);
    doc = ImportDoc();
    // The first progress call sets the cancel flag. c2, c2b, c1 and n1 are all left out, which
    // gives the 4 files not imported.
    report = fModel.Import(*doc, fAnalysis, {}, false, [](int) { SetUserCancel(true); });
    EXPECT_TRUE(report.Cancelled);
    EXPECT_EQ(report.Imported, 0);
    EXPECT_TRUE(report.Text().startsWith(u"Import aborted.\nNo files imported. (4 files not imported)"_s))
        << S(report.Text());
    // The cancel flag is shared, so it must be reset before the import below.
    SetUserCancel(false);

    fModel.SelectAll(false);
    // With nothing checked the import reports that there was nothing to do.
    EXPECT_TRUE(fModel.Import(*doc, fAnalysis, {}, false, {}).NothingToDo);
}

TEST_F(EpubImportTest, SubtitleImportsAsItsLine)
{
    ASSERT_TRUE(LoadText(u"s.srt"_s, "1\n00:00:01,000 --> 00:00:02,000\n<i>你好</i>\n\n"));
    auto doc = ImportDoc();
    const TQVImportReport report = fModel.Import(*doc, fAnalysis, {}, false, {});
    EXPECT_EQ(report.Text(), u"1 file successfully imported. (No errors)"_s);
    // The single cue's text becomes the whole document.
    EXPECT_EQ(Words(*doc), QStringList{u"|你好|"_s});
    EXPECT_TRUE(doc->Word(0)->NamedRange().Name.isEmpty()); // one file into an empty document
}

TEST_F(EpubImportTest, RomanizationLeavesTheClipboardAlone)
{
    // The clipboard holds 我 beforehand; after romanizing it must still hold exactly that word.
    fClipboard->Words().AddNew()->SetMainText(u"我"_s);
    auto doc = ImportDoc();
    const QString rom = RomanizeChineseText(*doc, fAnalysis, u"你好"_s, 1, 1);
    EXPECT_FALSE(rom.isEmpty());
    EXPECT_FALSE(rom.contains(u"你"));
    ASSERT_EQ(fClipboard->WordCount(), 1);
    EXPECT_EQ(fClipboard->Word(0)->MainText(), u"我"_s);
}

TEST(EpubImportNames, GroupLettersAndPdfNames)
{
    // Letters count in bijective base 26: 26 is "z", 27 is "aa", and 28 = 26·1 + 2 is "ab"; 702 is
    // "zz" and 703 is "aaa".
    const std::pair<int, const char*> letters[] = {{1, "a"},   {2, "b"},    {26, "z"},
                                                   {27, "aa"}, {28, "ab"},  {52, "az"},
                                                   {53, "ba"}, {702, "zz"}, {703, "aaa"}};
    for (const auto& [position, text] : letters)
        EXPECT_EQ(GroupLetters(position), QString::fromLatin1(text)) << position;
    // Only the last extension is replaced with .pdf. The group letters follow the base name as
    // "first-last", as a single letter when both are equal, and not at all for 0.
    EXPECT_EQ(ProposedPdfName(u"/books/book.epub"_s, 2, 4), u"/books/bookb-d.pdf"_s);
    EXPECT_EQ(ProposedPdfName(u"/books/book.epub"_s, 3, 3), u"/books/bookc.pdf"_s);
    EXPECT_EQ(ProposedPdfName(u"/books/my.book.epub"_s, 0, 0), u"/books/my.book.pdf"_s);
    EXPECT_EQ(ProposedPdfName(u"/books/book.epub"_s, 27, 30), u"/books/bookaa-ad.pdf"_s);
}

TEST(EpubImportNames, ReportTexts)
{
    const struct {
        int Imported, NotImported;
        bool Cancelled;
        const char* Text;
    } cases[] = {{0, 0, false, "No files imported. (No errors)"},
                 {1, 0, false, "1 file successfully imported. (No errors)"},
                 {3, 2, false, "3 files successfully imported. (2 files not imported)"},
                 {1, 1, true, "Import aborted.\n1 file successfully imported. (1 file not imported)"}};
    // "file" is singular only for 1; zero uses the plural. A cancelled import is reported with
    // "Import aborted." on its own line before the counts.
    for (const auto& c : cases) {
        TQVImportReport report;
        report.Imported = c.Imported;
        report.NotImported = c.NotImported;
        report.Cancelled = c.Cancelled;
        EXPECT_EQ(report.Text(), QString::fromLatin1(c.Text));
    }
}

} // namespace
} // namespace qv::test
