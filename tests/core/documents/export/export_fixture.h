#pragma once

// A small interlinear document for the export tests: two paragraphs of Chinese words with Pinyin
// and English definitions, and golden files under tests/data/documents/export.

#include "core/documents/document_fixture.h"
#include "core/documents/qv_document.h"

#include <QDir>
#include <QFileInfo>

namespace qv::test {

class ExportTest : public DocumentTest {
protected:
    // 我们是学生。/ 你好, with the output lines chosen (0 / -1 for none).
    std::unique_ptr<TQVDocument> InterlinearDoc(int OutputSet = 1, int OutputScheme = 1,
                                                bool Definitions = true)
    {
        auto doc = NewDoc();
        doc->SetMainRomanization(1);
        const int slot = doc->AddDefLanguage(QStringLiteral("English"));
        doc->SetOutputLanguage(OutputSet);
        doc->SetOutputRomanization(OutputScheme);
        doc->SetOutputDefLangID(Definitions ? slot : -1);
        struct TEntry {
            const char16_t *Chars, *Reading, *Def, *Trail;
            bool EndPar;
        };
        for (const TEntry& entry : {TEntry{u"我们", u"wo3 men5", u"we", u"", false},
                                    TEntry{u"是", u"shi4", u"to be, (is)", u"", false},
                                    TEntry{u"学生", u"xue2 sheng5", u"student", u"。", true},
                                    TEntry{u"你好", u"ni3 hao3", u"hello", u"", true}}) {
            TQVWord* word =
                AddWord(*doc, QString::fromUtf16(entry.Chars), QString(), QString::fromUtf16(entry.Trail));
            word->SetMandarin(QString::fromUtf16(entry.Reading));
            word->SetDefs(slot, QString::fromUtf16(entry.Def));
            word->SetEndParagraph(entry.EndPar);
        }
        return doc;
    }

    static QString GoldenPath(const QString& Name)
    {
        return QStringLiteral(QV_TEST_DATA_DIR "/documents/export/") + Name;
    }

    // Compares with the golden file; QV_UPDATE_GOLDEN=1 writes it instead.
    static void ExpectGolden(const QString& Name, const QByteArray& Actual)
    {
        if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(GoldenPath(Name)).path());
            WriteBytes(GoldenPath(Name), Actual);
            return;
        }
        EXPECT_EQ(QString::fromUtf8(Actual), QString::fromUtf8(ReadBytes(GoldenPath(Name))))
            << Name.toStdString();
    }
};

} // namespace qv::test
