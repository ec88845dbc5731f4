// Annotated text as an RTF document, written a paragraph at a time.

#include "core/conversion/rtf_text.h"
#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/targets/annotated_rtf.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

class AnnotatedRtf : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetListSeparator(u',');
        test::AddWord(fDict, {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, 1});
        test::AddDef(fDict, 1, u"bank <b>&\"\\field(x)"_s);
        fDict.CreateMainIndexes();
        fSource.CharSet = 1;
        fTarget.CharSet = 1;
        fTarget.RomScheme = 2;
        fTarget.Def1LangID = 1;
        fTarget.UseFirstDef = true;
    }
    void TearDown() override { SetListSeparator(QChar()); }

    QByteArray Written(const QStringList& paragraphs)
    {
        QString out;
        QTextStream stream(&out);
        const auto writer = MakeRtfAnnotationWriter(fTarget, stream);
        TAnnotationStream annotation(fSource, fTarget, false);
        for (const QString& paragraph : paragraphs)
            writer->Write(annotation.Add(paragraph));
        writer->Write(annotation.Finish());
        writer->Finish();
        stream.flush();
        return out.toLatin1();
    }

    test::TTestSettings fSettings;
    TDictionary fDict;
    TScopedDictionary fScoped{fDict};
    TConvertDetails fSource;
    TConvertDetails fTarget;
};

TEST_F(AnnotatedRtf, OneFieldPerWordAndNoInjectedGroups)
{
    const QByteArray rtf = Written({u"银行 x\n"_s, u"走银行"_s});
    EXPECT_TRUE(rtf.startsWith("{\\rtf1{\\fonttbl"));
    EXPECT_TRUE(rtf.endsWith("}\n"));
    EXPECT_EQ(rtf.count("{\\field{\\*\\fldinst EQ \\\\o("), 3); // 银行, 走, 银行
    EXPECT_EQ(rtf.count("\\par\n"), 1);
    EXPECT_TRUE(rtf.contains("(yin2-hang2)")) << rtf.constData();
    // The backslash cannot start a field switch: it is shown as a full-width backslash.
    EXPECT_TRUE(rtf.contains("(bank <b>&\"\\u-196?field[x])")) << rtf.constData();
    // Paragraph by paragraph or as a whole: the same document.
    EXPECT_EQ(rtf, Written({u"银行 x\n走银行"_s}));
}

TEST_F(AnnotatedRtf, EveryFontUsedIsInTheTableWrittenBeforeIt)
{
    // The first paragraph has no word: the fonts of the words come later but are declared first.
    const QString rtf = QString::fromLatin1(Written({u"x\u0001\n"_s, u"银行"_s}));
    const qsizetype tableEnd = rtf.indexOf(u"}}"_s);
    const QRegularExpression used(u"\\\\f(\\d+)\\\\fs"_s);
    for (const QRegularExpressionMatch& match : used.globalMatch(rtf))
        EXPECT_TRUE(rtf.first(tableEnd).contains(u"{\\f"_s + match.captured(1) + u' ')) << rtf.toStdString();
    // A control character would not be valid RTF text.
    EXPECT_FALSE(rtf.contains(u"\\u1?"_s)) << rtf.toStdString();
}

} // namespace
} // namespace qv
