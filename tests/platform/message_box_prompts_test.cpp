/*
 * Checks that the Qt prompt service shows a modal message box that stays on top, marks a default
 * button, turns the request's carriage returns into newlines, and maps the button pressed back to
 * a prompt answer. Before each Ask, a zero-delay timer is armed. It fires inside the box's modal
 * event loop, copies the box's state into a TBoxPresser, and then clicks or rejects the box. Arm
 * must therefore be called before Ask, and the presser must outlive the Ask call.
 */
#include "platform/message_box_prompts.h"
#include "platform/test_application.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Presses `button` on the message box once it is shown, recording what the box looked like.
struct TBoxPresser {
    QMessageBox::StandardButton Button = QMessageBox::NoButton;
    bool Escape = false;
    QString Text;
    bool OnTop = false;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;

    void Arm()
    {
        // The zero-delay single shot only runs once Ask has entered the box's own event loop, so
        // activeModalWidget is the box at that moment.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            Text = box->text();
            OnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // A box without a default button records NoButton instead of passing null to
            // standardButton.
            Default =
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
            // Escape is read when the timer fires, not when Arm is called, so setting it
            // afterwards still counts.
            if (Escape)
                box->reject();
            else
                box->button(Button)->click();
        });
    }
};

TEST(MessageBoxPrompts, ShowsTheBoxOnTopAndReturnsTheButtonPressed)
{
    test::TestApplication();
    TMessageBoxPrompts prompts;
    const TPromptRequest request{QStringLiteral("Use Microsoft Word?"),
                                 QStringLiteral("First line.\r\rSecond <b>line</b>."),
                                 TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel,
                                 TPromptIcon::Question, TPromptButton::None};
    const std::pair<QMessageBox::StandardButton, TPromptButton> presses[] = {
        {QMessageBox::Yes, TPromptButton::Yes},
        {QMessageBox::No, TPromptButton::No},
        {QMessageBox::Cancel, TPromptButton::Cancel}};
    for (const auto& [button, answer] : presses) {
        TBoxPresser presser;
        presser.Button = button;
        presser.Arm();
        EXPECT_EQ(prompts.Ask(request), answer);
        EXPECT_TRUE(presser.OnTop);
        // The request names None as its default, yet the box is expected to default to Yes
        // whenever Yes, No and Cancel are offered.
        EXPECT_EQ(presser.Default, QMessageBox::Yes);
        // Each carriage return is expected to come back as a newline. The markup stays in the text
        // unchanged.
        EXPECT_EQ(presser.Text, QStringLiteral("First line.\n\nSecond <b>line</b>."));
    }

    // Closing a box without Cancel answers its default button.
    TBoxPresser closer;
    // Rejecting the box acts like closing it with Escape, without clicking any button.
    closer.Escape = true;
    closer.Arm();
    EXPECT_EQ(prompts.Ask(TPromptRequest{QStringLiteral("Save Known Words"), QStringLiteral("Save?"),
                                         TPromptButton::Yes | TPromptButton::No, TPromptIcon::Question,
                                         TPromptButton::No}),
              TPromptButton::No);
}

} // namespace
} // namespace qv
