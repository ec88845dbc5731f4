// The dictionary dialogs driven through their widgets over the main window: an import with its
// questions, an export of the chosen format, the rules between the export's field boxes, and a
// backup restored and read again. The character data is the generated Data folder.

#include "core/dictionary/dictionary_import.h"
#include "gui/dictionary/export_dialog.h"
#include "gui/dictionary/import_dialog.h"
#include "gui/dictionary/settings_dialog.h"
#include "gui/dictionary/summary_dialog.h"
#include "gui/gui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace qv {
namespace {

using namespace Qt::StringLiterals;

// Adds file writing and word lookup to the main-window fixture, and points the character data at
// the generated Data folder.
class DictionaryDialogsTest : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Set after the base setup and before any test calls Start().
        qputenv("QUORVEL_DATA_DIR", QByteArray(QV_GENERATED_DATA_DIR));
    }

    QString WriteFile(const QString& Name, const QByteArray& Bytes)
    {
        // The file lands in the test's user folder. QFile closes it when it goes out of scope, so
        // the bytes are on disk before the path is returned; a failed open is recorded by the
        // EXPECT and the path is still returned.
        const QString path = fUserDir.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        return path;
    }

    int Find(const QString& Simp, const QString& Mand)
    {
        // Looks a word up by its simplified form and Mandarin only, with the other two keys empty;
        // the tests read a result above 0 as found.
        return fDict.GetImportWordID(Simp, QString(), Mand, QString());
    }
};

// Presses a button of a modal dialog once its event loop runs.
void ClickWhenShown(QPushButton* Button)
{
    // The zero-delay timer fires once the modal dialog's event loop starts; with the button as
    // context, the call is dropped if the button is destroyed first.
    QTimer::singleShot(0, Button, [Button] { Button->click(); });
}

TEST_F(DictionaryDialogsTest, ImportAddsWordsAndAsksToSave)
{
    TMainForm& form = Start();
    const QString path =
        WriteFile(u"words.u8"_s, "# CEDICT\n\xE4\xB8\xAD\xE5\x9C\x8B \xE4\xB8\xAD\xE5\x9B\xBD "
                                 "[Zhong1 guo2] /China/\n\xE5\x90\x83 \xE5\x90\x83 [chi1] /to eat/\n");
    TfrmImport& dialog = ImportForm(&form);
    // With cbImportNew unchecked, the option to ignore definitions is disabled. Rechecking it lets
    // the import add new words.
    dialog.cbImportNew->setChecked(false);
    EXPECT_FALSE(dialog.cbIgnoreDefs->isEnabled());
    dialog.cbImportNew->setChecked(true);
    // Queues the answer to the next prompt. Declining the save leaves the dictionary unsaved,
    // which the Saved() check confirms.
    fPrompts.Prompts.Expect(TPromptButton::No); // "Save?"
    ClickWhenShown(dialog.btnImport);
    EXPECT_TRUE(dialog.ExecuteImport(path));
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Save?"_s);
    EXPECT_TRUE(fPrompts.Prompts.Asked[0].Text.contains(u"2 rows processed"_s));
    EXPECT_GT(Find(u"中国"_s, u"Zhong1 guo2"_s), 0);
    EXPECT_FALSE(fDict.Saved());
    // This input leaves no file of ignored rows behind.
    EXPECT_FALSE(QFile::exists(fUserDir.filePath(IgnoredRowsFileName)));
}

TEST_F(DictionaryDialogsTest, ImportOfAFileWithoutRowsSaysSo)
{
    TMainForm& form = Start();
    const QString path = WriteFile(u"empty.txt"_s, "# only a comment\n");
    fPrompts.Prompts.Expect(TPromptButton::OK);
    // A file holding only a comment has no rows, so the import returns false after a single Error
    // prompt.
    EXPECT_FALSE(ImportForm(&form).ExecuteImport(path));
    ASSERT_EQ(fPrompts.Prompts.Asked.size(), 1u);
    EXPECT_EQ(fPrompts.Prompts.Asked[0].Caption, u"Error"_s);
}

TEST_F(DictionaryDialogsTest, ExportFieldRulesAndCEDictFile)
{
    TMainForm& form = Start();
    TfrmExport& dialog = ExportForm(&form);
    const auto box = [&](TExportField field) { return dialog.cbFields[std::size_t(field)]; };
    // Unchecking the definition text clears its notes, and checking the rank turns the text back
    // on.
    box(TExportField::DefText)->setChecked(false);
    EXPECT_FALSE(box(TExportField::DefNotes)->isChecked());
    box(TExportField::DefRank)->setChecked(true);
    EXPECT_TRUE(box(TExportField::DefText)->isChecked());
    box(TExportField::Traditional)->setChecked(false);
    box(TExportField::Simplified)->setChecked(false);
    // Unchecking both character fields leaves Traditional checked, so at least one of them stays.
    EXPECT_TRUE(box(TExportField::Traditional)->isChecked());

    const QString path = fUserDir.filePath(u"all.u8"_s);
    fPrompts.Prompts.Expect(TPromptButton::OK); // "Export completed successfully."
    // ExecuteExport runs the dialog modally, so this body runs inside its loop. It expects CEDict
    // as the format, with the Cantonese field disabled there, and exports more than user entries,
    // so an entry the test never added can appear.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.cbFormat->currentText(), u"CEDict"_s);
        EXPECT_FALSE(box(TExportField::Cantonese)->isEnabled());
        dialog.cbUserEntriesOnly->setChecked(false);
        dialog.btnExport->click();
    });
    EXPECT_TRUE(dialog.ExecuteExport(path, 2, 22));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The entry is expected between CRLF line ends.
    EXPECT_TRUE(text.contains(u"\r\n銀行 银行 [yin2 hang2] /bank/banking/\r\n"_s)) << text.toStdString();
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Export Completed"_s);
}

TEST_F(DictionaryDialogsTest, RestoredBackupIsReadAgain)
{
    TMainForm& form = Start();
    const QString zip = fUserDir.filePath(u"backup.zip"_s);
    // The backup is taken before the new word is added and saved, so restoring it should drop
    // exactly that word.
    ASSERT_TRUE(fDict.SaveBackup(zip));
    TChinWordData word;
    word.Simplified = word.Traditional = u"新"_s;
    word.Mandarin = u"xin1"_s;
    ASSERT_GT(fDict.WriteNewRecord(-1, word, {}, ixaAddAfter, false, 1), 0);
    ASSERT_TRUE(fDict.Save());
    const int words = fDict.GetChinWordCount();

    fPrompts.Prompts.Expect(TPromptButton::OK); // replace the dictionary?
    fPrompts.Prompts.Expect(TPromptButton::OK); // "Backup copy restored successfully."
    form.RestoreBackupFrom(zip);
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Restore Completed"_s);
    EXPECT_EQ(fDict.GetChinWordCount(), words - 1);
    // The restored dictionary is reported as saved.
    EXPECT_TRUE(fDict.Saved());

    // The two queued answers cover the prompts of the failed restore, and the word count stays as
    // the first restore left it.
    fPrompts.Prompts.Expect(TPromptButton::OK);
    fPrompts.Prompts.Expect(TPromptButton::OK);
    form.RestoreBackupFrom(fUserDir.filePath(u"missing.zip"_s));
    EXPECT_EQ(fPrompts.Prompts.Asked.back().Caption, u"Restore Failed"_s);
    EXPECT_EQ(fDict.GetChinWordCount(), words - 1);
}

TEST_F(DictionaryDialogsTest, SettingsEnableOKOnAChangeAndApplyIt)
{
    TMainForm& form = Start();
    TfrmDictSettings settings(fDict, &form);
    // OK stays disabled until a cell is edited.
    EXPECT_FALSE(settings.btnOK->isEnabled());
    ASSERT_GE(settings.grdLanguages->rowCount(), 1);
    settings.grdLanguages->item(0, 1)->setText(u"Englisch"_s);
    EXPECT_TRUE(settings.btnOK->isEnabled());
    settings.btnOK->click();
    EXPECT_EQ(settings.result(), QDialog::Accepted);
    // A renamed language is stored as the first entry of LanguageList, starting with the name
    // followed by "=".
    EXPECT_TRUE(fDict.LanguageList.value(0).startsWith(u"Englisch="_s))
        << fDict.LanguageList.join(u' ').toStdString();

    TfrmDictSummary summary(fDict, &form);
    ASSERT_GE(summary.grdSummary->rowCount(), 2);
    EXPECT_EQ(summary.grdSummary->item(0, 0)->text(), u"Chinese words"_s);
    // The first summary row shows the word count formatted for the current locale.
    EXPECT_EQ(summary.grdSummary->item(0, 1)->text(), QLocale().toString(fDict.GetChinWordCount()));
}

} // namespace
} // namespace qv
