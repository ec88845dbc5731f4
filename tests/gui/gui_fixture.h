#pragma once

// The main window over a small dictionary built in the test and saved as the user's dictionary
// file, which the start-up loads; the settings and the Data folder are temporary folders, the
// fonts the platform's, and message boxes are answered from a script.

#include "core/dictionary/dictionary.h"
#include "core/documents/qv_document.h"
#include "core/services/font_catalogue.h"
#include "core/settings/options.h"
#include "fakes/scripted_prompts.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"
#include "platform/test_application.h"
#include "render/qt_font_catalogue.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace qv::test {

struct TTestEntry {
    QString Simp;
    QString Trad;
    QString Mand;
    QString Cant;
    int Rank = 0;
    QStringList Defs;
};

// Words of the tests: 银行 and its neighbours, and the words of the phrase 我在银行工作.
inline std::vector<TTestEntry> SampleEntries()
{
    using namespace Qt::StringLiterals;
    return {
        {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, 5, {u"bank"_s, u"banking"_s}},
        {u"银"_s, u"銀"_s, u"yin2"_s, u"ngan4"_s, 20, {u"silver"_s}},
        {u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s, 3, {u"to walk"_s, u"OK"_s}},
        {u"行"_s, u"行"_s, u"hang2"_s, u"hong4"_s, 30, {u"row"_s, u"line"_s}},
        {u"我"_s, u"我"_s, u"wo3"_s, u"ngo5"_s, 1, {u"I"_s, u"me"_s}},
        {u"在"_s, u"在"_s, u"zai4"_s, u"joi6"_s, 2, {u"at"_s, u"in"_s}},
        {u"工作"_s, u"工作"_s, u"gong1 zuo4"_s, u"gung1 zok3"_s, 4, {u"to work"_s, u"job"_s}},
        {u"河岸"_s, u"河岸"_s, u"he2 an4"_s, u"ho4 ngon6"_s, 40, {u"river bank"_s}},
        {u"绿"_s, u"綠"_s, u"lv4"_s, u"luk6"_s, 15, {u"green"_s}},
    };
}

inline void AddEntry(TDictionary& dict, const TTestEntry& entry)
{
    TChinWordData word;
    word.Simplified = entry.Simp;
    word.Traditional = entry.Trad;
    word.Mandarin = entry.Mand;
    word.Cantonese = entry.Cant;
    word.Rank = entry.Rank;
    dict.AppendWordRecord(word);
    for (const QString& text : entry.Defs) {
        TDefsData def;
        def.Language = 1;
        def.DefText = text;
        dict.AppendDefRecord(def);
    }
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(fUserDir.isValid() && fDataDir.isValid());
        qputenv("QUORVEL_DATA_DIR", fDataDir.path().toUtf8());
        SetFontCatalogue(std::make_shared<TQtFontCatalogue>());
        SetOptionsFolders({fUserDir.path(), fUserDir.path(), fUserDir.path()});
        ResetOptions();
        fBuilder.LanguageList = {QStringLiteral("English=1")};
        for (const TTestEntry& entry : SampleEntries())
            AddEntry(fBuilder, entry);
    }

    void TearDown() override
    {
        fForm.reset();
        // The clipboard document was made over this test's dictionary.
        ResetDocuments();
        ResetOptions();
        qunsetenv("QUORVEL_DATA_DIR");
    }

    // Saves the dictionary built so far as the user's dictionary file, then creates and shows the
    // main window, whose start-up loads it.
    TMainForm& Start()
    {
        fBuilder.CreateMainIndexes();
        EXPECT_TRUE(fBuilder.Save());
        // The welcome screen would take the keyboard from the window; only its own tests want it.
        if (!fWelcomeScreen)
            Options().SetShowWelcomeScreen(false);
        Options().SetTargetAppID(fTargetAppID);
        TMainFormSetup setup;
        setup.Instance = fInstance;
        fForm = std::make_unique<TMainForm>(std::move(setup));
        fForm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fForm.get()));
        return *fForm;
    }

    // Types into the search box as a person would and lets the quick search run: Latin keys one
    // by one, Chinese as the input method commits it.
    void Type(const QString& text)
    {
        QLineEdit* box = fForm->edtSearchText;
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].unicode() < 0x80) {
                QTest::keyClick(box, char(text[i].unicode()));
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text[end].unicode() >= 0x80)
                ++end;
            QInputMethodEvent commit;
            commit.setCommitString(text.sliced(i, end - i));
            QApplication::sendEvent(box, &commit);
            i = end;
        }
        QTest::qWait(20);
    }

    // The characters and reading of each results row.
    std::vector<QString> ResultChars() const
    {
        std::vector<QString> chars;
        for (int row = 0; row < fForm->Results().rowCount(); ++row)
            chars.push_back(fForm->Results().RowData(row).Chars);
        return chars;
    }
    QString RowHtml(int row) const
    {
        return fForm->Results().data(fForm->Results().index(row, TResultsModel::colHtml)).toString();
    }

    QTemporaryDir fUserDir;
    QTemporaryDir fDataDir;
    TDictionary fBuilder; // writes the dictionary file
    TDictionary fDict;    // the program's dictionary
    TScopedDictionary fScope{fDict};
    TScopedPrompts fPrompts;
    TSingleInstance* fInstance = nullptr;
    std::unique_ptr<TMainForm> fForm;
    bool fWelcomeScreen = false; // Start shows the welcome screen as on a first start
    // The conversion target: the look-up's own tests show and copy results as for the word
    // processor (whose definitions are not chosen per row); the editor's tests take the own editor.
    int fTargetAppID = 1;
};

} // namespace qv::test
