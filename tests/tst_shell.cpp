#include "TestSupport.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <FormScroller.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <ShellWindows.h>
#include <frmWelcome.h>

#include <QAccessible>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator counts what it holds; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using shell::ChildForm;
using shell::MDIForm1;
using shell::WindowId;

namespace {

// A child with a menu of its own and a count of its load actions, standing in for any window.
class ProbeForm : public ChildForm {
    Q_OBJECT
public:
    // With ownMenu false entries_ stays empty, which is how a child tells the frame to show its
    // main menu.
    ProbeForm(MDIForm1& frame, WindowId id, bool ownMenu) : ChildForm(frame, id) {
        setWindowTitle(QStringLiteral("Probe"));
        if (ownMenu)
            entries_ = {menuEntry("mnuA", QStringLiteral("Probe A")),
                        menuEntry("mnuExit", QStringLiteral("Exit"))};
        // value(1) gives null when there is no menu, where at(1) would be out of range. Inside the
        // lambda this-> is needed because the constructor's parameters frame and id hide the
        // member functions of the same names. The child closes itself while its own action is
        // still signalling, so it must not be deleted within that call.
        connect(entries_.value(1), &QAction::triggered, this, [this] { this->frame().close(this->id()); });
    }
    QList<QAction*> menuEntries() const override { return entries_; }
    // The count belongs to the object: 1 means loaded once since it was built, and a reopened
    // window starts again from 0.
    void Form_Load() override { ++loads; }
    int loads = 0;
    // Stands for what a user typed. It survives as long as the same object does, so an empty state
    // reveals a new one.
    QString state;

private:
    QList<QAction*> entries_;
};

// Keeps the order of the bar, so comparing the result checks the order of the entries as well as
// their texts.
QStringList menuCaptions(MDIForm1& frame) {
    QStringList captions;
    for (QAction* a : frame.menuBar()->actions())
        captions << a->text();
    return captions;
}

const QStringList kMainMenu{"Help", "Field 1", "Field 2", "About", "Exit"};

// Bytes the program holds on the heap right now, or -1 where the allocator cannot tell.
qint64 heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // Tested before glibc, because under the sanitizer the program's memory does not come from
    // glibc's allocator and mallinfo2 would miss it.
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    // uordblks is the space in blocks now handed out. It leaves out freed blocks that the
    // allocator keeps for reuse.
    return qint64(mallinfo2().uordblks);
#else
    return -1;
#endif
}

struct Frame {
    Frame() {
        frame.endProgram = [this] { ++ended; };
        shell::registerWindows(frame, platform);
        frame.registerWindow(WindowId::frmField,
                             [](MDIForm1& f) { return new ProbeForm(f, WindowId::frmField, true); });
        frame.registerWindow(WindowId::frmField2,
                             [](MDIForm1& f) { return new ProbeForm(f, WindowId::frmField2, true); });
        frame.registerWindow(WindowId::frmAbout,
                             [](MDIForm1& f) { return new ProbeForm(f, WindowId::frmAbout, false); });
        frame.showMaximized();
        frame.Form_Load();
    }
    ProbeForm* probe(WindowId id) { return frame.formAs<ProbeForm>(id); }
    lab::Program program;
    testsupport::QuietPlatform platform; // the general information window's link opens nothing
    MDIForm1 frame{program};
    int ended = 0;
};

} // namespace

class ShellTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void startUpShowsTheWelcomeWindow();
    void openBuildsOnceAndDoesNotRaise();
    void closeDestroysAndReopenStartsAfresh();
    void mostRecentlyActiveChildReturns();
    void menuBarFollowsTheActiveChild();
    void unregisteredWindowIsIgnored();
    void exitEndsAtOnce();
    void closingTheFrameEndsTheProgram();
    void childrenHaveNoControlBox();
    void childIgnoresTheWindowSystemsClose();
    void f10TakesTheKeyboardToTheMenuBar();
    void nextWindowCommandAfterAnyMenuChoice_data();
    void nextWindowCommandAfterAnyMenuChoice();
    void windowsOpenedAndClosedLeaveNothingBehind();
    void aScreenReaderAsksForWhatAClosedWindowHad();
};

void ShellTest::startUpShowsTheWelcomeWindow() {
    Frame f;
    QCOMPARE(f.frame.windowTitle(), QStringLiteral("MDIForm1"));
    QCOMPARE(f.program.AppTitle, QStringLiteral("Arcwise"));
    auto* welcome = f.frame.formAs<shell::frmWelcome>(WindowId::frmWelcome);
    QVERIFY(welcome);
    QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome"));
    QCOMPARE(welcome->Label5->text(), QStringLiteral("Version 4.0.0"));
    QCOMPARE(welcome->Label3->text(), QStringLiteral("Arcwise"));
    QCOMPARE(welcome->Label1->text(), QStringLiteral("Pellmore Software"));
    QVERIFY(testsupport::frameWindowOf(welcome)->isMaximized());
    QCOMPARE(f.frame.activeForm(), welcome);
    QCOMPARE(menuCaptions(f.frame), kMainMenu);
    // The welcome window fills the frame's client area, in light cyan.
    auto* area = f.frame.findChild<QMdiArea*>();
    // Equal rectangles mean that the maximized child leaves no strip of the area visible around
    // it.
    QCOMPARE(testsupport::frameWindowOf(welcome)->geometry(), area->viewport()->rect());
    const QImage img = testsupport::grab(welcome);
    // A point near the corner shows the bare background: the large title label, for one, starts
    // only at x 200, y 40.
    QCOMPARE(img.pixelColor(5, 5), QColor(192, 255, 255));
    // pixelSize gives -1 for a font that was sized in points, so this also checks that the size
    // was set in pixels.
    QCOMPARE(welcome->Label3->font().pixelSize(), 64);
    QVERIFY(welcome->Label3->font().bold() && welcome->Label3->font().italic());
    QCOMPARE(welcome->Label3->geometry(), QRect(200, 40, 617, 81));
    QVERIFY(!welcome->Picture1->pixmap().isNull());
    QCOMPARE(welcome->Picture1->pixmap().size(), QSize(239, 203));
}

void ShellTest::openBuildsOnceAndDoesNotRaise() {
    Frame f;
    f.frame.open(WindowId::frmField);
    ProbeForm* field = f.probe(WindowId::frmField);
    QVERIFY(field);
    QCOMPARE(field->loads, 1);
    field->state = QStringLiteral("typed");
    // Puts the field behind the welcome window first. Without this a raise by the second open
    // could not be noticed.
    f.frame.activate(WindowId::frmWelcome);
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
    f.frame.open(WindowId::frmField); // open: nothing happens, not even a raise
    QCOMPARE(f.probe(WindowId::frmField), field);
    QCOMPARE(field->loads, 1);
    QCOMPARE(field->state, QStringLiteral("typed"));
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
    // The welcome window and one field: the second open added no further subwindow.
    QCOMPARE(f.frame.findChild<QMdiArea*>()->subWindowList().size(), 2);
}

void ShellTest::closeDestroysAndReopenStartsAfresh() {
    Frame f;
    f.frame.open(WindowId::frmField);
    // QPointer turns null when its object is deleted, so it can be tested after the window is
    // gone, where a plain pointer would dangle.
    QPointer<ProbeForm> first = f.probe(WindowId::frmField);
    first->state = QStringLiteral("typed");
    f.frame.close(WindowId::frmField);
    // Checked before the event loop runs: the window counts as closed although the object may
    // still await deletion.
    QVERIFY(!f.frame.isOpen(WindowId::frmField));
    testsupport::settle();
    QVERIFY(first.isNull());
    f.frame.close(WindowId::frmField); // closing a closed window does nothing
    f.frame.open(WindowId::frmField);
    // A new object shows in both values: the state is empty again, and loads is 1 where a reused
    // form would have 2.
    QVERIFY(f.probe(WindowId::frmField)->state.isEmpty());
    QCOMPARE(f.probe(WindowId::frmField)->loads, 1);
}

void ShellTest::mostRecentlyActiveChildReturns() {
    Frame f;
    f.frame.open(WindowId::frmField);
    f.frame.open(WindowId::frmField2);
    // The activations make the order of use differ from the order of opening. Field 1 was opened
    // after the welcome window, so going back by opening order would pick Field 1 when Field 2
    // closes.
    f.frame.activate(WindowId::frmField);
    f.frame.activate(WindowId::frmWelcome);
    f.frame.activate(WindowId::frmField2);
    // Order of activity now: Field 1, welcome, Field 2. Closing Field 2 brings back the welcome.
    f.frame.close(WindowId::frmField2);
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
    // The frame's record of the active form and Qt's own active subwindow have to agree, or keys
    // and menu would belong to different windows.
    QCOMPARE(f.frame.findChild<QMdiArea*>()->activeSubWindow(), testsupport::frameWindowOf(f.frame.form(WindowId::frmWelcome)));
    f.frame.close(WindowId::frmWelcome);
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmField));
    f.frame.close(WindowId::frmField);
    // With the last child gone there is no active form, and the bar falls back to the main menu.
    QCOMPARE(f.frame.activeForm(), nullptr);
    QCOMPARE(menuCaptions(f.frame), kMainMenu);
}

void ShellTest::menuBarFollowsTheActiveChild() {
    Frame f;
    f.frame.mnuField1->trigger();
    QCOMPARE(menuCaptions(f.frame), QStringList({"Probe A", "Exit"}));
    f.frame.mnuAbout->trigger(); // a child without a menu bar: the frame's own shows
    QCOMPARE(menuCaptions(f.frame), kMainMenu);
    f.frame.activate(WindowId::frmField);
    QCOMPARE(menuCaptions(f.frame), QStringList({"Probe A", "Exit"}));
    // The child's own Exit, chosen from the frame's menu bar, closes it.
    f.frame.menuBar()->actions().at(1)->trigger();
    QVERIFY(!f.frame.isOpen(WindowId::frmField));
    // The About probe was active before the field was raised again, so it comes back, and with it
    // the main menu.
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmAbout));
    QCOMPARE(menuCaptions(f.frame), kMainMenu);
}

void ShellTest::unregisteredWindowIsIgnored() {
    Frame f;
    f.frame.mnuHelp1->trigger(); // frmhelp: registered by the shell once it exists
    // An id without a registered window must make open do nothing, and the children already there
    // must stay.
    f.frame.open(WindowId::frmHelp6);
    QVERIFY(!f.frame.isOpen(WindowId::frmHelp6));
    QVERIFY(f.frame.isOpen(WindowId::frmWelcome));
}

void ShellTest::exitEndsAtOnce() {
    Frame f;
    f.frame.open(WindowId::frmField);
    f.frame.open(WindowId::frmAbout);
    f.frame.mnuExit->trigger();
    // Exactly one: closing the children and the frame on the way out must not ask for the end a
    // second time.
    QCOMPARE(f.ended, 1);
    QVERIFY(!f.frame.isVisible());
    // No event loop runs between the trigger and these checks, so the children have to be off the
    // frame by the time the action returns.
    for (WindowId id : {WindowId::frmWelcome, WindowId::frmField, WindowId::frmAbout})
        QVERIFY(!f.frame.isOpen(id));
}

void ShellTest::closingTheFrameEndsTheProgram() {
    Frame f;
    f.frame.open(WindowId::frmField);
    // close gives true only when the close is accepted. The children refuse a close from the
    // window system, and that must not hold back the frame.
    QVERIFY(f.frame.close());
    QCOMPARE(f.ended, 1);
    QVERIFY(!f.frame.isOpen(WindowId::frmField));
    QVERIFY(!f.frame.isOpen(WindowId::frmWelcome));
}

void ShellTest::childrenHaveNoControlBox() {
    Frame f;
    f.frame.open(WindowId::frmAbout);
    for (WindowId id : {WindowId::frmWelcome, WindowId::frmAbout}) {
        // The flags sit on the subwindow that wraps the form, not on the form itself.
        auto* sub = testsupport::frameWindowOf(f.frame.form(id));
        const Qt::WindowFlags flags = sub->windowFlags();
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // QMdiSubWindow comes with a system menu by default. Clearing the flags alone would not
        // show that the menu is gone too.
        QCOMPARE(sub->systemMenu(), nullptr);
    }
}

void ShellTest::childIgnoresTheWindowSystemsClose() {
    Frame f;
    auto* sub = testsupport::frameWindowOf(f.frame.form(WindowId::frmWelcome));
    // False means that the close event was ignored. A child is closed through the frame's close
    // with its id instead.
    QVERIFY(!sub->close());
    QVERIFY(f.frame.isOpen(WindowId::frmWelcome));
}

void ShellTest::f10TakesTheKeyboardToTheMenuBar() {
    Frame f;
    f.frame.activateWindow();
    // Keyboard focus goes to the active window only, and activation may arrive late, so the test
    // waits for it before sending keys.
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    // There may be no widget with the focus, and the key then goes to the frame.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.frame, Qt::Key_F10);
    QCOMPARE(f.frame.menuBar()->activeAction(), f.frame.mnuHelp1);
    QTest::keyClick(f.frame.menuBar(), Qt::Key_Right);
    QCOMPARE(f.frame.menuBar()->activeAction(), f.frame.mnuField1);
    QTest::keyClick(f.frame.menuBar(), Qt::Key_Return);
    QVERIFY(f.frame.isOpen(WindowId::frmField));
    // The field's own menu is now the bar; F10 reaches its first entry.
    QTest::keyClick(&f.frame, Qt::Key_F10);
    QCOMPARE(f.frame.menuBar()->activeAction()->text(), QStringLiteral("Probe A"));
    QTest::keyClick(f.frame.menuBar(), Qt::Key_Right);
    // Right moves from "Probe A" to "Exit", and Space chooses it just as Return did above, so the
    // field closes itself.
    QTest::keyClick(f.frame.menuBar(), Qt::Key_Space);
    QVERIFY(!f.frame.isOpen(WindowId::frmField));
}

// Ctrl+Tab, as a user presses it: Ctrl down, Tab, Ctrl up, to whatever has the keyboard.
void pressNextWindow() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyPress(target, Qt::Key_Control);
    QTest::keyClick(target, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyRelease(target, Qt::Key_Control);
}

void chooseHelpWithTheKeyboard(MDIForm1& frame) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &frame, Qt::Key_F10);
    QCOMPARE(frame.menuBar()->activeAction(), frame.mnuHelp1);
    QTest::keyClick(frame.menuBar(), Qt::Key_Return);
}

void chooseHelpWithTheMouse(MDIForm1& frame) {
    QMenuBar* bar = frame.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(frame.mnuHelp1).center());
}

void leaveTheMenuBarWithEsc(MDIForm1& frame) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &frame, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), frame.menuBar());
    QTest::keyClick(frame.menuBar(), Qt::Key_Escape);
}

// Where the keys go: whatever has the keyboard, else the window in front.
QWidget* keyboard() {
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// What a user tries in the general information window, where nothing takes the keyboard: a click
// on its web link and on its plain labels, Tab three times, Return, Space. Nothing opens.
void tryTheGeneralInformationWindow(MDIForm1& frame) {
    ChildForm* help = frame.form(WindowId::frmhelp);
    QVERIFY(help);
    auto* link = help->findChild<QLabel*>(QStringLiteral("lblLink"));
    QVERIFY(link);
    QTest::mouseClick(link, Qt::LeftButton);
    for (QLabel* label : help->findChildren<QLabel*>())
        if (label != link)
            QTest::mouseClick(label, Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(keyboard(), Qt::Key_Tab);
    QTest::keyClick(keyboard(), Qt::Key_Return);
    QTest::keyClick(keyboard(), Qt::Key_Space);
    QCOMPARE(frame.activeForm(), help);
}

// Whether the keyboard is in the window of `form`.
bool keyboardIn(MDIForm1& frame, WindowId id) {
    const ChildForm* form = frame.form(id);
    QWidget* focused = QApplication::focusWidget();
    for (QWidget* w = focused; w && form; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return shell::formIn(sub->widget()) == form;
    return false;
}

enum MenuStep { HelpWithTheKeyboard, HelpWithTheMouse, EscOnTheMenuBar };
void take(MenuStep step, MDIForm1& frame) {
    switch (step) {
    case HelpWithTheKeyboard: return chooseHelpWithTheKeyboard(frame);
    case HelpWithTheMouse: return chooseHelpWithTheMouse(frame);
    case EscOnTheMenuBar: return leaveTheMenuBarWithEsc(frame);
    }
}

void ShellTest::nextWindowCommandAfterAnyMenuChoice_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("triedTheWindow");
    QTest::addColumn<int>("thenAgain");
    QTest::newRow("Help chosen again with the keyboard")
        << int(HelpWithTheKeyboard) << false << int(HelpWithTheKeyboard);
    QTest::newRow("Help chosen again with the mouse") << int(HelpWithTheMouse) << false << int(HelpWithTheMouse);
    QTest::newRow("the menu bar left with Esc") << int(HelpWithTheKeyboard) << false << int(EscOnTheMenuBar);
    QTest::newRow("clicks and Tab in the general information window, Help with the mouse")
        << int(HelpWithTheMouse) << true << int(HelpWithTheMouse);
}

// Choosing "Help" while the general information window is open does nothing; the next-window
// command must still go round every open window afterwards, the keyboard with it: Tab then stays
// in the window in front.
void ShellTest::nextWindowCommandAfterAnyMenuChoice() {
    QFETCH(int, first);
    QFETCH(bool, triedTheWindow);
    QFETCH(int, thenAgain);
    Frame f;
    f.frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.frame));
    take(MenuStep(first), f.frame);
    QVERIFY(f.frame.isOpen(WindowId::frmhelp));
    QTRY_COMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmhelp));
    if (triedTheWindow)
        tryTheGeneralInformationWindow(f.frame);
    pressNextWindow();
    QTRY_COMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
    QTRY_VERIFY(keyboardIn(f.frame, WindowId::frmWelcome));
    QCOMPARE(menuCaptions(f.frame), kMainMenu);
    take(MenuStep(thenAgain), f.frame); // Help is open already, Esc chooses nothing: nothing happens
    QTRY_VERIFY(QApplication::focusWidget() != f.frame.menuBar());
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
    pressNextWindow();
    QTRY_COMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmhelp));
    QTRY_VERIFY(keyboardIn(f.frame, WindowId::frmhelp));
    QTest::keyClick(keyboard(), Qt::Key_Tab);
    testsupport::runEventLoopOnce();
    QCOMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmhelp));
    QVERIFY(keyboardIn(f.frame, WindowId::frmhelp));
    pressNextWindow();
    QTRY_COMPARE(f.frame.activeForm(), f.frame.form(WindowId::frmWelcome));
}

// A long session opens and closes the laboratories again and again. Once fonts and the frame's
// own pictures are made, each round must leave the heap as it found it: a closed window leaves
// nothing behind, not even what the style drew of its controls.
void ShellTest::windowsOpenedAndClosedLeaveNothingBehind() {
    // The count is never negative, so -1 clearly marks an allocator without one.
    if (heapInUse() < 0)
        QSKIP("this allocator does not report the bytes in use");
    // Frame is not used here because its probes would stand in for the field windows, whose
    // leftovers are what is measured.
    lab::Program program;
    MDIForm1 frame(program);
    frame.endProgram = [] {};
    shell::registerWindows(frame);
    field1::registerWindows(frame);
    field2::registerWindows(frame);
    frame.resize(1280, 960);
    frame.show();
    // Nothing is painted until the window is exposed, and drawing of the controls is part of what
    // is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const auto round = [&frame] {
        // Form_Load is not called, so no child is open at the start. Each round closes what it
        // opens, and both heap readings are taken with the same windows open: none.
        for (WindowId id : {WindowId::frmField, WindowId::frmField2, WindowId::frmWelcome}) {
            frame.open(id);
            testsupport::runEventLoopOnce(); // painted
            frame.close(id);
            testsupport::runEventLoopOnce(); // deleted
        }
    };
    // Warm-up rounds, so that fonts, pictures and caches made on first use are already counted in
    // the first reading.
    for (int i = 0; i < 20; ++i)
        round();
    const qint64 before = heapInUse();
    constexpr int rounds = 40;
    for (int i = 0; i < rounds; ++i)
        round();
    // A few bytes move with the allocator's own lists; a window's leftovers are tens of kilobytes.
    const qint64 grown = heapInUse() - before;
    // The limit is 131072 bytes over 40 rounds, about 3276 a round. A loss of 10 KB a round would
    // add 409600 and fail. The difference is signed, so a heap that shrank passes.
    QVERIFY2(grown < 128 * 1024,
             qPrintable(QStringLiteral("%1 rounds left %2 bytes more on the heap").arg(rounds).arg(grown)));
}

// Leaves freed heap blocks of the sizes a short list takes, each filled with `value`: the next such
// allocation finds `value` where nothing was written yet, as a block freed a moment before still
// holds what it held. (The sanitizer's allocator hands out fresh blocks filled with a pattern of
// its own instead, which is no pointer either.)
void leaveOnTheHeap(void* value) {
    constexpr int kSizes = 16;
    void** blocks[kSizes];
    for (int i = 0; i < kSizes; ++i) {
        const std::size_t bytes = 16 + 16 * std::size_t(i);
        blocks[i] = static_cast<void**>(std::malloc(bytes));
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        const std::size_t filled = malloc_usable_size(blocks[i]);
#else
        const std::size_t filled = bytes;
#endif
        std::fill(blocks[i], blocks[i] + filled / sizeof(void*), value);
    }
    for (int i = kSizes - 1; i >= 0; --i)
        std::free(blocks[i]);
}

// A screen reader counts a window's children, then asks for each in turn. The scroll bars of a
// window that scrolls go the moment it closes, and a request counted before may come after: it
// must find no child there, not whatever the memory beside the window's list of children holds.
void ShellTest::aScreenReaderAsksForWhatAClosedWindowHad() {
    Frame f;
    f.frame.open(WindowId::frmField);
    ProbeForm* probe = f.probe(WindowId::frmField);
    probe->setMinimumSize(4000, 3000); // larger than any screen: the window scrolls both ways
    QMdiSubWindow* window = testsupport::frameWindowOf(probe);
    window->resize(window->size() - QSize(1, 1)); // the holder looks again whether the form fits
    testsupport::runEventLoopOnce();
    auto* scroller = qobject_cast<shell::FormScroller*>(window->widget());
    QVERIFY(scroller);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(scroller);
    QVERIFY(reader);
    const int counted = reader->childCount();
    QVERIFY2(counted >= 2, "the window shows no scroll bar");
    QAccessibleInterface* view = reader->child(0);
    QVERIFY(view && view->object() == scroller->viewport());

    f.frame.close(WindowId::frmField); // hidden at once, deleted later
    QCOMPARE(reader->childCount(), 1);
    QLabel stray; // a live widget, so that a child read from stray memory is one Qt can answer for
    for (int i = 1; i < counted; ++i) {
        leaveOnTheHeap(&stray);
        QAccessibleInterface* gone = reader->child(i);
        QVERIFY2(!gone, qPrintable(QStringLiteral("child %1 of %2 is %3")
                                       .arg(i)
                                       .arg(reader->childCount())
                                       .arg(gone ? gone->text(QAccessible::Name) : QString())));
    }
    QCOMPARE(reader->child(0), view);
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
