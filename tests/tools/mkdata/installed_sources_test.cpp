// Facts a reader of Chinese knows, checked over the installed sources. The model is built once
// per test program run; ctest runs each test in its own process, so the checks are grouped.

#include "mkdata/source_model.h"

#include <gtest/gtest.h>

using namespace qv::mkdata;

namespace {

const TSourceData& Sources()
{
    static const TSourceData data = ReadSources(DefaultSourcePaths(QStringLiteral(QV_MKDATA_NPM_DATA_DIR)));
    return data;
}

const TSourceModel& Model()
{
    static const TSourceModel model = BuildSourceModel(Sources());
    return model;
}

const TCharInfo& Char(char16_t c)
{
    static const TCharInfo none;
    const TCharInfo* info = Model().FindChar(c);
    EXPECT_NE(info, nullptr) << QString(QChar(c)).toStdString();
    return info ? *info : none;
}

QStringList MandarinOf(char16_t c)
{
    QStringList out;
    for (const TMandReading& r : Char(c).fMandarin) {
        out.append(r.fPinyin);
    }
    return out;
}

QString Forms(const std::vector<char16_t>& forms)
{
    QString out;
    for (const char16_t c : forms) {
        out.append(QChar(c));
    }
    return out;
}

const TSourceWord* Word(const QString& simp, const QString& pinyin)
{
    for (const TSourceWord& w : Model().fWords) {
        if (w.fSimp == simp && w.fPinyin.compare(pinyin, Qt::CaseInsensitive) == 0) {
            return &w;
        }
    }
    return nullptr;
}

} // namespace

TEST(InstalledSources, EveryFileIsReadWithFewDamagedLines)
{
    for (const TSourceReadResult& file : Sources().Files()) {
        EXPECT_TRUE(file.Ok()) << file.fPath.toStdString() << ": " << file.fMessage.toStdString();
        EXPECT_GT(file.fEntries, 1000) << file.fPath.toStdString();
        EXPECT_LT(file.fSkipped * 1000, file.fEntries) << file.fPath.toStdString();
    }
    EXPECT_GT(Sources().fCedict.fEntries.size(), 100000u);
    EXPECT_GT(Model().fChars.size(), 20000u);
}

TEST(InstalledSources, CharacterReadingsFormsAndSets)
{
    const QStringList xing = MandarinOf(u'行');
    ASSERT_GE(xing.size(), 2);
    EXPECT_EQ(xing[0], QStringLiteral("xing2"));
    EXPECT_TRUE(xing.contains(QStringLiteral("hang2")));

    const QStringList le = MandarinOf(u'了');
    ASSERT_GE(le.size(), 2);
    EXPECT_EQ(le[0], QStringLiteral("le5"));
    EXPECT_TRUE(le.contains(QStringLiteral("liao3")));

    const TCharInfo& fa = Char(u'发');
    ASSERT_NE(fa.FindMandarin(u"fa1"), nullptr);
    ASSERT_NE(fa.FindMandarin(u"fa4"), nullptr);
    EXPECT_EQ(Forms(fa.FindMandarin(u"fa1")->fTradForms), QStringLiteral("發"));
    EXPECT_EQ(Forms(fa.FindMandarin(u"fa4")->fTradForms), QStringLiteral("髮"));
    EXPECT_TRUE(fa.FindMandarin(u"fa1")->fSimpForms.empty());  // 发 is no traditional form
    EXPECT_EQ(Forms(Char(u'發').FindMandarin(u"fa1")->fSimpForms), QStringLiteral("发"));

    const TCharInfo& men = Char(u'們');
    EXPECT_TRUE(men.fInBig5);
    EXPECT_FALSE(men.fInGB2312);
    EXPECT_TRUE(Char(u'们').fInGB2312);
    EXPECT_FALSE(Char(u'们').fInBig5);
    EXPECT_EQ(Char(u'们').fTotalStrokes, 5);
    EXPECT_EQ(Char(u'们').fRadical, 9);
    EXPECT_EQ(Char(u'们').fFurtherStrokes, 3);
    EXPECT_TRUE(Char(u'龟').fSimplifiedRadical);
}

TEST(InstalledSources, CantoneseReadingsAndPairs)
{
    const TCharInfo& hou = Char(u'好');
    ASSERT_GE(hou.fCantonese.size(), 2u);
    EXPECT_EQ(hou.fCantonese[0].fJyutping, QStringLiteral("hou2"));
    EXPECT_EQ(hou.fCantonese[1].fJyutping, QStringLiteral("hou3"));
    EXPECT_EQ(hou.FindMandarin(u"hao3")->fCantonese, QStringLiteral("hou2"));
    EXPECT_EQ(hou.FindMandarin(u"hao4")->fCantonese, QStringLiteral("hou3"));

    const TCharInfo& hang = Char(u'行');
    EXPECT_EQ(hang.FindMandarin(u"xing2")->fCantonese, QStringLiteral("hang4"));
    EXPECT_EQ(hang.FindMandarin(u"hang2")->fCantonese, QStringLiteral("hong4"));
    EXPECT_FALSE(hang.FindMandarin(u"hang2")->fCantoneseGuessed);
    EXPECT_EQ(hang.FindCantonese(u"hong4")->fMandarin, QStringLiteral("hang2"));
}

TEST(InstalledSources, WordReadingsAndFrequencies)
{
    const TSourceWord* china = Word(QStringLiteral("中国"), QStringLiteral("zhong1 guo2"));
    ASSERT_NE(china, nullptr);
    EXPECT_EQ(china->fTrad, QStringLiteral("中國"));
    EXPECT_EQ(china->fPinyin, QStringLiteral("Zhong1 guo2"));  // proper noun: capital kept
    EXPECT_EQ(china->fJyutping, QStringLiteral("zung1 gwok3"));
    EXPECT_EQ(china->fJyutpingSource, TJyutpingSource::RimeWord);
    EXPECT_GT(china->fFrequency, 0);

    const TSourceWord* bank = Word(QStringLiteral("银行"), QStringLiteral("yin2 hang2"));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->fJyutping, QStringLiteral("ngan4 hong4"));
    EXPECT_GT(bank->fRank, 0);
    EXPECT_LT(china->fRank, bank->fRank);
}
