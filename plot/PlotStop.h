#pragma once

#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include <vector>

class QAbstractSlider;

namespace lab {

class LineControl;
class Sound;
class Surface;

// The plot as a stop of the keyboard and a screen reader. It lies over its surface, beneath the
// window's controls, takes no mouse clicks and draws nothing but its focus mark, and only while it
// has the focus: the drawing beneath is never touched. Tab reaches it after the window's last
// control and goes on from it to the window's first. The arrow keys step from dot to dot in the
// order they were plotted, Home and End go to the first and the last; a screen reader hears the
// dot's time and distances, or "nothing plotted".
//
// With a sound, each step sounds the dot it reaches (see Sonification.h), P plays the whole flight
// six dots a second, making each dot current as it sounds, and M turns the sound off and on. Any
// key ends the flight, as do leaving the plot, clearing it and closing the window.
//
// For a screen reader the plot is a list named "Plot" whose items are the dots. The items are
// made when a reader asks for them and deleted when the plot is cleared or this stop goes away,
// so that none outlives the drawing or the window.
class PlotStop : public QWidget {
    Q_OBJECT
public:
    explicit PlotStop(Surface& surface, Sound* sound = nullptr);
    ~PlotStop() override;

    Surface& surface() const { return surface_; }
    Sound* sound() const { return sound_; }
    // The whole flight is playing: its sound, and the current dot stepping with it.
    bool playingFlight() const { return flight_.isActive(); }
    // The dot the keyboard is on, or -1 when nothing is plotted.
    int current() const;
    // What a screen reader says for the plot now: the current dot, or "nothing plotted".
    QString currentText() const;
    // Where the focus mark is drawn, in the surface's pixels; empty while the plot has no focus.
    QRect markRect() const;
    // The screen reader's item for a dot, made on the first request; null past the last dot.
    QAccessibleInterface* dotInterface(int index);
    // How many dots have an item for a screen reader at the moment.
    int dotInterfaceCount() const;

    // The surface kept a dot, or cleared its plot.
    void recordChanged();

protected:
    bool event(QEvent* event) override;
    // The current dot's mark is the plot's point of interest, as a cursor is a text box's: what
    // holds the window brings it into view.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int index);
    void soundDot(int index);
    void startFlight();
    void flightStep();
    void stopFlight();
    void tellFocus();
    void dropDotInterfaces();
    QRect markAround(int index) const;
    QWidget* firstStop() const;

    Surface& surface_;
    Sound* sound_;
    int current_ = 0;
    QTimer flight_;
    int flightNext_ = 0;
    // The flight was ended by P before P itself arrived, which then does not start it again.
    bool endedByP_ = false;
    // The items made for the dots, by index; 0 where none was asked for.
    std::vector<QAccessible::Id> dotIds_;
};

// Has a screen reader say `text` without moving the focus. Qt has no announcement of its own, and
// the description-change event it sends carries no text, so the message becomes a notification
// that appears beside the focused control (or `fallback` where the program has no focus); screen
// readers speak a notification as it shows. It lasts until the next message or until its control
// goes. Nothing happens while no screen reader listens. Where the platform has an announcement of
// its own, start-up hands it over (setAnnouncer) and the message goes there instead.
void announce(QWidget* fallback, const QString& text);

// The platform's own way of making a screen reader speak, which announce() then takes.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void announce(QWidget* fallback, const QString& text) = 0;
};

// From now on announce() goes to `announcer`, which is not owned; null returns to the notification
// beside the focused control.
void setAnnouncer(Announcer* announcer);

// Tells a screen reader, after the value of `bar`, which dots `line` passes through when a move of
// the bar brings it onto them: "on the dot at 3 seconds"; when the move came from the keyboard, the
// plot's sound ticks too. Call after the bar's own change handler is connected, so that the line
// has moved, and after the surface has its plot stop.
void describeCrossings(const Surface& surface, QAbstractSlider* bar, const LineControl* line);

} // namespace lab
