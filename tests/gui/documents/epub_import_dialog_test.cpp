// The import window over the main window: the File menu reaches it; a book's contents tree is
// checked as a person clicks it; OK imports the chosen chapters as articles and reports.

#include "core/documents/import/book_fixture.h"
#include "gui/documents/epub_import_dialog.h"
#include "gui/gui_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// An EPUB whose spine lists a cover and two chapters while toc.ncx names only the chapters. The
// first chapter's href is percent-encoded (ch%201.xhtml) although its archive entry holds a space,
// the second chapter's NCX link carries a #x fragment, and the title holds escaped markup.
TBookEntries TwoChapterBook()
{
    return {
        {u"mimetype"_s, Mimetype()},
        {u"META-INF/container.xml"_s, Container(u"OEBPS/content.opf"_s)},
        {u"OEBPS/content.opf"_s,
         "<package><metadata><dc:title>&lt;b&gt;银行</dc:title></metadata><manifest>"
         "<item id='cover' href='Text/cover.xhtml'/><item id='c1' href='Text/ch%201.xhtml'/>"
         "<item id='c2' href='Text/ch2.xhtml'/><item id='ncx' href='toc.ncx'/></manifest>"
         "<spine toc='ncx'><itemref idref='cover'/><itemref idref='c1'/><itemref "
         "idref='c2'/></spine></package>"},
        {u"OEBPS/toc.ncx"_s, "<ncx><navMap><navPoint><navLabel><text>第一</text></navLabel><content "
                             "src='Text/ch%201.xhtml'/></navPoint>"
                             "<navPoint><navLabel><text>第二</text></navLabel><content "
                             "src='Text/ch2.xhtml#x'/></navPoint></navMap></ncx>"},
        {u"OEBPS/Text/cover.xhtml"_s, "<html><body><img src='cover.jpg'/></body></html>"},
        {u"OEBPS/Text/ch 1.xhtml"_s, Chapter(u"一"_s, u"我在银行工作"_s)},
        {u"OEBPS/Text/ch2.xhtml"_s, Chapter(u"二"_s, u"银行"_s)},
    };
}

// The dialog is built and prepared directly on the form, so the menu action is only checked for
// existence by its object name.
TEST_F(MainWindowTest, EpubImportWindowChoosesAndImportsChapters)
{
    TMainForm& form = Start();
    EXPECT_NE(form.findChild<QAction*>(u"actImportDocument"_s), nullptr);
    BookFiles books;
    const QString path = books.Write(u"book.epub"_s, TwoChapterBook());
    TQVDocument doc(u"Imported"_s);
    TfrmEpubHTML dialog(&form);
    // Everything below reads widgets that Prepare fills, so a failed Prepare ends the test here.
    ASSERT_TRUE(dialog.Prepare(doc, path, false));
    // The title is escaped, the small cover without text is left out.
    EXPECT_TRUE(dialog.lblTitle->text().contains(u"&lt;b&gt;"_s)) << dialog.lblTitle->text().toStdString();
    // One row per NCX navPoint, each with its chapter file as its single child.
    ASSERT_EQ(dialog.tvContents->topLevelItemCount(), 2);
    QTreeWidgetItem* first = dialog.tvContents->topLevelItem(0);
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_TRUE(first->text(0).startsWith(u"第一"_s));
    // Column 1 keeps the href as the NCX writes it, still percent-encoded, not the archive's name
    // with the space.
    EXPECT_EQ(first->child(0)->text(1), u"Text/ch%201.xhtml"_s);
    EXPECT_EQ(first->checkState(0), Qt::Checked);

    QTest::mouseClick(dialog.btnSelectNone, Qt::LeftButton);
    EXPECT_EQ(first->child(0)->checkState(0), Qt::Unchecked);
    // With no file checked there is nothing to import, so OK is off.
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    first->child(0)->setCheckState(0, Qt::Checked); // the file's box: its title follows
    EXPECT_EQ(first->checkState(0), Qt::Checked);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    dialog.tvContents->topLevelItem(1)->setCheckState(0, Qt::Checked); // the title's box: its file follows
    EXPECT_EQ(dialog.tvContents->topLevelItem(1)->child(0)->checkState(0), Qt::Checked);

    // The answer to the report is queued before the click, because the report is asked while the
    // click is handled.
    fPrompts.Prompts.Expect(TPromptButton::OK);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(fPrompts.Prompts.Asked.empty());
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Import Ended"_s);
    // Two files: the chapter checked again by its file and the one checked by its title.
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Text, u"2 files successfully imported. (No errors)"_s);
    QStringList texts, articles;
    // For the expectation on articles to hold, exactly two words may carry a range name, in this
    // order.
    for (int i = 0; i < doc.WordCount(); ++i) {
        texts << doc.Word(i)->MainText();
        if (!doc.Word(i)->NamedRange().Name.isEmpty())
            articles << doc.Word(i)->NamedRange().Name;
    }
    EXPECT_TRUE(texts.contains(u"银行"_s)) << texts.join(u' ').toStdString();
    EXPECT_EQ(articles, (QStringList{u"Article 1"_s, u"Article 2"_s}));
    // isVisibleTo asks whether the group would show within the dialog, whatever the dialog's own
    // state after accepting.
    EXPECT_TRUE(dialog.grpPdf->isVisibleTo(&dialog));
}

} // namespace
} // namespace qv::test
