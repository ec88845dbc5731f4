// The EPUB reader: hrefs resolved within the archive, a book with nested folders, percent-encoded
// hrefs, an image, an NCX found through the spine and a navigation document; damaged and hostile
// archives; the character set of a book; text that is not UTF-8.

#include "book_fixture.h"
#include "core/documents/import/epub/book_text.h"
#include "core/documents/import/epub/epub_paths.h"
#include "core/documents/import/epub/epub_reader.h"
#include "core/qstring_printer.h"

namespace qv::test {
namespace {

using namespace Qt::StringLiterals;

// Tests the EPUB reader, from the path helpers up to whole books. ResolveArchiveHref and
// ArchiveFolderOf are checked against tables, and DecodeImportBytes against byte order marks and
// bad bytes. TQVEpubReader is checked against archives built by RealBook and its variants. Each
// reader test writes entries through the BookFiles fixture into book.epub, loads them, and reads
// back the metadata, the list of content files and their text. Damaged and oversized archives must
// load to no content files plus an error message. A file that does not exist makes LoadFile itself
// return false. S turns QStrings into std::string for gtest failure messages.
std::string S(const QString& Text)
{
    return Text.toStdString();
}

TEST(EpubPaths, HrefsResolveWithinTheArchive)
{
    // Each case gives a folder inside the archive, an href as a book writes it, and the archive
    // entry it must resolve to; an empty Entry means the href is refused. Percent escapes are
    // decoded, fragments and queries dropped, dot segments collapsed, and a leading slash means
    // the archive root. An href gives no entry if it climbs above the root, carries a scheme, or
    // has a truncated or NUL escape. The same holds for one that uses a backslash or names only a
    // fragment or a folder.
    const struct {
        QString Base, Href, Entry;
    } cases[] = {
        {u"OEBPS/"_s, u"Text/ch%201.xhtml#p3"_s, u"OEBPS/Text/ch 1.xhtml"_s},
        {u"OEBPS/Text/"_s, u"../Images/a.jpg"_s, u"OEBPS/Images/a.jpg"_s},
        {u"OEBPS/"_s, u"./a/../b.xhtml?x=1"_s, u"OEBPS/b.xhtml"_s},
        {u"OEBPS/"_s, u"/root.xhtml"_s, u"root.xhtml"_s},
        {QString(), u"%E4%BD%A0.xhtml"_s, u"你.xhtml"_s},
        {QString(), u"../outside.xhtml"_s, QString()},
        {u"a/"_s, u"../../outside.xhtml"_s, QString()},
        {QString(), u"http://example.com/a.xhtml"_s, QString()},
        {QString(), u"a%2"_s, QString()},
        {QString(), u"a%00b"_s, QString()},
        {QString(), u"a\\b.xhtml"_s, QString()},
        {QString(), u"#only-fragment"_s, QString()},
        {QString(), u"folder/"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveArchiveHref(c.Base, c.Href), c.Entry) << S(c.Base) << " + " << S(c.Href);
    // The folder keeps its trailing slash. A name at the root has the empty folder with or without
    // a leading slash, just as ResolveArchiveHref treats a leading slash as the root.
    EXPECT_EQ(ArchiveFolderOf(u"OEBPS/content.opf"), u"OEBPS/"_s);
    EXPECT_EQ(ArchiveFolderOf(u"content.opf"), QString());
    EXPECT_EQ(ArchiveFolderOf(u"/content.opf"), QString());
}

TEST(EpubText, ByteOrderMarksAndInvalidUtf8)
{
    const QString text = u"你好"_s;
    // Six bytes: the mark and two characters, each one UTF-16 unit in the machine's byte order.
    // The decoder must recognise the mark and drop it.
    QByteArray utf16(reinterpret_cast<const char*>(u"\uFEFF你好"), 6);
    EXPECT_EQ(DecodeImportBytes(utf16, false).Text, text);
    // The UTF-8 byte order mark is stripped as well, leaving the same text.
    EXPECT_EQ(DecodeImportBytes("\xEF\xBB\xBF" + text.toUtf8(), false).Text, text);
    // Bytes that are not valid UTF-8 do not fail the decode: the text before them is kept and
    // Problem is set.
    const TQVDecodedText bad = DecodeImportBytes(QByteArray("ab\xFF\xFE"), false);
    EXPECT_FALSE(bad.Problem.isEmpty());
    EXPECT_TRUE(bad.Text.startsWith(u"ab"));
    EXPECT_TRUE(DecodeImportBytes(text.toUtf8(), true).Problem.isEmpty());
}

// A package document with traps: two titles, and a %LANG% placeholder that RealBook replaces. The
// manifest has percent-encoded hrefs, a notes item marked linear="NO" in capitals, items the
// reader does not take as content, an image in the spine, and an item with no file in the archive.
// The spine names the NCX item through its toc attribute, so the NCX is found although it is
// called contents.ncx and lies in nav/.
const char* const kOpf = R"(<?xml version="1.0" encoding="utf-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="id">
 <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
  <dc:title>Old</dc:title><dc:title>我的书</dc:title><dc:creator>王</dc:creator>
  <dc:language>%LANG%</dc:language><dc:rights>Rights</dc:rights><dc:publisher>Pub</dc:publisher>
  <dc:identifier id="id">urn:x</dc:identifier>
 </metadata>
 <manifest>
  <item id="ncx" href="nav/contents.ncx" media-type="application/x-dtbncx+xml"/>
  <item id="navdoc" href="Text/nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>
  <item id="cover" href="Images/cover.jpg" media-type="image/jpeg"/>
  <item id="c1" href="Text/chapter%201.xhtml" media-type="application/xhtml+xml"/>
  <item id="c2" href="Text/chapter2.xhtml" media-type="application/xhtml+xml"/>
  <item id="n1" href="Text/chapter%201_notes.xhtml" media-type="application/xhtml+xml"/>
  <item id="a" href="a.htm" media-type="application/xhtml+xml"/>
  <item id="up" href="Text/ch01.XHTML" media-type="application/xhtml+xml"/>
  <item id="gone" href="Text/missing.xhtml" media-type="application/xhtml+xml"/>
 </manifest>
 <spine toc="ncx">
  <itemref idref="c1"/><itemref idref="c2"/><itemref idref="n1" linear="NO"/><itemref idref="a"/>
  <itemref idref="up"/><itemref idref="cover"/><itemref idref="gone"/>
 </spine>
</package>)";

// Sources are relative to the NCX's own folder nav/, so ../Text/ leads to the chapters. One source
// carries a fragment, and the last points at a file the book does not have. chapter2 is expected
// to keep the outer title 第二章, not the nested Section that points at it again.
const char* const kNcx = R"(<?xml version="1.0"?>
<ncx xmlns="http://www.daisy.org/z3986/2005/ncx/" version="2005-1"><navMap>
 <navPoint id="np1"><navLabel><text>第一章</text></navLabel><content src="../Text/chapter%201.xhtml#start"/></navPoint>
 <navPoint id="np2"><navLabel><text>第二章</text></navLabel><content src="../Text/chapter2.xhtml"/>
  <navPoint id="np3"><navLabel><text>Section</text></navLabel><content src="../Text/chapter2.xhtml#s"/></navPoint>
 </navPoint>
 <navPoint id="missing"><navLabel><text>Nowhere</text></navLabel><content src="../Text/none.xhtml"/></navPoint>
</navMap></ncx>)";

// The navigation document lies in Text/, so its hrefs resolve beside the chapters. Only the toc
// nav gives titles, so the landmarks link does not name chapter2. The second title joins the
// span's text with the text after it into 导航二.
const char* const kNav = R"(<?xml version="1.0"?>
<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops"><body>
 <nav epub:type="landmarks"><ol><li><a href="chapter2.xhtml">Landmark</a></li></ol></nav>
 <nav epub:type="toc"><ol><li><a href="chapter%201.xhtml">导航一</a></li>
  <li><a href="chapter2.xhtml"><span>导航</span>二</a></li></ol></nav>
</body></html>)";

// A book shaped like real ones: the package in a folder, content in a sub-folder, an image, an NCX
// under another name that the spine names, and a navigation document.
TBookEntries RealBook(const QString& Language = u"zh-Hans"_s, bool WithNcx = true)
{
    // The first chapter's entry name has a real space, which the manifest's %20 must decode to.
    // Text/missing.xhtml gets no entry at all, so the item gone stays not found.
    TBookEntries entries = {
        {u"mimetype"_s, Mimetype()},
        {u"META-INF/container.xml"_s, Container(u"OEBPS/content.opf"_s)},
        {u"OEBPS/content.opf"_s, QString::fromUtf8(kOpf).replace(u"%LANG%"_s, Language).toUtf8()},
        {u"OEBPS/Text/nav.xhtml"_s, kNav},
        {u"OEBPS/Images/cover.jpg"_s, QByteArray("\xFF\xD8\xFF\xE0 not really a picture", 26)},
        {u"OEBPS/Text/chapter 1.xhtml"_s, Chapter(u"一"_s, u"你好"_s)},
        {u"OEBPS/Text/chapter2.xhtml"_s, Chapter(u"二"_s, u"你好你好"_s)},
        {u"OEBPS/Text/chapter 1_notes.xhtml"_s, Chapter(u"注"_s, u"你"_s)},
        {u"OEBPS/a.htm"_s, Chapter(u"a"_s, u"你"_s)},
        {u"OEBPS/Text/ch01.XHTML"_s, Chapter(u"up"_s, u"你"_s)},
    };
    // Without this entry the spine's toc names an item with no file, and titles must come from the
    // navigation document.
    if (WithNcx)
        entries.push_back({u"OEBPS/nav/contents.ncx"_s, kNcx});
    return entries;
}

class EpubReaderTest : public ::testing::Test {
protected:
    // Writes the entries to book.epub, loads that file into the one shared reader and returns it.
    // DefaultSimp is the character set used when the book's own evidence ties. EXPECT rather than
    // ASSERT lets a test go on to inspect a load that found no book. The tests that load several
    // times expect each load to replace what the previous one read.
    TQVEpubReader& Load(const TBookEntries& Entries, bool DefaultSimp = true)
    {
        EXPECT_TRUE(fReader.LoadFile(fBooks.Write(u"book.epub"_s, Entries), DefaultSimp));
        return fReader;
    }

    BookFiles fBooks;
    // Built over BookCharData(), like the reader from memory in ReadsARealWorldShapedBook, so both
    // read alike.
    TQVEpubReader fReader{&BookCharData()};
};

TEST_F(EpubReaderTest, ReadsARealWorldShapedBook)
{
    TQVEpubReader& reader = Load(RealBook());
    ASSERT_TRUE(reader.ErrorMessage().isEmpty()) << S(reader.ErrorMessage());
    EXPECT_TRUE(reader.MimeTypeOK());
    EXPECT_EQ(reader.ZipContentFolder(), u"OEBPS/"_s);
    EXPECT_EQ(reader.MetaData().Title, u"我的书"_s); // a later title overwrites an earlier one
    EXPECT_EQ(reader.MetaData().Creator, u"王"_s);
    EXPECT_EQ(reader.MetaData().Publisher, u"Pub"_s);
    EXPECT_EQ(reader.MetaData().Identifier, u"urn:x"_s);
    // As CharacterSetOfABook shows, 1 goes with zh-Hans and simplified text, 2 with zh-Hant.
    EXPECT_EQ(reader.SourceLang(), 1);
    // a.htm (too short a name), ch01.XHTML (upper-case extension) and the image are no content
    // files; the missing file stays, not found.
    ASSERT_EQ(reader.ContentFileCount(), 4);
    // Spine order is kept. The non-linear notes item keeps its place with Linear false. Items
    // without a TOC entry get an empty TocTitle, and the missing file has an empty EntryName.
    const struct {
        QString SpineID, TocTitle, Entry;
        bool Linear;
    } expected[] = {{u"c1"_s, u"第一章"_s, u"OEBPS/Text/chapter 1.xhtml"_s, true},
                    {u"c2"_s, u"第二章"_s, u"OEBPS/Text/chapter2.xhtml"_s, true},
                    {u"n1"_s, QString(), u"OEBPS/Text/chapter 1_notes.xhtml"_s, false},
                    {u"gone"_s, QString(), QString(), true}};
    for (int i = 0; i < 4; ++i) {
        const TQVEpubFileInfo& info = *reader.GetContentFileInfo(i);
        EXPECT_EQ(info.SpineID, expected[i].SpineID);
        EXPECT_EQ(info.TocTitle, expected[i].TocTitle) << i;
        EXPECT_EQ(info.EntryName, expected[i].Entry);
        EXPECT_EQ(info.Linear, expected[i].Linear);
    }
    // FileSize is the byte size of the archive entry; a content file that is not found has size 0.
    EXPECT_EQ(reader.GetContentFileInfo(0)->FileSize, Chapter(u"一"_s, u"你好"_s).size());
    EXPECT_EQ(reader.GetContentFileInfo(3)->FileSize, 0);
    // An index outside 0 to ContentFileCount()-1 gives null rather than an error.
    EXPECT_EQ(reader.GetContentFileInfo(4), nullptr);
    EXPECT_EQ(reader.GetContentFileInfo(-1), nullptr);
    // GetFileText takes a manifest href relative to the package folder, escapes included. It gives
    // empty text when no such entry exists.
    EXPECT_TRUE(reader.GetFileText(u"Text/chapter%201.xhtml"_s).contains(u"<p>你好</p>"));
    EXPECT_TRUE(reader.GetFileText(u"Text/missing.xhtml"_s).isEmpty());
    // Reading a content file that is not found fails with a message instead of giving empty text.
    const TQVEpubText missing = reader.ReadContentText(3);
    EXPECT_FALSE(missing.Ok);
    EXPECT_FALSE(missing.Problem.isEmpty());

    // The same book from memory.
    QFile file(fBooks.Path(u"book.epub"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TQVEpubReader memory(&BookCharData());
    // LoadData must read the same archive bytes alike, including the titles found through the NCX.
    memory.LoadData(file.readAll(), true);
    EXPECT_EQ(memory.ContentFileCount(), 4);
    EXPECT_EQ(memory.GetContentFileInfo(1)->TocTitle, u"第二章"_s);
}

TEST_F(EpubReaderTest, NavigationDocumentWithoutNcx)
{
    // No NCX entry, so the titles come from the toc nav of the navigation document.
    TQVEpubReader& reader = Load(RealBook(u"zh-Hans"_s, false));
    ASSERT_EQ(reader.ContentFileCount(), 4);
    EXPECT_EQ(reader.GetContentFileInfo(0)->TocTitle, u"导航一"_s);
    EXPECT_EQ(reader.GetContentFileInfo(1)->TocTitle, u"导航二"_s);
}

TEST_F(EpubReaderTest, DamagedBooksFailWithAMessage)
{
    // Each case starts from the good book and spoils or removes one entry, so a failure points at
    // that entry alone.
    const auto replaced = [](const QString& Name, const QByteArray& Data) {
        TBookEntries entries = RealBook();
        for (auto& entry : entries) {
            if (entry.first == Name)
                entry.second = Data;
        }
        return entries;
    };
    const auto without = [](const QString& Name) {
        TBookEntries entries = RealBook();
        std::erase_if(entries, [&Name](const auto& entry) { return entry.first == Name; });
        return entries;
    };
    // The mimetype must match exactly, with no line break. The container must name a rootfile that
    // stays inside the archive. The package must exist, parse and list at least one HTML item in
    // its spine. Each case must leave no content files and an ErrorMessage, yet LoadFile still
    // returns true, since Load expects that.
    const struct {
        const char* Name;
        TBookEntries Entries;
    } cases[] = {
        {"mimetype with a line break", replaced(u"mimetype"_s, "application/epub+zip\n")},
        {"wrong media type", replaced(u"mimetype"_s, "application/zip")},
        {"no mimetype", without(u"mimetype"_s)},
        {"no container", without(u"META-INF/container.xml"_s)},
        {"container without rootfile",
         replaced(u"META-INF/container.xml"_s, "<container><rootfiles/></container>")},
        {"container climbing out", replaced(u"META-INF/container.xml"_s, Container(u"../content.opf"_s))},
        {"broken package XML", replaced(u"OEBPS/content.opf"_s, "<package><spine>")},
        {"no package document", without(u"OEBPS/content.opf"_s)},
        {"no HTML in the spine",
         replaced(u"OEBPS/content.opf"_s,
                  "<package><manifest><item id='i' href='Images/cover.jpg'/></manifest>"
                  "<spine><itemref idref='i'/></spine></package>")},
    };
    for (const auto& c : cases) {
        TQVEpubReader& reader = Load(c.Entries);
        EXPECT_EQ(reader.ContentFileCount(), 0) << c.Name;
        EXPECT_FALSE(reader.ErrorMessage().isEmpty()) << c.Name;
    }
    // Not a ZIP archive at all.
    QFile file(fBooks.Path(u"text.epub"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some text, not an archive");
    file.close();
    // A file that is no archive still loads without LoadFile failing; the failure shows in the
    // empty count and the message.
    EXPECT_TRUE(fReader.LoadFile(file.fileName(), true));
    EXPECT_EQ(fReader.ContentFileCount(), 0);
    EXPECT_FALSE(fReader.ErrorMessage().isEmpty());
    // Declared entities are never expanded.
    TQVEpubReader& reader = Load(replaced(u"OEBPS/content.opf"_s,
                                          "<!DOCTYPE p [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
                                          "<package><manifest><item id='c' href='&b;.xhtml'/></manifest>"
                                          "<spine><itemref idref='c'/></spine></package>"));
    // Had &b; been expanded, the href would be 3 × 10 = 30 letters a. The reader keeps the
    // reference as written, so the item is listed but not found.
    ASSERT_EQ(reader.ContentFileCount(), 1);
    EXPECT_EQ(reader.GetContentFileInfo(0)->FileName, u"&b;.xhtml"_s);
    EXPECT_FALSE(reader.GetContentFileInfo(0)->Found());
    // A file that does not exist.
    EXPECT_FALSE(fReader.LoadFile(fBooks.Path(u"none.epub"_s), true));
}

TEST_F(EpubReaderTest, AZipBombIsRefused)
{
    TBookEntries entries = RealBook();
    // Highly compressible: a few kilobytes in the archive, more than the limit unpacked.
    const QByteArray huge(qsizetype(kMaxEpubEntryBytes) + 4096, ' ');
    for (auto& entry : entries) {
        if (entry.first == u"OEBPS/Text/chapter2.xhtml")
            entry.second = huge;
    }
    // The chapter is kMaxEpubEntryBytes + 4096 bytes, yet the book still lists 4 content files.
    // The limit bites when that chapter's text is read, while the first chapter still reads.
    TQVEpubReader& reader = Load(entries);
    ASSERT_EQ(reader.ContentFileCount(), 4);
    const TQVEpubText text = reader.ReadContentText(1);
    EXPECT_FALSE(text.Ok);
    EXPECT_TRUE(text.Problem.contains(u"too large")) << S(text.Problem);
    EXPECT_TRUE(reader.ReadContentText(0).Ok);

    // A package document that large leaves no book.
    for (auto& entry : entries) {
        if (entry.first == u"OEBPS/content.opf")
            entry.second = huge;
    }
    // The package document has to be read while loading, so the same size leaves no content files
    // and an error.
    EXPECT_EQ(Load(entries).ContentFileCount(), 0);
    EXPECT_FALSE(fReader.ErrorMessage().isEmpty());
}

TEST_F(EpubReaderTest, CharacterSetOfABook)
{
    // Builds a book whose language, title and second chapter vary; the rest is RealBook as it
    // stands.
    const auto book = [](const QString& Language, const QString& Title, const QString& Text) {
        TBookEntries entries = RealBook(Language);
        for (auto& entry : entries) {
            if (entry.first == u"OEBPS/content.opf")
                entry.second = QString::fromUtf8(entry.second).replace(u"我的书"_s, Title).toUtf8();
            if (entry.first == u"OEBPS/Text/chapter2.xhtml")
                entry.second = Chapter(u"二"_s, Text);
        }
        return entries;
    };
    // A zh-Hant or zh-Hans language, in any letter case, settles the set at once. zh-CN does not,
    // so the title's characters are weighed first, then the content's. When both tie, DefaultSimp
    // decides: true gives 1, false gives 2.
    const struct {
        QString Language, Title, Text;
        bool DefaultSimp;
        int Expected;
    } cases[] = {
        {u"zh-Hant"_s, u"书"_s, u"书书"_s, true, 2}, // the language decides without counting
        {u"ZH-HANS"_s, u"書"_s, u"書"_s, false, 1},
        {u"zh-CN"_s, u"书"_s, u"你好"_s, false, 1}, // by the title
        {u"zh-CN"_s, u"書"_s, u"你好"_s, true, 2},
        {u"zh-CN"_s, u"你好"_s, u"書書"_s, true, 2}, // a tie in the titles: the content decides
        {u"zh-CN"_s, u"你好"_s, u"你好"_s, true, 1}, // a tie throughout: the document's set
        {u"zh-CN"_s, u"你好"_s, u"你好"_s, false, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Load(book(c.Language, c.Title, c.Text), c.DefaultSimp).SourceLang(), c.Expected)
            << S(c.Language) << ' ' << S(c.Title) << ' ' << S(c.Text);
}

TEST_F(EpubReaderTest, PackageAtTheRootAndTitlesByNavPointId)
{
    // The package at the root: an empty package folder; an NCX named toc.ncx beside it whose
    // navPoint ids equal the spine's idrefs and whose sources point nowhere useful.
    const TBookEntries entries = {
        {u"mimetype"_s, Mimetype()},
        {u"META-INF/container.xml"_s, Container(u"/content.opf"_s)},
        {u"content.opf"_s, "<package><manifest><item id='one' href='one.xhtml'/></manifest>"
                           "<spine><itemref idref='one'/></spine></package>"},
        {u"toc.ncx"_s, "<ncx><navMap><navPoint id='one'><navLabel><text>一</text></navLabel>"
                       "<content src='elsewhere.xhtml'/></navPoint></navMap></ncx>"},
        {u"one.xhtml"_s, Chapter(u"一"_s, u"你"_s)},
    };
    // The container names /content.opf, and the leading slash resolves to the root, so the package
    // folder is empty.
    TQVEpubReader& reader = Load(entries);
    EXPECT_EQ(reader.ZipContentFolder(), QString());
    ASSERT_EQ(reader.ContentFileCount(), 1);
    // The source elsewhere.xhtml matches nothing, so the title comes from the navPoint whose id
    // equals the spine idref one. toc.ncx is found beside the package although no manifest item
    // names it.
    EXPECT_EQ(reader.GetContentFileInfo(0)->TocTitle, u"一"_s);
    EXPECT_TRUE(reader.GetContentFileInfo(0)->Found());
}

} // namespace
} // namespace qv::test
