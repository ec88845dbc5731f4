// Files of the older layout record neither character set nor scheme: both are found from the
// words, over the generated character tables.

#include "document_fixture.h"

using namespace Qt::StringLiterals;

namespace qv::test {
namespace {

// Loads files in the older layout, which have a page layout section and word lines but no document
// properties section.
class OlderFileTest : public DocumentTest {
protected:
    // Runs once before the suite. It points QUORVEL_DATA_DIR at the generated data directory, so
    // the character tables the loader reads are the built ones.
    static void SetUpTestSuite() { qputenv("QUORVEL_DATA_DIR", QByteArray(QV_GENERATED_DATA_DIR)); }

    std::unique_ptr<TQVDocument> Load(const QStringList& words)
    {
        QStringList lines{u"[Page layout]"_s, u"PaperSize=A5"_s, QString(), u"[Words]"_s};
        lines << words;
        auto doc = NewDoc();
        // The new document's word list is emptied, so the loaded lines give the only words.
        doc->Words().Clear();
        const TQVDocLoadResult result = doc->LoadFromStrings(lines, true);
        EXPECT_TRUE(result.Ok);
        // OlderFormat reports that the lines were read as the older layout.
        EXPECT_TRUE(result.OlderFormat);
        return doc;
    }
};

TEST_F(OlderFileTest, TraditionalWordsGiveTheTraditionalSet)
{
    auto doc = Load({u"\t\t這個\t\tzhège\t"_s, u"\t\t問題\t。\twèntí\t"_s, u"\t\t我\t\twǒ\t"_s});
    EXPECT_EQ(doc->MainLanguage(), 2);
    EXPECT_EQ(doc->SubLanguage(), 0);
    EXPECT_EQ(doc->MainRomanization(), 1);
    EXPECT_EQ(doc->OutputLanguage(), 2);
    ASSERT_EQ(doc->WordCount(), 3);
    EXPECT_EQ(doc->Word(1)->MainText(), u"問題"_s);
    // The tone-marked reading in the file, wèntí, is stored as numbered syllables.
    EXPECT_EQ(doc->Word(1)->Mandarin(), u"wen4 ti2"_s);
}

TEST_F(OlderFileTest, SimplifiedWordsWithoutReadings)
{
    auto doc = Load({u"\t\t这个\t"_s, u"\t\t问题\t"_s});
    EXPECT_EQ(doc->MainLanguage(), 1);
    // With no readings in any word, the scheme comes out as 0.
    EXPECT_EQ(doc->MainRomanization(), 0);
    // The page layout section is still read in the older layout.
    EXPECT_EQ(doc->PageLayout().PaperSize, pgsA5);
}

} // namespace
} // namespace qv::test
