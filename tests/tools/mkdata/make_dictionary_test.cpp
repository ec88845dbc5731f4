// The shipped dictionary: the definitions of an entry, and checks over the generated file.

#include "core/char_lookup/variant_correction.h"
#include "core/dictionary/dictionary.h"
#include "core/settings/options.h"
#include "mkdata/entry_order.h"
#include "mkdata/make_dictionary.h"
#include "tools/shipped_dictionary_fixture.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace qv::mkdata {
namespace {

using namespace Qt::StringLiterals;

TEST(ShippedDefinitions, SensesClassifiersAndPartsOfSpeech)
{
    const TDefsDataArray defs =
        ShippedDefinitions({u"bank"_s, u"CL:家[jia1],間|间[jian1]"_s, u"to walk {fast}"_s, u"bank"_s,
                            u"classifier for books"_s, u"suffix forming nouns"_s});
    ASSERT_EQ(defs.size(), 4u);
    EXPECT_EQ(defs[0].DefText, u"bank");
    EXPECT_EQ(defs[0].Notes, u"CL:家[jia1],間|间[jian1]");
    EXPECT_EQ(defs[0].POSID, posNoun);
    EXPECT_EQ(defs[0].Language, 1);
    EXPECT_EQ(defs[1].DefText, u"to walk (fast)"); // braces would read as legacy notes
    EXPECT_EQ(defs[1].POSID, posVerb);
    EXPECT_EQ(defs[2].POSID, posMeasure);
    EXPECT_EQ(defs[3].POSID, posSuffix);

    const QString longSense = QString(u"word "_s).repeated(60).trimmed();
    const TDefsDataArray cut = ShippedDefinitions({longSense});
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LE(cut[0].DefText.toUtf8().size(), DictMaxDefTextBytes);
    EXPECT_FALSE(cut[0].Notes.isEmpty());
    EXPECT_TRUE(TDictionary::RecordFitsStore(TChinWordData(), cut));

    // A reader sees the first definition: pointers and surnames go after the real senses.
    const TDefsDataArray zhong = ShippedDefinitions({u"surname Zhong"_s, u"(bound form) China; Chinese"_s});
    ASSERT_EQ(zhong.size(), 2u);
    EXPECT_EQ(zhong[0].DefText, u"(bound form) China; Chinese");
    EXPECT_EQ(zhong[1].DefText, u"surname Zhong");
}

// Over the generated Data folder.
class ShippedDictionary : public test::TShippedDictionaryTest {
protected:
    // The WordIDs whose simplified (or traditional) text is Text.
    static std::vector<int> Find(const QString& Text, TChinSortOrders Index = cdxSimplified)
    {
        std::vector<int> positions;
        std::vector<int> ids;
        fDict->GetChinDictIDs(Text, Index, positions);
        for (int p : positions)
            ids.push_back(fDict->GetWordIDFromIndex(p, Index));
        return ids;
    }
};

TEST_F(ShippedDictionary, LoadsCleanWithTheExpectedSize)
{
    ASSERT_TRUE(fLoaded);
    EXPECT_TRUE(fDict->Saved()); // nothing for a start-up save to do
    EXPECT_GE(fDict->GetChinWordCount(), 110000);
    EXPECT_EQ(fDict->LanguageList, QStringList{u"English=1"_s});
    for (const QString& shortText : {u"v"_s, u"adv"_s, u"adj"_s, u"suff"_s, u"n"_s, u"mw"_s})
        EXPECT_GT(TDictionary::CPFindShortText(shortText, fDict->POSList), 0) << shortText.toStdString();
}

TEST_F(ShippedDictionary, KnownWordsAndReadings)
{
    const std::vector<int> china = Find(u"中国"_s);
    ASSERT_FALSE(china.empty());
    EXPECT_EQ(fDict->GetCWMandRaw(china[0]), u"Zhong1 guo2");
    EXPECT_EQ(fDict->GetCWCantRaw(china[0]), u"jung1 gwok3");
    EXPECT_EQ(fDict->GetCWTrad(china[0]), u"中國");
    EXPECT_FALSE(fDict->GetChinWord_CantNeedsCheck(china[0]));

    const std::vector<int> bank = Find(u"银行"_s);
    ASSERT_FALSE(bank.empty());
    EXPECT_EQ(fDict->GetCWMandRaw(bank[0]), u"yin2 hang2");
    EXPECT_EQ(fDict->GetCWFirstDefText(bank[0], 1), u"bank");
    EXPECT_GT(fDict->GetCWFreq(bank[0]), 0);

    // Segmentation hints from the word frequency list: frequent words above normal, rare ones below.
    EXPECT_EQ(fDict->GetCWSegFreq(bank[0]), SegFreqAbove1);
    EXPECT_EQ(fDict->GetCWSegFreq(Find(u"中的"_s).at(0)), SegFreqBelow);
    EXPECT_EQ(fDict->GetCWSegFreq(Find(u"银"_s).at(0)), 0);

    // More frequent words rank higher.
    const std::vector<int> de = Find(u"的"_s);
    ASSERT_FALSE(de.empty());
    EXPECT_LT(fDict->GetCWRank(de[0]), fDict->GetCWRank(bank[0]));
}

// The hand-checked table of the usual reading and a real gloss of the most frequent characters and
// words: the first entry of each text, the one look-up and annotation show, must give them.
TEST_F(ShippedDictionary, FrequentTextsShowTheirUsualReadingAndARealGloss)
{
    QFile table(QStringLiteral(QV_TEST_DATA_DIR "/mkdata/usual_readings.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    int rows = 0;
    for (const QByteArray& raw : table.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        ASSERT_GE(fields.size(), 3) << raw.toStdString();
        ++rows;
        const std::vector<int> ids = Find(fields[0]);
        ASSERT_FALSE(ids.empty()) << raw.toStdString();
        const QString gloss = fDict->GetCWFirstDefText(ids[0], 1);
        EXPECT_EQ(fDict->GetCWMandRaw(ids[0]), fields[1]) << raw.toStdString();
        EXPECT_TRUE(gloss.startsWith(fields[2])) << raw.toStdString() << " shows " << gloss.toStdString();
        EXPECT_FALSE(IsCrossReferenceSense(gloss)) << raw.toStdString();
        EXPECT_FALSE(fDict->GetCWCantRaw(ids[0]).isEmpty()) << raw.toStdString();
    }
    EXPECT_GE(rows, 500);
}

// Entries are written in rank order: the first 3,000 texts are the most frequent words. Where any
// entry of a text has a real first definition, the first entry shows one.
TEST_F(ShippedDictionary, NoCrossReferenceGlossAmongTheMostFrequentWords)
{
    ASSERT_TRUE(fLoaded);
    QSet<QString> texts;
    for (int id = 1; id <= fDict->GetChinWordCount() && texts.size() < 3000; ++id) {
        const QString text = fDict->GetCWSimp(id);
        if (texts.contains(text))
            continue;
        texts.insert(text);
        const std::vector<int> ids = Find(text);
        ASSERT_FALSE(ids.empty()) << text.toStdString();
        const auto real = [](const QString& gloss) { return !IsCrossReferenceSense(gloss); };
        const bool anyReal = std::any_of(
            ids.begin(), ids.end(), [&](int wordID) { return real(fDict->GetCWFirstDefText(wordID, 1)); });
        if (anyReal) {
            EXPECT_TRUE(real(fDict->GetCWFirstDefText(ids[0], 1))) << text.toStdString();
        }
    }
}

// The variant correction of traditional text never loses a word: every corrected traditional
// form of an entry is an entry with the same reading and, where the entry has one, a real sense.
TEST_F(ShippedDictionary, EveryTraditionalFormTheVariantCorrectionMakesIsAWord)
{
    ASSERT_TRUE(fLoaded);
    int corrected = 0;
    for (int id = 1; id <= fDict->GetChinWordCount(); ++id) {
        QString text = fDict->GetCWTrad(id);
        (void)CorrectTradVariants(text);
        if (text == fDict->GetCWTrad(id))
            continue;
        ++corrected;
        const QString reading = fDict->GetCWMandRaw(id);
        const bool real = !IsCrossReferenceSense(fDict->GetCWFirstDefText(id, 1));
        const std::vector<int> ids = Find(text, cdxTraditional);
        EXPECT_TRUE(
            std::any_of(ids.begin(), ids.end(),
                        [&](int other) {
                            return fDict->GetCWMandRaw(other).compare(reading, Qt::CaseInsensitive) == 0 &&
                                   (!real || !IsCrossReferenceSense(fDict->GetCWFirstDefText(other, 1)));
                        }))
            << fDict->GetCWTrad(id).toStdString() << " becomes " << text.toStdString();
    }
    EXPECT_GT(corrected, 100); // 眾 alone is in over a hundred words
}

} // namespace
} // namespace qv::mkdata
