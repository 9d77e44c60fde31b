#pragma once

#include "Platform.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

// The About window's system-information launcher: it finds the operating system's information tool
// through two registry look-ups and starts it, or says that it cannot.
namespace shell {

// Raised by GetKeyValue when a value fills its whole data buffer without a terminating NUL.
class KeyValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The launcher's only message, shown translated.
inline constexpr char kSysInfoUnavailable[] =
    QT_TRANSLATE_NOOP("shell::SysInfo", "System Information Is Unavailable At This Time");

// Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` into `KeyVal` as text: a string
// as it stands, a 32-bit number as its decimal text, any other type leaves `KeyVal` as it was. True
// when the value was read; false, with `KeyVal` empty, when the key or the value cannot be read or
// the value is longer than the 1024-byte buffer. A value that fills all 1024 bytes without a NUL
// raises KeyValueError. The key is closed on every path.
bool GetKeyValue(platform::Registry& registry, std::uint32_t KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal);

// Starts the system-information tool, or shows the message box titled `title` when it cannot be
// found or started.
void StartSysInfo(platform::Platform& platform, const QString& title);

} // namespace shell
