// The platform layer in a web browser. Addresses open in a new tab that has no way back to this page
// (noopener); there is no registry, no program to start and no file of the user's, so the
// system-information launcher ends in its message; the message box is Qt's, without a nested event
// loop. At the end the page around the program is told, and shows that Arcwise has ended.
//
// The page (packaging/web) sets what a desktop takes from its environment before the program starts:
// the language, from the address or the browser's languages, and the fonts of the language's script
// in the program's fonts folder. Qt keeps the settings in the browser's local storage by itself.

#include "Platform.h"
#include "ProgramEnd.h"
#include "QtMessageBox.h"

#include <QCoreApplication>
#include <QString>

#include <emscripten/val.h>

namespace shell::platform {

namespace {

QString fromAnsi(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

class WebPlatform final : public Platform {
public:
    void openAddress(const std::string& address) override {
        emscripten::val::global("window").call<emscripten::val>("open", address, std::string("_blank"),
                                                                 std::string("noopener,noreferrer"));
    }

    long openKey(std::uint32_t, const std::string&, std::uint32_t, std::uint32_t, KeyHandle& key) override {
        key = {};
        return kFileNotFound;
    }

    long queryValue(KeyHandle, const std::string&, std::uint32_t&, unsigned char*, std::uint32_t&) override {
        return kInvalidHandle;
    }

    long closeKey(KeyHandle) override { return kInvalidHandle; }

    bool startProgram(const std::string&) override { return false; }

    bool isOrdinaryFile(const std::string&) override { return false; }

    void showMessage(const std::string& text, const std::string& title) override {
        showQtMessage(fromAnsi(text), fromAnsi(title));
    }
};

} // namespace

std::unique_ptr<Platform> makePlatform() { return std::make_unique<WebPlatform>(); }

void endOfProgram() {
    QCoreApplication::exit(0);
    // The page's own function (packaging/web/arcwise.js), where there is one: a bare test page has none.
    const emscripten::val ended = emscripten::val::global("window")["arcwiseEnded"];
    if (ended.typeOf().as<std::string>() == "function")
        ended();
}

} // namespace shell::platform
