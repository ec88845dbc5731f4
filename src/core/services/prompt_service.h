#pragma once

#include <QFlags>
#include <QString>

namespace qv {

// The buttons of a message box; a box offers a set of them and the answer is one.
enum class TPromptButton : unsigned {
    None = 0x0, // no answer (the box could not be shown)
    OK = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
};
Q_DECLARE_FLAGS(TPromptButtons, TPromptButton)

enum class TPromptIcon { None, Information, Warning, Error, Question };

// One message box: caption, text, buttons and icon. The default button is the one Enter
// presses; None means the first of the box (Yes, else OK, else No, else Cancel).
struct TPromptRequest {
    QString Caption;
    QString Text;
    TPromptButtons Buttons = TPromptButton::OK;
    TPromptIcon Icon = TPromptIcon::None;
    TPromptButton DefaultButton = TPromptButton::None;
};

// Shows message boxes and returns the answer. Every box stays on top of the program's
// windows (and is modal for the whole program when it has no owner window), so a question is
// never hidden behind a top-most window such as the compact view.
class TPromptService {
public:
    virtual ~TPromptService() = default;
    // Shows the box and returns the button pressed; closing the box without a button answers
    // Cancel when the box has one, else its default button.
    virtual TPromptButton Ask(const TPromptRequest& request) = 0;
};

// The button that Enter presses in `request`: its default button when the box has it, else the
// first button of the box.
TPromptButton DefaultAnswer(const TPromptRequest& request);

// A box text for logs: "Caption: text [Yes/No/Cancel]".
QString DescribePrompt(const TPromptRequest& request);

// The prompts of a run without a GUI: every box is written to the log and answered with its
// default button.
class THeadlessPrompts final : public TPromptService {
public:
    TPromptButton Ask(const TPromptRequest& request) override;
};

// Shortcuts over the installed prompt service.
TPromptButton AskPrompt(const QString& caption, const QString& text, TPromptButtons buttons,
                        TPromptIcon icon = TPromptIcon::Question);
void ShowPromptMessage(const QString& caption, const QString& text,
                       TPromptIcon icon = TPromptIcon::Information);

// The prompt service the core uses: the installed one, or THeadlessPrompts.
TPromptService& Prompts();
// Installs `prompts` (not owned); nullptr restores the headless default.
void SetPrompts(TPromptService* prompts);
TPromptService* InstalledPrompts();

} // namespace qv

Q_DECLARE_OPERATORS_FOR_FLAGS(qv::TPromptButtons)
