/*
 * Implements the headless prompt service, the helpers that pick a box's default answer and
 * describe a box for logs, and the prompt shortcuts. The headless service answers every box with
 * DefaultAnswer and logs DescribePrompt under the quorvel.prompts category. AskPrompt leaves the
 * default button to the box order, while ShowPromptMessage offers OK only and makes it the
 * default. Prompts() returns the installed service or a THeadlessPrompts made on first use.
 */
#include "core/services/prompt_service.h"

#include "core/services/service_slot.h"

#include <QLoggingCategory>
#include <QStringList>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcPrompts, "quorvel.prompts")

TServiceSlot<TPromptService, THeadlessPrompts>& Slot()
{
    static TServiceSlot<TPromptService, THeadlessPrompts> slot;
    return slot;
}

// The buttons in the order a box shows them.
constexpr TPromptButton kButtonOrder[] = {TPromptButton::Yes, TPromptButton::OK, TPromptButton::No,
                                          TPromptButton::Cancel};

QString ButtonName(TPromptButton button)
{
    switch (button) {
    case TPromptButton::OK:
        return QStringLiteral("OK");
    case TPromptButton::Cancel:
        return QStringLiteral("Cancel");
    case TPromptButton::Yes:
        return QStringLiteral("Yes");
    case TPromptButton::No:
        return QStringLiteral("No");
    case TPromptButton::None:
        break;
    }
    return QStringLiteral("None");
}

} // namespace

TPromptButton DefaultAnswer(const TPromptRequest& request)
{
    // A default button the box does not offer is ignored: with Buttons Yes|No and default OK the
    // order decides, and the answer is Yes.
    if (request.DefaultButton != TPromptButton::None && request.Buttons.testFlag(request.DefaultButton))
        return request.DefaultButton;
    for (TPromptButton button : kButtonOrder)
        if (request.Buttons.testFlag(button))
            return button;
    // Reached only when Buttons is empty.
    return TPromptButton::None;
}

QString DescribePrompt(const TPromptRequest& request)
{
    QStringList buttons;
    for (TPromptButton button : kButtonOrder)
        if (request.Buttons.testFlag(button))
            buttons << ButtonName(button);
    // Caption "Save", text "Keep?" and Yes|No|Cancel give "Save: Keep? [Yes/No/Cancel]".
    return request.Caption + QLatin1String(": ") + request.Text + QLatin1String(" [") +
           buttons.join(QLatin1Char('/')) + QLatin1Char(']');
}

TPromptButton THeadlessPrompts::Ask(const TPromptRequest& request)
{
    const TPromptButton answer = DefaultAnswer(request);
    qCInfo(lcPrompts).noquote() << DescribePrompt(request) << "->" << ButtonName(answer);
    return answer;
}

TPromptButton AskPrompt(const QString& caption, const QString& text, TPromptButtons buttons, TPromptIcon icon)
{
    return Prompts().Ask(TPromptRequest{caption, text, buttons, icon, TPromptButton::None});
}

void ShowPromptMessage(const QString& caption, const QString& text, TPromptIcon icon)
{
    // The answer is discarded, because the box only informs.
    Prompts().Ask(TPromptRequest{caption, text, TPromptButton::OK, icon, TPromptButton::OK});
}

TPromptService& Prompts()
{
    return Slot().Get();
}

void SetPrompts(TPromptService* prompts)
{
    Slot().Set(prompts);
}

TPromptService* InstalledPrompts()
{
    return Slot().Installed();
}

} // namespace qv
