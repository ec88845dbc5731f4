/*
 * Shows the welcome text with a "Don't show this again" box. The choice is saved when the dialog
 * ends by any path that reaches done, including the Close button's reject.
 */
#include "gui/shell/welcome_window.h"

#include "core/settings/options.h"
#include "core/shell/window_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

TfrmWelcome::TfrmWelcome(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Welcome to Quorvel"_s);
    auto* text = new QLabel(WelcomeHtml());
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    cbDontShowAgain = new QCheckBox(u"&Don't show this again"_s);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(cbDontShowAgain);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

void TfrmWelcome::done(int result)
{
    // Only turning the screen off is written; an unchecked box leaves the option as it is.
    if (cbDontShowAgain->isChecked())
        Options().SetShowWelcomeScreen(false);
    QDialog::done(result);
}

} // namespace qv
