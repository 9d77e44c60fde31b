#pragma once

// The few operating-system services the shell uses, behind small interfaces: opening a web address,
// reading the registry, starting a program, testing for a file and showing a message box. Windows
// builds get the real calls (PlatformWin32.cpp), other systems a stand-in (PlatformQt.cpp), and tests
// their own fakes. This header stays free of Qt so that the Windows file needs nothing else.
//
// Texts are bytes in the system's ANSI code page, as the Windows calls take them; the names avoid
// the ones <windows.h> turns into macros (MessageBox, RegOpenKeyEx, ...).

#include <cstdint>
#include <memory>
#include <string>

namespace shell::platform {

// Registry results and codes, with the values the Windows calls use.
inline constexpr long kSuccess = 0;       // ERROR_SUCCESS
inline constexpr long kFileNotFound = 2;  // ERROR_FILE_NOT_FOUND: no such key or value
inline constexpr long kInvalidHandle = 6; // ERROR_INVALID_HANDLE
inline constexpr long kMoreData = 234;    // ERROR_MORE_DATA: the value does not fit the buffer
inline constexpr std::uint32_t kHKeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t kKeyRead = 0x20019u; // KEY_READ
inline constexpr std::uint32_t kRegSz = 1;          // a string
inline constexpr std::uint32_t kRegExpandSz = 2;    // a string with environment references
inline constexpr std::uint32_t kRegDword = 4;       // a 32-bit number, little-endian

// An open registry key as the registry hands it out.
using KeyHandle = std::uintptr_t;

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // Hands the address to the user's web browser; what comes of it is not reported.
    virtual void openAddress(const std::string& address) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Opens `subKey` under the root; kSuccess leaves a valid handle in `key`.
    virtual long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options,
                         std::uint32_t access, KeyHandle& key) = 0;
    // Reads the value into `data`, which holds `size` bytes on the way in; on kSuccess `type` and
    // the data are delivered and `size` holds the bytes written. A value longer than the buffer
    // gives kMoreData and nothing is read.
    virtual long queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) = 0;
    virtual long closeKey(KeyHandle key) = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the command as a separate program, shown normally with the focus, without waiting for
    // it. False when it could not be started.
    virtual bool startProgram(const std::string& command) = 0;
};

class FileTest {
public:
    virtual ~FileTest() = default;
    // True for an existing ordinary file: not hidden, not a system file, not a folder.
    virtual bool isOrdinaryFile(const std::string& path) = 0;
};

class MessageDisplay {
public:
    virtual ~MessageDisplay() = default;
    // A modal message box with an OK button only and no icon. It returns once the box is shown, not
    // when it is dismissed: no caller waits for the answer.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

class Platform : public WebBrowser,
                 public Registry,
                 public ProgramStarter,
                 public FileTest,
                 public MessageDisplay {};

// The platform the program runs on.
std::unique_ptr<Platform> makePlatform();

} // namespace shell::platform
