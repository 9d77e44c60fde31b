#include "PlotStop.h"

#include "Surface.h"
#include <Sonification.h>
#include <Sound.h>
#include <Twips.h>

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <memory>

namespace lab {

namespace {

QPointF pixelPoint(const Zoom& zoom, QPointF twips) {
    return {zoom.toPixels(twips.x()), zoom.toPixels(twips.y())};
}

// An accessible object that is no widget of its own and has no children: it belongs to a widget,
// sits beneath it in the tree, and is valid no longer than that widget lives.
class LeafAccessible : public QAccessibleInterface {
public:
    explicit LeafAccessible(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return owner_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<QWidget> owner_;
};

// A dot, as an item of the plot's list.
class DotAccessible : public LeafAccessible {
public:
    DotAccessible(PlotStop* stop, int index) : LeafAccessible(stop), index_(index) {}

    bool isValid() const override { return dot() != nullptr; }
    QString text(QAccessible::Text t) const override {
        const PlottedDot* d = dot();
        return d && t == QAccessible::Name ? d->spoken() : QString();
    }
    QRect rect() const override {
        const PlottedDot* d = dot();
        if (!d)
            return {};
        const Zoom& zoom = stop()->surface().zoom();
        const QPointF c = pixelPoint(zoom, d->centre);
        const double r = zoom.toPixels(std::abs(d->radius));
        if (!std::isfinite(c.x()) || !std::isfinite(c.y()) || std::abs(c.x()) > 1e6 || std::abs(c.y()) > 1e6)
            return {};
        const QRect local = QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect();
        return local.translated(stop()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const bool here = stop() && stop()->hasFocus() && stop()->current() == index_;
        s.focused = here;
        s.selected = here;
        return s;
    }

    int index() const { return index_; }
    const PlotStop* stop() const { return static_cast<const PlotStop*>(owner_.data()); }

private:
    const PlottedDot* dot() const {
        if (!stop())
            return nullptr;
        const auto& dots = stop()->surface().plotRecord().dots();
        return index_ < int(dots.size()) ? &dots[index_] : nullptr;
    }

    int index_;
};

class PlotAccessible : public QAccessibleWidget {
public:
    explicit PlotAccessible(PlotStop* stop) : QAccessibleWidget(stop, QAccessible::List) {}

    int childCount() const override { return int(stop()->surface().plotRecord().dots().size()); }
    QAccessibleInterface* child(int index) const override { return stop()->dotInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* dot = dynamic_cast<const DotAccessible*>(child);
        return dot && dot->stop() == stop() && dot->isValid() ? dot->index() : -1;
    }
    QAccessibleInterface* focusChild() const override {
        return stop()->hasFocus() && stop()->current() >= 0 ? child(stop()->current()) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && stop()->current() < 0)
            return stop()->currentText();
        return QAccessibleWidget::text(t);
    }

private:
    PlotStop* stop() const { return static_cast<PlotStop*>(widget()); }
};

QAccessibleInterface* plotAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(PlotStop::staticMetaObject.className()))
        return new PlotAccessible(static_cast<PlotStop*>(object));
    return nullptr;
}

// A message for a screen reader: an item that appears beside the focused control for as long as
// the control is there or the next message comes, and that a reader speaks as it appears.
class NoticeAccessible : public LeafAccessible {
public:
    NoticeAccessible(QWidget* owner, const QString& text) : LeafAccessible(owner), text_(text) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    QRect rect() const override {
        return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString text_;
};

// The one message of the moment; the one before goes when the next comes or its control goes.
struct Notice {
    QAccessible::Id id = 0;
    QMetaObject::Connection ownerGone;

    void drop() {
        QObject::disconnect(ownerGone);
        if (id)
            QAccessible::deleteAccessibleInterface(id);
        id = 0;
    }
    void show(QWidget* owner, const QString& text) {
        drop();
        id = QAccessible::registerAccessibleInterface(new NoticeAccessible(owner, text));
        ownerGone = QObject::connect(owner, &QObject::destroyed, [this] {
            QAccessible::deleteAccessibleInterface(id);
            id = 0;
        });
        QAccessibleEvent event(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
};

Notice& notice() {
    static Notice n;
    return n;
}

Announcer*& platformAnnouncer() {
    static Announcer* announcer = nullptr;
    return announcer;
}

} // namespace

PlotStop::PlotStop(Surface& surface, Sound* sound) : QWidget(&surface), surface_(surface), sound_(sound) {
    static const bool factoryInstalled = (QAccessible::installFactory(&plotAccessible), true);
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Plot"));
    setAccessibleName(tr("Plot"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::TabFocus);
    setGeometry(surface.rect());
    lower();
    show(); // also where the surface is shown already
    surface.installEventFilter(this);
    // Shift+Tab from the window's first control comes round to the plot, as Tab from the plot
    // goes round to it.
    if (QWidget* first = firstStop())
        first->installEventFilter(this);
    flight_.setInterval(kFlightStepMilliseconds);
    connect(&flight_, &QTimer::timeout, this, &PlotStop::flightStep);
}

PlotStop::~PlotStop() {
    if (playingFlight() && sound_)
        sound_->stop();
    dropDotInterfaces();
}

int PlotStop::current() const {
    const int count = int(surface_.plotRecord().dots().size());
    return count == 0 ? -1 : std::min(current_, count - 1);
}

QString PlotStop::currentText() const {
    const int i = current();
    return i < 0 ? surface_.plotRecord().summary({}) : surface_.plotRecord().dots()[i].spoken();
}

QRect PlotStop::markAround(int index) const {
    if (index < 0)
        return rect();
    const PlottedDot& dot = surface_.plotRecord().dots()[index];
    const QPointF c = pixelPoint(surface_.zoom(), dot.centre);
    if (!std::isfinite(c.x()) || !std::isfinite(c.y()) || std::abs(c.x()) > 1e6 || std::abs(c.y()) > 1e6)
        return {};
    // Outside the dot's ring and its pen, with room for the mark's own pen.
    const double reach = surface_.zoom().toPixels(std::abs(dot.radius)) + surface_.drawWidth() + 4;
    return QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
}

QRect PlotStop::markRect() const { return hasFocus() ? markAround(current()) : QRect(); }

QAccessibleInterface* PlotStop::dotInterface(int index) {
    const int count = int(surface_.plotRecord().dots().size());
    if (index < 0 || index >= count)
        return nullptr;
    if (int(dotIds_.size()) < count)
        dotIds_.resize(count, 0);
    if (!dotIds_[index])
        dotIds_[index] = QAccessible::registerAccessibleInterface(new DotAccessible(this, index));
    return QAccessible::accessibleInterface(dotIds_[index]);
}

int PlotStop::dotInterfaceCount() const {
    return int(std::count_if(dotIds_.begin(), dotIds_.end(), [](QAccessible::Id id) { return id != 0; }));
}

void PlotStop::dropDotInterfaces() {
    for (QAccessible::Id id : dotIds_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    dotIds_.clear();
}

void PlotStop::recordChanged() {
    if (surface_.plotRecord().empty()) {
        stopFlight();
        dropDotInterfaces();
        current_ = 0;
    }
    if (hasFocus())
        update();
}

void PlotStop::moveTo(int index) {
    const int count = int(surface_.plotRecord().dots().size());
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    if (index == current())
        return;
    update(markAround(current()));
    current_ = index;
    update(markAround(current_));
    updateMicroFocus(Qt::ImCursorRectangle);
    tellFocus();
}

void PlotStop::soundDot(int index) {
    if (sound_ && index >= 0 && hasFocus())
        sound_->play(dotTone(surface_.plotRecord().dots()[index].centre, surface_.soundArea()));
}

void PlotStop::startFlight() {
    // Only while the plot has the keyboard: leaving it ends the flight.
    if (surface_.plotRecord().empty() || !hasFocus())
        return;
    if (!sound_->enabled()) {
        announce(this, Sound::switchedText(false));
        return;
    }
    // The flight sounds as one piece, in the device's own time; the timer keeps the current dot
    // with it.
    std::vector<Tone> tones;
    for (const PlottedDot& dot : surface_.plotRecord().dots())
        tones.push_back(dotTone(dot.centre, surface_.soundArea()));
    sound_->play(tones, kFlightStepMilliseconds);
    flightNext_ = 0;
    flightStep();
    flight_.start();
}

void PlotStop::flightStep() {
    const int count = int(surface_.plotRecord().dots().size());
    if (flightNext_ >= count) {
        // The last dot has had its time: the reader now says where the flight ended. Its sound
        // is left to end on its own, in case the device runs behind the timer.
        flight_.stop();
        tellFocus();
        return;
    }
    // The mark follows the sound; the reader is told once, where the flight ends, not six times a
    // second.
    update(markAround(current()));
    current_ = flightNext_++;
    update(markAround(current_));
}

void PlotStop::stopFlight() {
    if (!flight_.isActive())
        return;
    flight_.stop();
    if (sound_)
        sound_->stop();
    tellFocus();
}

void PlotStop::tellFocus() {
    if (!hasFocus() || !QAccessible::isActive())
        return;
    if (current() < 0) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current());
    QAccessible::updateAccessibility(&event);
}

QWidget* PlotStop::firstStop() const {
    for (QWidget* w = surface_.nextInFocusChain(); w && w != &surface_; w = w->nextInFocusChain()) {
        if (w != this && surface_.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(&surface_))
            return w;
    }
    return nullptr;
}

bool PlotStop::event(QEvent* event) {
    // Any key ends the flight, even one that is a shortcut and never arrives as a key press: the
    // shortcut check comes first. The key then does what it always does, except P.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const bool isP = static_cast<QKeyEvent*>(event)->key() == Qt::Key_P;
        if (playingFlight()) {
            stopFlight();
            endedByP_ = isP && event->type() == QEvent::ShortcutOverride;
            if (isP && event->type() == QEvent::KeyPress)
                return true;
        } else if (event->type() == QEvent::KeyPress && endedByP_) {
            endedByP_ = false;
            if (isP)
                return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            if (QWidget* first = firstStop()) {
                first->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QWidget::event(event);
}

QVariant PlotStop::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle)
        return markRect();
    return QWidget::inputMethodQuery(query);
}

void PlotStop::keyPressEvent(QKeyEvent* event) {
    // A step sounds the dot it reaches, also where it cannot go further and stays.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveTo(current() + 1);
        soundDot(current());
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveTo(current() - 1);
        soundDot(current());
        return;
    case Qt::Key_Home:
        moveTo(0);
        soundDot(current());
        return;
    case Qt::Key_End:
        moveTo(int(surface_.plotRecord().dots().size()) - 1);
        soundDot(current());
        return;
    default:
        break;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (sound_ && plain && event->key() == Qt::Key_P) {
        startFlight();
        return;
    }
    if (sound_ && plain && event->key() == Qt::Key_M) {
        sound_->setEnabled(!sound_->enabled());
        announce(this, Sound::switchedText(sound_->enabled()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlotStop::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Opening a sound device can take longer than a step: begin now, not on the first key.
    if (sound_)
        sound_->prepare();
    update(markRect());
    // After Qt has told the reader that the plot has the focus: then which dot is current.
    QMetaObject::invokeMethod(this, &PlotStop::tellFocus, Qt::QueuedConnection);
}

void PlotStop::focusOutEvent(QFocusEvent* event) {
    stopFlight();
    QWidget::focusOutEvent(event);
    update(markAround(current()));
}

void PlotStop::paintEvent(QPaintEvent*) {
    const QRect mark = markRect();
    if (mark.isEmpty())
        return;
    QPainter p(this);
    // Black dashes on white, seen on any colour of the field.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(mark.adjusted(2, 2, -2, -2));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawRect(mark.adjusted(2, 2, -2, -2));
}

bool PlotStop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &surface_ && event->type() == QEvent::Resize) {
        setGeometry(surface_.rect());
    } else if (watched != &surface_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool backtab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (backtab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && isEnabled()) {
            setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void setAnnouncer(Announcer* announcer) { platformAnnouncer() = announcer; }

void announce(QWidget* fallback, const QString& text) {
    if (Announcer* announcer = platformAnnouncer()) {
        announcer->announce(fallback, text);
        return;
    }
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = fallback;
    if (target && QAccessible::isActive())
        notice().show(target, text);
}

void describeCrossings(const Surface& surface, QAbstractSlider* bar, const LineControl* line) {
    auto said = std::make_shared<QString>();
    // A move from the keys, as against the mouse: the keys trigger the bar's actions with no
    // button held, and never drag it. Set as the action starts, before the value changes, and
    // forgotten once the event is done.
    auto fromKeys = std::make_shared<bool>(false);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, fromKeys](int action) {
        *fromKeys = action != QAbstractSlider::SliderMove && QGuiApplication::mouseButtons() == Qt::NoButton &&
                    bar->hasFocus();
        if (*fromKeys)
            QMetaObject::invokeMethod(bar, [fromKeys] { *fromKeys = false; }, Qt::QueuedConnection);
    });
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar, [&surface, bar, line, said, fromKeys] {
        // Said as the line reaches a dot, not again while it stays on it.
        QString text = surface.plotRecord().crossingText(line->p1(), line->p2());
        if (text == *said)
            return;
        *said = std::move(text);
        if (said->isEmpty())
            return;
        announce(bar, *said);
        if (*fromKeys && surface.plotStop() && surface.plotStop()->sound())
            surface.plotStop()->sound()->play(tickTone());
    });
}

} // namespace lab
