/*
 * Sets up the program-wide version numbers and clock, from which the version line and time texts
 * are derived afresh at each call.
 */
#include "Program.h"

#include "Version.h"
#include <NumberText.h>

#include <QCoreApplication>

namespace lab {

Program::Program()
    : VersionMajor(kVersionMajor), VersionMinor(kVersionMinor), VersionRevision(kVersionRevision),
      clock([] { return QTime::currentTime(); }) {}

QString Program::versionLine() const {
    //: %1, %2 and %3 are the major, minor and revision numbers.
    return QCoreApplication::translate("lab::Program", "Version %1.%2.%3")
        .arg(VersionMajor)
        .arg(VersionMinor)
        .arg(VersionRevision);
}

QString Program::timeOfDay() const { return clock().toString(QStringLiteral("HH:mm:ss")); }

// Relies on timeOfDay() ending in two-digit seconds: 09:41:07 yields "07", hence 7; a format with
// another ending would break this.
float Program::secondsArgument() const { return static_cast<float>(ParseNumber(timeOfDay().right(2))); }

} // namespace lab
