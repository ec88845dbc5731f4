/*
 * A fixture for the import tests, built on AnalysisTest. SetUp adds a small dictionary of Mandarin
 * entries, and the fixture keeps a TQVWordAnalysis over the test's pattern tables. ImportDoc wires
 * the fixture's clipboard, dictionary and analysis into a new document and sets its language and
 * romanizations to 1. Text and Html build on ImportDoc and fail the test when a load is not Ok.
 * Html clears fUnknownTags first, so a test sees only the last load's unknown tags. Words renders
 * each word as lead|main|trail for comparing.
 */
#pragma once

// Documents over a small dictionary made in the test, with the word analysis over the test's
// pattern tables, for the text and HTML loaders.

#include "core/documents/analysis/analysis_fixture.h"
#include "core/documents/analysis/word_analysis.h"
#include "core/documents/import/html_import.h"
#include "core/documents/import/text_import.h"

namespace qv::test {

class ImportTest : public AnalysisTest {
protected:
    void SetUp() override
    {
        AnalysisTest::SetUp();
        // 王 and 李 appear twice, with readings that differ only in a capital letter, so each has
        // two entries that IdOfReading can tell apart.
        for (const auto& [text, reading] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
                 {u"我们", u"wo3 men5"},
                 {u"是", u"shi4"},
                 {u"学生", u"xue2 sheng5"},
                 {u"书", u"shu1"},
                 {u"中文", u"zhong1 wen2"},
                 {u"约翰福音", u"yue1 han4 fu2 yin1"},
                 {u"犹大书", u"you2 da4 shu1"},
                 {u"永生", u"yong3 sheng1"},
                 {u"必", u"bi4"},
                 {u"得", u"de2"},
                 {u"你好", u"ni3 hao3"},
                 {u"你", u"ni3"},
                 {u"我", u"wo3"},
                 {u"姓", u"xing4"},
                 {u"王", u"wang2"},
                 {u"王", u"Wang2"},
                 {u"李", u"li3"},
                 {u"李", u"Li3"},
                 {u"甲", u"jia3"},
                 {u"乙", u"yi3"},
                 {u"丙", u"bing3"}})
            Entry(QString::fromUtf16(text), QString::fromUtf16(reading));
        (void)Context();
    }

    std::unique_ptr<TQVDocument> ImportDoc()
    {
        TQVDocEnvironment env = Environment(fClipboard.get());
        env.Dictionary = &fDict;
        env.Analysis = &fAnalysis;
        auto doc = std::make_unique<TQVDocument>(QStringLiteral("Doc"), env);
        doc->SetMainLanguage(1);
        doc->SetMainRomanization(1);
        doc->SetOutputRomanization(1);
        return doc;
    }

    // The entry with these characters and this Mandarin reading; -1 when none.
    int IdOfReading(const QString& simp, const QString& mandarin) const
    {
        // Ids run from 1 through GetChinWordCount inclusive.
        for (int id = 1; id <= fDict.GetChinWordCount(); ++id) {
            if (fDict.GetCWSimp(id) == simp && fDict.GetCWMandRaw(id) == mandarin)
                return id;
        }
        return -1;
    }

    // "lead|main|trail" of every word.
    static QStringList Words(const TQVDocument& doc)
    {
        QStringList words;
        for (int i = 0; i < doc.WordCount(); ++i) {
            const TQVWord& word = *doc.Word(i);
            words << word.LeadPunct() + u'|' + word.MainText() + u'|' + word.TrailPunct();
        }
        return words;
    }

    std::unique_ptr<TQVDocument> Text(const QString& text, int mode = 0, bool preserveLayout = false)
    {
        auto doc = ImportDoc();
        EXPECT_TRUE(LoadPlainString(*doc, fAnalysis, text, mode, preserveLayout).Ok);
        return doc;
    }

    std::unique_ptr<TQVDocument> Html(const QString& html, TQVHtmlImportOptions options = {})
    {
        auto doc = ImportDoc();
        fUnknownTags.clear();
        EXPECT_TRUE(LoadHTMLString(*doc, fAnalysis, html, options, fUnknownTags).Ok);
        return doc;
    }

    // fPatterns belongs to the base fixture, which is built before this member, so the pointer is
    // already valid.
    TQVWordAnalysis fAnalysis{&fPatterns};
    QStringList fUnknownTags;
};

} // namespace qv::test
