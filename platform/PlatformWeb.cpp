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

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <emscripten/bind.h>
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

// What the browser tests read of the program, since a canvas has no text of its own for them: every
// visible widget with a text (boxes, labels, buttons, menu entries), its name and where it stands in
// the page, in CSS pixels (the screen Qt draws is the canvas, placed where the canvas is). Called from the
// page as Module.arcwiseWidgets().
std::string visibleWidgets() {
    QJsonArray widgets;
    const auto add = [&widgets](const char* kind, const QWidget* w, const QString& text, QRect local) {
        const QPoint at = w->mapToGlobal(local.topLeft());
        widgets.append(QJsonObject{{QStringLiteral("kind"), QLatin1String(kind)},
                                   {QStringLiteral("name"), w->objectName()},
                                   {QStringLiteral("window"), w->window()->windowTitle()},
                                   {QStringLiteral("text"), text},
                                   {QStringLiteral("x"), at.x()},
                                   {QStringLiteral("y"), at.y()},
                                   {QStringLiteral("width"), local.width()},
                                   {QStringLiteral("height"), local.height()}});
    };
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget*> all = top->findChildren<QWidget*>();
        all.prepend(top);
        for (const QWidget* w : all) {
            if (!w->isVisible())
                continue;
            if (const auto* box = qobject_cast<const QLineEdit*>(w))
                add("box", w, box->text(), w->rect());
            else if (const auto* label = qobject_cast<const QLabel*>(w))
                add("label", w, label->text(), w->rect());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                add("button", w, button->text(), w->rect());
            else if (const auto* bar = qobject_cast<const QMenuBar*>(w))
                for (QAction* action : bar->actions())
                    if (action->isVisible())
                        add("menu", w, action->text(), bar->actionGeometry(action));
        }
    }
    const QJsonObject all{{QStringLiteral("rightToLeft"), QApplication::isRightToLeft()},
                          {QStringLiteral("widgets"), widgets}};
    return QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(arcwise_test_hooks) { emscripten::function("arcwiseWidgets", &visibleWidgets); }

std::unique_ptr<Platform> makePlatform() { return std::make_unique<WebPlatform>(); }

void endOfProgram() {
    QCoreApplication::exit(0);
    // The page's own function (packaging/web/arcwise.js), where there is one: a bare test page has none.
    const emscripten::val ended = emscripten::val::global("window")["arcwiseEnded"];
    if (ended.typeOf().as<std::string>() == "function")
        ended();
}

} // namespace shell::platform
