#pragma once

#include <AnswerTable.h>
#include <ProgramNames.h>
#include <RandomSequence.h>
#include <Sound.h>
#include <Twips.h>

#include <QString>
#include <QTime>

#include <functional>

namespace lab {

// The state that outlives every window: created once in main and handed to the windows that need
// it. A test makes its own.
class Program {
public:
    Program();

    AnswerTable HDistAnswer;
    AnswerTable VDistAnswer;
    RandomSequence Random;
    // The plot's sound: silent until start-up gives it the device.
    Sound sound;
    // The zoom every window is laid out at; the frame changes it (MDIForm1::setZoom).
    Zoom zoom;

    // Empty until start-up sets it.
    QString AppTitle;
    const int VersionMajor;
    const int VersionMinor;
    const int VersionRevision;
    // "Version 4.0.0", translated
    QString versionLine() const;

    // The clock giving the time of day; tests replace it.
    std::function<QTime()> clock;
    // The time of day as "HH:mm:ss", 24-hour clock.
    QString timeOfDay() const;
    // The seconds of the time of day, read from the last two characters of timeOfDay().
    float secondsArgument() const;
};

} // namespace lab
