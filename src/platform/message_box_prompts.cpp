/*
 * Shows a prompt request as a QMessageBox and maps its answer back to a TPromptButton. kButtons is
 * the single table used both to add buttons and, through BoxButton and PromptButton, to convert
 * between the two enums. A box closed without a clicked button falls back to Cancel when offered,
 * else to the request's default answer.
 */
#include "platform/message_box_prompts.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace qv {

namespace {

struct TButtonPair {
    TPromptButton Prompt;
    QMessageBox::StandardButton Box;
};

constexpr TButtonPair kButtons[] = {
    {TPromptButton::Yes, QMessageBox::Yes},
    {TPromptButton::No, QMessageBox::No},
    {TPromptButton::OK, QMessageBox::Ok},
    {TPromptButton::Cancel, QMessageBox::Cancel},
};

QMessageBox::StandardButton BoxButton(TPromptButton button)
{
    for (const TButtonPair& pair : kButtons)
        if (pair.Prompt == button)
            return pair.Box;
    return QMessageBox::NoButton;
}

// Unlisted values, including NoButton, give None, which Ask treats as no answer.
TPromptButton PromptButton(int box)
{
    for (const TButtonPair& pair : kButtons)
        if (int(pair.Box) == box)
            return pair.Prompt;
    return TPromptButton::None;
}

QMessageBox::Icon BoxIcon(TPromptIcon icon)
{
    switch (icon) {
    case TPromptIcon::Information:
        return QMessageBox::Information;
    case TPromptIcon::Warning:
        return QMessageBox::Warning;
    case TPromptIcon::Error:
        return QMessageBox::Critical;
    case TPromptIcon::Question:
        return QMessageBox::Question;
    case TPromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The program's texts break lines with CR, CR LF or LF.
QString DisplayText(QString text)
{
    // CR LF is replaced first: replacing the lone CR first would turn "a\r\nb" into "a\n\nb"
    // instead of "a\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Lowers the visible always-on-top windows other than `owner` for the life of the box.
class TTopMostLowering {
public:
    explicit TTopMostLowering(const QWidget* owner)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != owner && widget->isVisible() &&
                widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                widget->lower();
                fLowered << widget;
            }
    }
    ~TTopMostLowering()
    {
        // QPointer skips windows destroyed while the box was open, and windows hidden meanwhile
        // stay hidden.
        for (const QPointer<QWidget>& widget : fLowered)
            if (widget && widget->isVisible())
                widget->raise();
    }
    TTopMostLowering(const TTopMostLowering&) = delete;
    TTopMostLowering& operator=(const TTopMostLowering&) = delete;

private:
    QList<QPointer<QWidget>> fLowered;
};

} // namespace

TPromptButton TMessageBoxPrompts::Ask(const TPromptRequest& request)
{
    // Without a QApplication no widget can be created, so the headless service answers.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return THeadlessPrompts().Ask(request);

    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(BoxIcon(request.Icon), request.Caption, DisplayText(request.Text), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    // With no active window the box blocks every window of the program.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true); // after the modality, which resets the flags
    for (const TButtonPair& pair : kButtons)
        if (request.Buttons.testFlag(pair.Prompt))
            box.addButton(pair.Box);
    const TPromptButton defaultAnswer = DefaultAnswer(request);
    if (defaultAnswer != TPromptButton::None)
        box.setDefaultButton(BoxButton(defaultAnswer));
    if (request.Buttons.testFlag(TPromptButton::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);

    // Declared after the box, so the lowered windows are raised as Ask returns, once exec has
    // ended.
    const TTopMostLowering lowering(owner);
    box.exec();
    const TPromptButton answer =
        box.clickedButton() ? PromptButton(box.standardButton(box.clickedButton())) : TPromptButton::None;
    if (answer != TPromptButton::None)
        return answer;
    return request.Buttons.testFlag(TPromptButton::Cancel) ? TPromptButton::Cancel : defaultAnswer;
}

} // namespace qv
