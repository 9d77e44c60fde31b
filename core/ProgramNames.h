#pragma once

// The names the program goes by, in its settings and on the command line.
namespace lab {

// The application title start-up sets; --version prints it too.
inline constexpr char kApplicationTitle[] = "Arcwise";
// The student's choices are kept between runs in QSettings(kOrganizationName, kApplicationTitle).
// Named there, not as the application's names: those would also rename the program on the
// accessibility bus, where a screen reader knows it as "arcwise".
inline constexpr char kOrganizationName[] = "Pellmore Software";

} // namespace lab
