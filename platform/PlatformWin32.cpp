// The platform layer on Windows: the shell, registry, process and message-box calls themselves.
// No Qt here, so that a cross compiler alone can check this file.

#include "Platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <vector>

namespace shell::platform {

namespace {

// The predefined roots are 32-bit values sign-extended to a handle, as the HKEY_* macros define them.
HKEY rootHandle(std::uint32_t root) {
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

HKEY keyHandle(KeyHandle key) { return reinterpret_cast<HKEY>(key); }

bool namesFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

class Win32Platform final : public Platform {
public:
    void openAddress(const std::string& address) override {
        // The shell's default action for a web address opens it in the default browser; its result
        // is of no interest.
        ShellExecuteA(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }

    long openKey(std::uint32_t root, const std::string& subKey, std::uint32_t options, std::uint32_t access,
                 KeyHandle& key) override {
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExA(rootHandle(root), subKey.c_str(), options, access, &opened);
        key = result == ERROR_SUCCESS ? reinterpret_cast<KeyHandle>(opened) : KeyHandle{};
        return result;
    }

    long queryValue(KeyHandle key, const std::string& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& size) override {
        DWORD valueType = 0;
        DWORD bytes = size;
        const LONG result =
            RegQueryValueExA(keyHandle(key), valueName.c_str(), nullptr, &valueType, data, &bytes);
        type = valueType;
        size = bytes;
        return result;
    }

    long closeKey(KeyHandle key) override { return RegCloseKey(keyHandle(key)); }

    bool startProgram(const std::string& command) override {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};

        // A command that as a whole names a file is started as exactly that file: an unquoted path
        // with blanks ("C:\Program Files\...") must never be read as a shorter program name followed
        // by arguments. Any other command is left to the usual parsing of a command line.
        const bool wholeFile = namesFile(command);
        const std::string line = wholeFile ? "\"" + command + "\"" : command;
        std::vector<char> writable(line.begin(), line.end()); // CreateProcessA may write into it
        writable.push_back('\0');
        if (!CreateProcessA(wholeFile ? command.c_str() : nullptr, writable.data(), nullptr, nullptr, FALSE,
                            0, nullptr, nullptr, &startup, &process))
            return false;
        // Not waited for: the handles are let go at once.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }

    bool isOrdinaryFile(const std::string& path) override {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return false;
        return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
    }

    void showMessage(const std::string& text, const std::string& title) override {
        // Owned by the program's active window, so that it is modal to it.
        MessageBoxA(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK);
    }
};

} // namespace

std::unique_ptr<Platform> makePlatform() { return std::make_unique<Win32Platform>(); }

} // namespace shell::platform
