/*
 * Keeps one progress dialog per process behind a static guarded pointer: ProgressForm creates it
 * on demand with no parent, ReleaseProgressForm deletes it, and ProgressFormExists reports whether
 * it is alive. The dialog's state lives in a TProgressModel; each change goes to the model first,
 * and ShowModel then copies its caption, position, label and Cancel state onto the widgets.
 * Callers fetch the form, show it over a window, set progress repeatedly, then release it.
 */
#include "gui/shell/progress_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The QPointer becomes null when the dialog is deleted, so ProgressForm builds a new one after a
// release.
QPointer<TfrmProgress>& ProgressSlot()
{
    static QPointer<TfrmProgress> form;
    return form;
}

// Scales from 96 dpi with integer division: 200 px at 144 dpi gives 300.
int Scaled(const QWidget& widget, int pixels)
{
    return pixels * widget.logicalDpiY() / 96;
}

} // namespace

TfrmProgress::TfrmProgress(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"frmProgress"_s);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(u"lblProgress"_s);
    lblProgress->setAlignment(Qt::AlignCenter);
    QFont bold = lblProgress->font();
    bold.setBold(true);
    lblProgress->setFont(bold);
    prbProgress = new QProgressBar(this);
    prbProgress->setObjectName(u"prbProgress"_s);
    prbProgress->setRange(0, 100);
    prbProgress->setTextVisible(false);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmProgress::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgress, 1);
    layout->addWidget(prbProgress);
    layout->addLayout(buttons);
    // The minimum size is the model's client size scaled to the screen, and the window opens at
    // that size.
    setMinimumSize(Scaled(*this, TProgressModel::kClientWidth), Scaled(*this, TProgressModel::kClientHeight));
    resize(minimumSize());
    ShowModel();
}

void TfrmProgress::ShowModel()
{
    setWindowTitle(fModel.Caption());
    prbProgress->setValue(fModel.Position());
    lblProgress->setText(fModel.LabelText());
    btnCancel->setEnabled(fModel.CancelEnabled());
}

void TfrmProgress::SetProgress(int ProgressValue, bool ProcessMessages, const QString& aCaption)
{
    fModel.SetProgress(ProgressValue, aCaption);
    ShowModel();
    // Processing events lets a Cancel click be handled during a long operation on the same thread.
    if (ProcessMessages)
        QCoreApplication::processEvents();
}

void TfrmProgress::ShowAndSetPos(int ALeft, int ATop, int AWidth, int AHeight)
{
    fModel.Show();
    ShowModel();
    show();
    // Measured after show(), then placed by the model so that it is centred on the given
    // rectangle.
    const QSize frame = frameGeometry().size();
    move(TProgressModel::CentredPosition(ALeft, ATop, AWidth, AHeight, frame.width(), frame.height()));
    raise();
}

void TfrmProgress::ShowOver(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    ShowAndSetPos(frame.left(), frame.top(), frame.width(), frame.height());
}

void TfrmProgress::btnCancelClick()
{
    fModel.Cancel();
    ShowModel();
    // Hidden, not deleted; the window stays alive until ReleaseProgressForm.
    hide();
}

TfrmProgress& ProgressForm()
{
    QPointer<TfrmProgress>& form = ProgressSlot();
    // A window of its own: the caller disables its window while the operation runs, and Cancel
    // must stay usable.
    if (!form)
        form = new TfrmProgress(nullptr);
    return *form;
}

void ReleaseProgressForm()
{
    // Deleting a null pointer does nothing, so releasing twice is harmless.
    delete ProgressSlot().data();
}

bool ProgressFormExists()
{
    return !ProgressSlot().isNull();
}

} // namespace qv
