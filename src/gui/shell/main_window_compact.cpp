// The two views of the main window: the full view, and the compact view, a small borderless window
// that stays on top with the search box and a tool bar, whose results pop up under the search box
// when a search runs and close again on Clear.

#include "core/settings/options.h"
#include "gui/shell/main_window.h"
#include "gui/shell/results_model.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace qv {

void TMainForm::BuildMiniBar(QBoxLayout* row)
{
    fMiniBar = new QToolBar(centralWidget());
    fMiniBar->setObjectName(u"tbMiniView"_s);
    fMiniBar->setIconSize(QSize(16, 16));
    // A grip to move the borderless window by.
    fMiniGrip = new QLabel(u"⠿"_s, fMiniBar);
    fMiniGrip->setToolTip(u"Drag to move the window"_s);
    fMiniGrip->setCursor(Qt::SizeAllCursor);
    fMiniGrip->installEventFilter(this);
    fMiniBar->addWidget(fMiniGrip);
    // Every menu of the full view, behind one button.
    auto* menus = new QToolButton(fMiniBar);
    menus->setText(u"Menu"_s);
    menus->setToolTip(u"Menu"_s);
    menus->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menus);
    for (QAction* action : menuBar()->actions())
        menu->addAction(action);
    menus->setMenu(menu);
    fMiniBar->addWidget(menus);
    fMiniBar->addAction(actFullView);
    fMiniBar->hide();
    row->addWidget(fMiniBar);
}

int TMainForm::MiniTopPanelHeight() const
{
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    return margins.top() + margins.bottom() + 6 +
           std::max(edtSearchText->sizeHint().height(), fMiniBar->sizeHint().height());
}

void TMainForm::SetMiniWindowFlags(bool compact)
{
    const bool shown = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, compact);
    setWindowFlag(Qt::WindowStaysOnTopHint, compact);
    if (shown)
        show(); // new flags take effect when the window is shown again
}

void TMainForm::StoreMiniGeometry()
{
    TQVOptions& options = Options();
    options.SetMiniViewLeft(x());
    options.SetMiniViewTop(y());
    options.SetMiniViewWidth(width());
    if (MiniPoppedUp) {
        options.SetMiniViewHeight(height());
        if (fSplitter->sizes().size() == 2)
            options.SetMiniViewBottomSplit(fSplitter->sizes().at(1));
    }
}

void TMainForm::UnfixHeight()
{
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void TMainForm::ShowMiniView()
{
    if (MiniViewMode) {
        BringToFront();
        return;
    }
    StoreWindowPosition();
    if (isMaximized() || isFullScreen())
        showNormal();
    MiniViewMode = true;
    MiniPoppedUp = false;
    actMiniView->setChecked(true);
    menuBar()->hide();
    statusBar()->hide();
    fSplitter->hide();
    fMiniBar->show();
    SetMiniWindowFlags(true);
    const TQVOptions& options = Options();
    move(options.MiniViewLeft(), options.MiniViewTop());
    resize(options.MiniViewWidth(), MiniTopPanelHeight());
    setFixedHeight(MiniTopPanelHeight());
    BringToFront();
    edtSearchText->setFocus();
    if (fResults->rowCount() > 0)
        MiniPopUp();
}

void TMainForm::ShowFullView()
{
    // The full look-up window: menus, word lists as chosen, results and status bar, in front.
    if (MiniViewMode) {
        StoreMiniGeometry();
        MiniViewMode = false;
        MiniPoppedUp = false;
        fMiniBar->hide();
        UnfixHeight();
        SetMiniWindowFlags(false);
        menuBar()->show();
        statusBar()->show();
        fSplitter->show();
        ApplySavedGeometry();
    }
    actFullView->setChecked(true);
    pgcWordLists->setVisible(actShowWordLists->isChecked());
    BringToFront();
}

void TMainForm::MiniPopUp()
{
    if (!MiniViewMode || MiniPoppedUp)
        return;
    MiniPoppedUp = true;
    UnfixHeight();
    pgcWordLists->hide();
    fSplitter->show();
    // The pop-up's stored size, under the search box where the window stands now.
    const TQVOptions& options = Options();
    resize(std::max(options.MiniViewWidth(), width()),
           std::max(options.MiniViewHeight(), MiniTopPanelHeight() + 60));
}

void TMainForm::MiniPopDown()
{
    if (!MiniViewMode)
        return;
    if (MiniPoppedUp)
        StoreMiniGeometry();
    MiniPoppedUp = false;
    fSplitter->hide();
    setFixedHeight(MiniTopPanelHeight());
}

bool TMainForm::MiniGripEvent(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || windowHandle() == nullptr)
        return false;
    windowHandle()->startSystemMove();
    return true;
}

} // namespace qv
