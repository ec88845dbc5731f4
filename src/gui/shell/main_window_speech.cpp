// The main window's speech commands: speaking the selected result, the speech switch and the
// speech settings.

#include "core/dictionary/dictionary.h"
#include "core/romanization/rom_scheme.h"
#include "core/settings/options.h"
#include "core/shell/lookup_speech.h"
#include "core/shell/speech_engine.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"
#include "gui/shell/speech_settings_dialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// How long, in milliseconds, each speech message stays in the status bar: 10000 is ten seconds.
constexpr int kSpeechMessageMs = 10000;

} // namespace

// The speak and switch actions are kept as members so that UpdateSpeechActions, run each time the
// menu is about to open, can set their enabled and checked state from the options.
void TMainForm::BuildSpeechMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateSpeechActions);
    actSpeakSelected =
        AddAction(menu, u"Speak Selected Word"_s, QKeySequence(u"Ctrl+K"_s), [this] { SpeakSelectedWord(); });
    actEnableSpeech = AddAction(menu, u"Enable Speech"_s, {}, [this] { ToggleSpeech(); });
    // Checkable so its tick can mirror SpeechEnabled, which UpdateSpeechActions copies in.
    actEnableSpeech->setCheckable(true);
    menu->addSeparator();
    AddAction(menu, u"Speech Settings..."_s, {}, [this] { ShowSpeechSettings(); });
}

void TMainForm::UpdateSpeechActions()
{
    // Speaking needs speech switched on; the switch is offered only where speech is available.
    const TQVOptions& options = Options();
    actSpeakSelected->setEnabled(options.SpeechEnabled() && sgChinWords->currentIndex().isValid());
    actEnableSpeech->setEnabled(options.SpeechAvailable());
    actEnableSpeech->setChecked(options.SpeechEnabled());
}

// Rejects a row outside the model, or one whose ID is not positive, without a message; for
// example, row -1 from an empty selection gives ID 0. The word carries its characters and its raw
// Mandarin or Cantonese reading, chosen by `mandarin`.
void TMainForm::SpeakResultRow(int row, bool mandarin)
{
    const int id = row >= 0 && row < fResults->rowCount() ? fResults->RowID(row) : 0;
    if (id <= 0)
        return;
    TDictionary& dict = Dictionary();
    const TSpeechWord word{id, fResults->RowData(row).Chars,
                           mandarin ? dict.GetCWMandRaw(id) : dict.GetCWCantRaw(id)};
    switch (Speech().SpeakDictWord(word, mandarin)) {
    case TSpeakWordResult::Spoken:
        break;
    case TSpeakWordResult::NotSpoken:
        SetStatusText(u"The word could not be spoken: speech is not available."_s, kSpeechMessageMs);
        break;
    case TSpeakWordResult::OpenSettings:
        ShowSpeechSettings();
        break;
    }
    // Whatever the outcome, the settings are written back to the options, and focus returns to the
    // search box so typing can go on.
    StoreSpeechSettings(fSpeechSettings, Options());
    edtSearchText->setFocus();
}

void TMainForm::SpeakSelectedWord()
{
    if (Options().SpeechEnabled())
        SpeakResultRow(sgChinWords->currentIndex().row(), !IsCantRomScheme(Options().RomScheme()));
}

void TMainForm::ToggleSpeech()
{
    // The switch is flipped through the engine, then stored, and the menu state is refreshed,
    // since the shortcut path never opens the menu.
    Speech().EnableSpeech(!Options().SpeechEnabled());
    StoreSpeechSettings(fSpeechSettings, Options());
    UpdateSpeechActions();
    UpdateDisplay(); // the rows show or hide their speaker links
}

void TMainForm::ShowSpeechSettings()
{
    // The dialog works on the engine and the form's settings; they are stored only when it is
    // accepted.
    TfrmSpeechSettings dialog(Speech(), fSpeechSettings, this);
    if (dialog.exec() == QDialog::Accepted)
        StoreSpeechSettings(fSpeechSettings, Options());
}

} // namespace qv
