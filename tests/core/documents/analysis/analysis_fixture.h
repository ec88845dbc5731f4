#pragma once

// Documents over a small dictionary made in the test and pattern tables with the plural suffix
// rule, for the segmentation and the word analysis.

#include "core/dictionary/dictionary.h"
#include "core/dictionary/dictionary_fixture.h"
#include "core/documents/analysis/doc_segmentation.h"
#include "core/documents/document_fixture.h"
#include "core/patterns/chinese_patterns.h"

#include <QStringList>

namespace qv::test {

class AnalysisTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(fPatterns.AddRomPattern(u"*"_qs, u"^^们"_qs, u"^^們"_qs, u"*"_qs, {}, {}, 0, false));
        ASSERT_TRUE(fPatterns.AddRomPattern(u"*"_qs, u"^们"_qs, u"^們"_qs, u"*"_qs, {}, {}, 0, false));
    }

    // Adds an entry whose simplified and traditional texts are the same.
    void Entry(const QString& simp, const QString& mand, int rank = 100, std::uint8_t segFreq = 0,
               std::uint8_t segSpec = 0, const QString& def = {})
    {
        test::AddWord(fDict, {simp, simp, mand, {}, rank, 0, segFreq, segSpec});
        if (!def.isEmpty())
            test::AddDef(fDict, 1, def);
        fIndexed = false;
    }

    // The ID of the first entry with these characters, -1 when none.
    int IdOf(const QString& simp)
    {
        (void)Context();
        return fDict.GetChinWordFirstID(simp, simp, {}, {});
    }

    TSegContext Context()
    {
        if (!fIndexed) {
            fDict.CreateMainIndexes();
            fIndexed = true;
        }
        return TSegContext{&fDict, &fPatterns, true};
    }

    std::unique_ptr<TQVDocument> DocOf(const QStringList& words)
    {
        auto doc = NewDoc();
        for (const QString& w : words)
            AddWord(*doc, w);
        return doc;
    }

    // The main texts of the words, a suffix joined with "+".
    static QStringList Texts(const TQVDocument& doc) { return SegmentedText(doc).split(u' '); }

    QStringList Segment(const QString& run, int mode = smIgnoreAuto, const QString& divs = {})
    {
        fDoc = DocOf({run});
        if (!divs.isEmpty())
            fDoc->Word(0)->SetWordDivs(divs);
        SegmentWords(*fDoc, Context(), 0, mode);
        return Texts(*fDoc);
    }

    TDictionary fDict;
    TScopedDictionary fScoped{fDict};
    TdmChinesePatterns fPatterns{QString()};
    bool fIndexed = false;
    std::unique_ptr<TQVDocument> fDoc;
};

} // namespace qv::test
