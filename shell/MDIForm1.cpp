#include "MDIForm1.h"

#include "FormScroller.h"
#include "ProgramEnd.h"
#include "frmWelcome.h"

#include <Fonts.h>
#include <Style.h>
#include <Twips.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <utility>

namespace shell {

MDIForm1::MDIForm1(lab::Program& program)
    : program_(program), mdiArea_(new QMdiArea(this)), endProgram(&platform::endOfProgram) {
    //: The main window's own name, in its title bar.
    setWindowTitle(tr("MDIForm1"));
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A maximized child stays maximized and the others keep their size when they become active.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The client area and the children's title bars keep the standard scheme's colours, like the
    // windows inside them; the menu bar follows the desktop.
    mdiArea_->setPalette(lab::designPalette());
    mdiArea_->setBackground(lab::designPalette().brush(QPalette::Dark));
    setCentralWidget(mdiArea_);

    const auto entry = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        ownMenu_.append(action);
        return action;
    };
    mnuHelp1 = entry("mnuHelp1", tr("Help"));
    mnuField1 = entry("mnuField1", tr("Field 1"));
    mnufield2 = entry("mnufield2", tr("Field 2"));
    mnuAbout = entry("mnuAbout", tr("About"));
    mnuExit = entry("mnuExit", tr("Exit"));
    connect(mnuExit, &QAction::triggered, this, &MDIForm1::mnuExit_Click);
    connect(mnuHelp1, &QAction::triggered, this, [this] { open(WindowId::frmhelp); });
    connect(mnuField1, &QAction::triggered, this, [this] { open(WindowId::frmField); });
    connect(mnufield2, &QAction::triggered, this, [this] { open(WindowId::frmField2); });
    connect(mnuAbout, &QAction::triggered, this, [this] { open(WindowId::frmAbout); });

    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MDIForm1::subWindowActivated);
    updateMenus();
    // A window of its own size keeps within the client area as the frame's size changes.
    mdiArea_->viewport()->installEventFilter(this);

    // F10 takes the keyboard to the menu bar, whose entries carry no access letters: the arrow
    // keys then move between entries, Enter or Space chooses one and Esc goes back.
    auto* toMenuBar = new QShortcut(QKeySequence(Qt::Key_F10), this);
    toMenuBar->setContext(Qt::ApplicationShortcut);
    connect(toMenuBar, &QShortcut::activated, this, &MDIForm1::focusMenuBar);
    // A choice that leaves the keyboard on the bar (one that opens nothing) gives it back to where
    // it was before F10, so that the next-window command and the window's own keys reach the
    // windows again. Esc does the same.
    connect(menuBar(), &QMenuBar::triggered, this, &MDIForm1::leaveMenuBar);
    menuBar()->installEventFilter(this);

    // The zoom keys work in every window, wherever the keyboard is; Ctrl+= is Ctrl+Plus without Shift.
    const auto zoomKey = [this](QKeyCombination key, auto step) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            setZoom(step(zoom().percent()));
            if (zoomChosen)
                zoomChosen(zoom().percent());
        });
    };
    const auto in = [](int percent) { return lab::neighbouringZoomStep(percent, +1); };
    const auto out = [](int percent) { return lab::neighbouringZoomStep(percent, -1); };
    zoomKey(Qt::CTRL | Qt::Key_Plus, in);
    zoomKey(Qt::CTRL | Qt::Key_Equal, in);
    zoomKey(Qt::CTRL | Qt::Key_Minus, out);
    zoomKey(Qt::CTRL | Qt::Key_0, [](int) { return 100; });
    if (zoom().percent() != 100)
        zoomMenuBar();

    // Restored, the client area is 4680 x 3195 twips.
    resize(zoom().toPixelsRounded(4680), zoom().toPixelsRounded(3195) + menuBar()->sizeHint().height());
}

MDIForm1::~MDIForm1() {
    // The area reports activations while it is being torn down; nothing here may answer them.
    disconnect(mdiArea_, &QMdiArea::subWindowActivated, this, &MDIForm1::subWindowActivated);
    mdiArea_->viewport()->removeEventFilter(this);
    closingChild_ = true;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        delete sub;
}

void MDIForm1::registerWindow(WindowId id, Factory factory) { factories_.insert(id, std::move(factory)); }

void MDIForm1::open(WindowId id) {
    if (forms_.contains(id))
        return;
    const auto factory = factories_.constFind(id);
    if (factory == factories_.constEnd())
        return;

    ChildForm* form = (*factory)(*this);
    auto* sub = new QMdiSubWindow;
    sub->setWidget(new FormScroller(form));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // No child has a control box: maximized children have no title bar at all, the others a title
    // bar without buttons or system menu.
    sub->setWindowFlags(form->opensMaximized()
                            ? Qt::SubWindow | Qt::FramelessWindowHint
                            : Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setSystemMenu(nullptr);
    sub->setWindowTitle(form->windowTitle());
    sub->installEventFilter(this);
    mdiArea_->addSubWindow(sub);
    forms_.insert(id, form);
    history_.push_back(id);

    form->Form_Load();
    if (forms_.value(id) != form)
        return; // its load actions closed it again
    showForm(form);
    sub->setWindowTitle(form->windowTitle());
    mdiArea_->setActiveSubWindow(sub);
    updateMenus();
}

void MDIForm1::showForm(ChildForm* form) {
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub || sub->isVisible())
        return;
    if (auto* scroller = qobject_cast<FormScroller*>(sub->widget()))
        scroller->fitExtent();
    if (form->opensMaximized()) {
        sub->showMaximized();
    } else {
        fitDesignSize(form, nullptr);
        sub->show();
        fitDesignSize(form, sub);
    }
    lastGeometry_.insert(sub, sub->geometry());
}

void MDIForm1::fitDesignSize(ChildForm* form, QMdiSubWindow* sub) {
    const QSize client = form->designClientSize();
    form->setFixedSize(zoom().toPixelsRounded(client.width()), zoom().toPixelsRounded(client.height()));
    if (!sub)
        return;
    // The area places a window before it takes its full size, and the size grows to the right:
    // laid out from the right (Arabic), the window keeps the right edge it was placed at, rather
    // than reaching out of the area.
    const int placedRight = sub->geometry().right();
    sub->setMinimumSize(0, 0);
    sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sub->adjustSize();
    QSize size = sub->size();
    // Larger than the frame's client area at this zoom: the window takes the whole area and its
    // content scrolls inside it.
    const QSize room = mdiArea_->viewport()->size();
    if (mdiArea_->isVisible() && !room.isEmpty())
        size = size.boundedTo(room);
    sub->setFixedSize(size);
    if (sub->isRightToLeft())
        sub->move(placedRight + 1 - sub->width(), sub->y());
    if (mdiArea_->isVisible() && !room.isEmpty())
        sub->move(std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width())),
                  std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height())));
}

void MDIForm1::setZoom(int percent) {
    const int step = lab::nearestZoomStep(percent);
    if (step == zoom().percent())
        return;
    program_.zoom.setPercent(step);
    zoomMenuBar();
    const std::vector<WindowId> open = history_;
    for (WindowId id : open) {
        ChildForm* form = forms_.value(id);
        if (!form)
            continue;
        form->applyZoom();
        QMdiSubWindow* sub = subWindowOf(form);
        if (auto* scroller = sub ? qobject_cast<FormScroller*>(sub->widget()) : nullptr)
            scroller->fitExtent();
        if (sub && sub->isVisible() && !form->opensMaximized())
            fitDesignSize(form, sub);
    }
}

void MDIForm1::zoomMenuBar() {
    // The menu bar keeps the desktop's font, at the zoom.
    menuBar()->setFont(lab::desktopFontAtZoom(menuBar(), zoom()));
}

void MDIForm1::close(WindowId id) {
    ChildForm* form = forms_.value(id);
    if (!form)
        return;
    QMdiSubWindow* sub = subWindowOf(form);
    const QRect area = sub->isVisible() ? sub->geometry() : QRect();

    forms_.remove(id);
    history_.erase(std::remove(history_.begin(), history_.end(), id), history_.end());
    lastGeometry_.remove(sub);

    // The window is gone for the program at once; the object itself is deleted once the event
    // that closed it has been handled, since that event may come from one of its own entries.
    closingChild_ = true;
    sub->removeEventFilter(this);
    sub->hide();
    sub->deleteLater();
    closingChild_ = false;

    if (ChildForm* next = activeForm()) {
        if (QMdiSubWindow* nextSub = subWindowOf(next); nextSub && nextSub->isVisible())
            mdiArea_->setActiveSubWindow(nextSub);
    }
    updateMenus();
    if (!area.isEmpty())
        tellUncovered(QRegion(area), nullptr);
}

ChildForm* MDIForm1::activeForm() const { return history_.empty() ? nullptr : forms_.value(history_.back()); }

void MDIForm1::activate(WindowId id) {
    if (ChildForm* form = forms_.value(id))
        mdiArea_->setActiveSubWindow(subWindowOf(form));
}

void MDIForm1::subWindowActivated(QMdiSubWindow* window) {
    if (closingChild_ || !window)
        return;
    ChildForm* form = formIn(window->widget());
    if (!form || forms_.value(form->id()) != form)
        return;
    const auto at = std::find(history_.begin(), history_.end(), form->id());
    if (at == history_.end())
        return;
    // Brought to the front: what the windows above it covered is painted anew.
    QRegion coveredBefore;
    for (auto above = at + 1; above != history_.end(); ++above)
        if (QMdiSubWindow* sub = subWindowOf(forms_.value(*above)); sub && sub->isVisible())
            coveredBefore += sub->geometry();
    history_.erase(at);
    history_.push_back(form->id());
    coveredBefore &= window->geometry();
    if (!coveredBefore.isEmpty()) {
        const QPoint offset = form->mapTo(mdiArea_->viewport(), QPoint(0, 0));
        form->uncovered(coveredBefore.translated(-offset) & form->rect());
    }
    updateMenus();
    // Qt's frame window, brought to the front, gives the keyboard back to what last had it in
    // there, unless the window itself last took the keyboard by Tab (which it does where its form
    // has nothing that takes the keyboard): it keeps that reason and, when it comes to the front
    // again, passes the keyboard on to its next control instead, and with none the keyboard stays
    // nowhere and the next Tab goes to a window behind. So once Qt has done with the activation,
    // the keyboard goes into the window in front if it is not there.
    QMetaObject::invokeMethod(
        this, [this, sub = QPointer<QMdiSubWindow>(window)] { keepKeyboardIn(sub); }, Qt::QueuedConnection);
}

void MDIForm1::keepKeyboardIn(QMdiSubWindow* window) {
    if (!window || mdiArea_->activeSubWindow() != window || !window->isVisible())
        return;
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == window || window->isAncestorOf(focused) || focused == menuBar() ||
                    focused->window() != this))
        return; // in the window, on the menu bar (F10), or in a window of its own (a message)
    // What last had the keyboard there, if it still takes it, else the window itself, as Qt does
    // for a window whose form takes no keyboard; a reason other than Tab clears the one it kept.
    QWidget* last = window->widget() ? window->widget()->focusWidget() : nullptr;
    if (last && window->isAncestorOf(last) && last->isVisible() && last->isEnabled() &&
        (last->focusPolicy() & Qt::TabFocus))
        last->setFocus(Qt::OtherFocusReason);
    else
        window->setFocus(Qt::OtherFocusReason);
}

void MDIForm1::focusMenuBar() {
    QMenuBar* bar = menuBar();
    if (bar->actions().isEmpty())
        return;
    if (QWidget* had = QApplication::focusWidget(); had != bar)
        keyboardBeforeMenuBar_ = had;
    bar->setFocus(Qt::ShortcutFocusReason);
    bar->setActiveAction(bar->actions().constFirst());
}

void MDIForm1::leaveMenuBar() {
    QMenuBar* bar = menuBar();
    const QPointer<QWidget> back = std::exchange(keyboardBeforeMenuBar_, nullptr);
    if (QApplication::focusWidget() != bar)
        return; // the choice took the keyboard elsewhere, to the window it opened
    if (back && back->isVisible() && back->window() == window())
        back->setFocus(Qt::MenuBarFocusReason);
    else if (ChildForm* form = activeForm())
        form->setFocus(Qt::MenuBarFocusReason);
    else
        bar->clearFocus();
}

void MDIForm1::updateMenus() {
    const ChildForm* active = activeForm();
    QList<QAction*> wanted = active ? active->menuEntries() : QList<QAction*>();
    if (wanted.isEmpty())
        wanted = ownMenu_;
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted)
        return;
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    bar->addActions(wanted);
}

void MDIForm1::tellUncovered(const QRegion& areaRegion, const ChildForm* except) {
    for (ChildForm* form : std::as_const(forms_)) {
        if (form == except || !form->isVisible())
            continue;
        const QPoint offset = form->mapTo(mdiArea_->viewport(), QPoint(0, 0));
        const QRegion local = areaRegion.translated(-offset) & form->rect();
        if (!local.isEmpty())
            form->uncovered(local);
    }
}

QMdiSubWindow* MDIForm1::subWindowOf(const ChildForm* form) const {
    // The form lies in its scroller, which the frame window holds.
    for (QWidget* w = form ? form->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

void MDIForm1::closeAll() {
    while (!history_.empty())
        close(history_.back());
}

void MDIForm1::Form_Load() {
    program_.AppTitle = QString::fromLatin1(lab::kApplicationTitle);
    open(WindowId::frmWelcome);
    if (auto* welcome = formAs<frmWelcome>(WindowId::frmWelcome))
        welcome->Label5->setText(program_.versionLine());
}

void MDIForm1::mnuExit_Click() {
    closeAll();
    hide();
    endProgram();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    closeAll();
    event->accept();
    endProgram();
}

void MDIForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Restored from minimized: every child is painted anew.
    if (wasMinimized_ && !isMinimized())
        tellUncovered(QRegion(mdiArea_->viewport()->rect()), nullptr);
    wasMinimized_ = isMinimized();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar()) {
        // Esc on the bar itself, with no menu open, leaves it; the bar handles the key first.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            QMetaObject::invokeMethod(this, &MDIForm1::leaveMenuBar, Qt::QueuedConnection);
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize) {
        const std::vector<WindowId> open = closingChild_ ? std::vector<WindowId>() : history_;
        for (WindowId id : open)
            if (ChildForm* form = forms_.value(id); form && !form->opensMaximized())
                if (QMdiSubWindow* sub = subWindowOf(form); sub && sub->isVisible())
                    fitDesignSize(form, sub);
        return QMainWindow::eventFilter(watched, event);
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (!sub)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        // A child closes only through its own menu entries and buttons, never the window system.
        if (!closingChild_) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (sub->isVisible() && lastGeometry_.contains(sub)) {
            const QRegion uncovered = QRegion(lastGeometry_.value(sub)) - QRegion(sub->geometry());
            lastGeometry_.insert(sub, sub->geometry());
            if (!uncovered.isEmpty())
                tellUncovered(uncovered, formIn(sub->widget()));
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace shell
