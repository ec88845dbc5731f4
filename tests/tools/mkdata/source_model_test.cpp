// The model built from the fixture sources of tests/data/mkdata: a few characters and words whose
// readings, forms and pairings a reader knows.

#include "mkdata/source_model.h"
#include "mkdata_fixtures.h"

#include <gtest/gtest.h>

using namespace qv::mkdata;
using namespace qv::mkdata::test;

namespace {

class SourceModel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const TFixtureDir dir;
        fData = new TSourceData(ReadSources(FixtureSources(dir)));
        fModel = new TSourceModel(BuildSourceModel(*fData));
    }
    static void TearDownTestSuite()
    {
        delete fModel;
        delete fData;
    }

    static const TCharInfo& Char(char16_t c)
    {
        const TCharInfo* info = fModel->FindChar(c);
        EXPECT_NE(info, nullptr) << QString(QChar(c)).toStdString();
        static const TCharInfo none;
        return info ? *info : none;
    }
    static QStringList Mandarin(char16_t c)
    {
        QStringList out;
        for (const TMandReading& r : Char(c).Mandarin) {
            out.append(r.Pinyin);
        }
        return out;
    }
    static QStringList Cantonese(char16_t c)
    {
        QStringList out;
        for (const TCantReading& r : Char(c).Cantonese) {
            out.append(r.Jyutping);
        }
        return out;
    }
    static const TMandReading& Reading(char16_t c, const char16_t* pinyin)
    {
        static const TMandReading none;
        const TMandReading* r = Char(c).FindMandarin(QStringView(pinyin));
        EXPECT_NE(r, nullptr) << QString::fromUtf16(pinyin).toStdString();
        return r ? *r : none;
    }
    static QString Trads(char16_t c, const char16_t* pinyin) { return Forms(Reading(c, pinyin).TradForms); }
    static QString Simps(char16_t c, const char16_t* pinyin) { return Forms(Reading(c, pinyin).SimpForms); }
    static QString Forms(const std::vector<char16_t>& forms)
    {
        QString out;
        for (const char16_t f : forms) {
            out.append(QChar(f));
        }
        return out;
    }
    static const TSourceWord* Word(const QString& trad, const QString& pinyin)
    {
        for (const TSourceWord& w : fModel->Words) {
            if (w.Trad == trad && w.Pinyin == pinyin) {
                return &w;
            }
        }
        ADD_FAILURE() << trad.toStdString() << " " << pinyin.toStdString();
        return nullptr;
    }

    static inline TSourceData* fData = nullptr;
    static inline TSourceModel* fModel = nullptr;
};

QStringList L(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* item : items) {
        out.append(QString::fromUtf16(item));
    }
    return out;
}

} // namespace

TEST_F(SourceModel, TheUsualReadingComesFirstThenTheOthersByWordFrequency)
{
    EXPECT_TRUE(fData->Ok());
    // kMandarin's reading leads even when words use another one more (了解 liao3).
    EXPECT_EQ(Mandarin(u'了'), L({u"le5", u"liao3", u"liao4"}));
    EXPECT_EQ(Mandarin(u'行'), L({u"xing2", u"hang2", u"xing4"}));
    // hao4 (好客) outweighs hao1, which the sources name first.
    EXPECT_EQ(Mandarin(u'好'), L({u"hao3", u"hao4", u"hao1"}));
    EXPECT_EQ(Mandarin(u'干'), L({u"gan4", u"gan1", u"an4"}));
    EXPECT_EQ(Mandarin(u'乾'), L({u"qian2", u"gan1"}));
    EXPECT_EQ(Mandarin(u'女'), L({u"nv3"}));
    EXPECT_GT(Reading(u'行', u"hang2").WordWeight, Reading(u'行', u"xing2").WordWeight);
}

TEST_F(SourceModel, CharacterFormsDependOnTheReading)
{
    EXPECT_EQ(Trads(u'发', u"fa1"), QStringLiteral("發"));
    EXPECT_EQ(Trads(u'发', u"fa4"), QStringLiteral("髮"));
    EXPECT_EQ(Simps(u'发', u"fa1"), QString()); // 发 is no traditional character
    EXPECT_EQ(Simps(u'發', u"fa1"), QStringLiteral("发"));
    EXPECT_EQ(Trads(u'發', u"fa1"), QString()); // 發 is no simplified character

    EXPECT_EQ(Trads(u'干', u"gan1"), QStringLiteral("乾干")); // 乾淨 is used more than 若干
    EXPECT_EQ(Simps(u'干', u"gan1"), QStringLiteral("干"));
    EXPECT_EQ(Trads(u'干', u"gan4"), QStringLiteral("幹"));
    EXPECT_EQ(Simps(u'干', u"gan4"), QString());
    EXPECT_EQ(Simps(u'乾', u"gan1"), QStringLiteral("干"));
    EXPECT_EQ(Trads(u'乾', u"qian2"), QStringLiteral("乾"));
    EXPECT_FALSE(Reading(u'干', u"gan1").FormsGuessed);
}

TEST_F(SourceModel, ReadingsWithoutDictionaryEntriesTakeTheUnihanVariants)
{
    // 干 àn: 干 lists itself among its variants, so it is its own form.
    EXPECT_TRUE(Reading(u'干', u"an4").FormsGuessed);
    EXPECT_EQ(Trads(u'干', u"an4"), QStringLiteral("干"));
    EXPECT_EQ(Simps(u'干', u"an4"), QStringLiteral("干"));
    // 发 bō: a simplified character only; both traditional forms learn the reading.
    EXPECT_EQ(Trads(u'发', u"bo1"), QStringLiteral("發髮"));
    EXPECT_EQ(Simps(u'发', u"bo1"), QString());
    EXPECT_EQ(Simps(u'發', u"bo1"), QStringLiteral("发"));
    EXPECT_EQ(Simps(u'髮', u"bo1"), QStringLiteral("发"));
    EXPECT_TRUE(Reading(u'髮', u"bo1").FormsGuessed);
}

TEST_F(SourceModel, CantoneseReadingsByRimeWeightThenUnihan)
{
    EXPECT_EQ(Cantonese(u'好'), L({u"hou2", u"hou3"}));              // the unweighted reading before 5%
    EXPECT_EQ(Cantonese(u'行'), L({u"hang4", u"hong4", u"haang4"})); // equal weights: kCantonese first
    EXPECT_EQ(Cantonese(u'了'), L({u"liu5", u"liu1", u"liu4"}));     // liu4 only in Unihan
    EXPECT_EQ(Char(u'了').Cantonese[2].Weight, -1);
    // 发 is not in the rime list: it reads as its traditional forms do.
    EXPECT_EQ(Cantonese(u'发'), L({u"faat3"}));
    EXPECT_TRUE(Char(u'发').HasCantonese());
    EXPECT_FALSE(Char(u'女').HasCantonese());
}

TEST_F(SourceModel, ReadingsArePairedByAligningWords)
{
    // 行人 hang4 jan4 and 銀行 ngan4 hong4; 行行 has two readings on both sides and follows them.
    EXPECT_EQ(Reading(u'行', u"xing2").Cantonese, QStringLiteral("hang4"));
    EXPECT_EQ(Reading(u'行', u"hang2").Cantonese, QStringLiteral("hong4"));
    EXPECT_FALSE(Reading(u'行', u"hang2").CantoneseGuessed);
    EXPECT_EQ(Char(u'行').FindCantonese(u"hong4")->Mandarin, QStringLiteral("hang2"));
    EXPECT_EQ(Reading(u'好', u"hao4").Cantonese, QStringLiteral("hou3"));
    EXPECT_EQ(Reading(u'银', u"yin2").Cantonese, QStringLiteral("ngan4")); // through 銀, in 银行

    // Without words: the most common Cantonese reading, marked as a guess.
    EXPECT_EQ(Reading(u'行', u"xing4").Cantonese, QStringLiteral("hang4"));
    EXPECT_TRUE(Reading(u'行', u"xing4").CantoneseGuessed);
    EXPECT_TRUE(Char(u'行').FindCantonese(u"haang4")->MandarinGuessed);
    // A single Cantonese reading is no guess.
    EXPECT_EQ(Reading(u'发', u"fa4").Cantonese, QStringLiteral("faat3"));
    EXPECT_FALSE(Reading(u'发', u"fa4").CantoneseGuessed);
}

TEST_F(SourceModel, WordsCarryStoredPinyinJyutpingAndFrequency)
{
    const TSourceWord* china = Word(QStringLiteral("中國"), QStringLiteral("Zhong1 guo2"));
    ASSERT_NE(china, nullptr);
    EXPECT_EQ(china->Simp, QStringLiteral("中国"));
    EXPECT_EQ(china->Jyutping, QStringLiteral("zung1 gwok3"));
    EXPECT_EQ(china->JyutpingSource, TJyutpingSource::RimeWord);
    EXPECT_EQ(china->Frequency, 1000);
    EXPECT_EQ(china->Rank, 1);
    EXPECT_EQ(china->Definitions, QStringList{QStringLiteral("China")});

    const TSourceWord* bank = Word(QStringLiteral("銀行"), QStringLiteral("yin2 hang2"));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->Jyutping, QStringLiteral("ngan4 hong4"));
    EXPECT_EQ(bank->Rank, 4); // a second, lower count of the same word is ignored

    EXPECT_EQ(Word(QStringLiteral("行行"), QStringLiteral("xing2 xing2"))->Jyutping,
              QStringLiteral("hang4 hang4"));
    EXPECT_EQ(Word(QStringLiteral("行行"), QStringLiteral("hang2 hang2"))->Jyutping,
              QStringLiteral("hong4 hong4"));

    // A single character: the reading of rime's character list that words pair with its Mandarin.
    const TSourceWord* good = Word(QStringLiteral("好"), QStringLiteral("hao3"));
    EXPECT_EQ(good->Jyutping, QStringLiteral("hou2"));
    EXPECT_EQ(good->JyutpingSource, TJyutpingSource::RimeChar);
    EXPECT_EQ(good->Rank, 0);
    // 瞭 has no Cantonese reading of its own: those of its simplified form 了 (了解 liu5 gaai2).
    const TSourceWord* clear = Word(QStringLiteral("瞭"), QStringLiteral("liao3"));
    EXPECT_EQ(clear->Jyutping, QStringLiteral("liu5"));
    EXPECT_EQ(clear->JyutpingSource, TJyutpingSource::RimeChar);
    // No word pairs le5: a guess that needs a check.
    EXPECT_EQ(Word(QStringLiteral("了"), QStringLiteral("le5"))->JyutpingSource, TJyutpingSource::Composed);

    EXPECT_EQ(Word(QStringLiteral("髮"), QStringLiteral("fa4"))->Jyutping, QStringLiteral("faat3"));
    EXPECT_EQ(Word(QStringLiteral("發展"), QStringLiteral("fa1 zhan3"))->JyutpingSource,
              TJyutpingSource::None);
    EXPECT_EQ(Word(QStringLiteral("一下兒"), QStringLiteral("yi1 xia4 r5"))->Jyutping, QString());
    EXPECT_NE(Word(QStringLiteral("亞當·斯密"), QStringLiteral("Ya4 dang1 | Si1 mi4")), nullptr);
    EXPECT_NE(Word(QStringLiteral("女"), QStringLiteral("nv3")), nullptr);
}

TEST_F(SourceModel, CharacterFactsFromUnihanAndTheFrequencyList)
{
    const TCharInfo& fa = Char(u'发');
    EXPECT_EQ(fa.TotalStrokes, 5);
    EXPECT_EQ(fa.Radical, 29);
    EXPECT_EQ(fa.FurtherStrokes, 3);
    EXPECT_TRUE(fa.InGB2312);
    EXPECT_FALSE(fa.InBig5);
    EXPECT_EQ(fa.CharRank, 2);
    EXPECT_TRUE(Char(u'發').InBig5);
    EXPECT_FALSE(Char(u'發').InGB2312);
    EXPECT_EQ(Char(u'了').CharCount, 2128528);
}

TEST(SourceModelMissing, MissingSourcesGiveAnEmptyModel)
{
    TSourcePaths paths;
    paths.UnihanDir = QStringLiteral("/nonexistent");
    paths.Cedict = QStringLiteral("/nonexistent/cedict_ts.u8.js");
    const TSourceData data = ReadSources(paths);
    EXPECT_FALSE(data.Ok());
    for (const TSourceReadResult& file : data.Files()) {
        EXPECT_FALSE(file.Found);
    }
    const TSourceModel model = BuildSourceModel(data);
    EXPECT_TRUE(model.Chars.empty());
    EXPECT_TRUE(model.Words.empty());
}
