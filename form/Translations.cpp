#include "Translations.h"

#include "Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lab {

namespace {

// Our translations are compiled into the program, so they load from the build tree as from an
// installed copy; Qt's own come from where Qt keeps them.
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnName = QStringLiteral("arcwise");
const QString kQtName = QStringLiteral("qtbase");
const QString kTranslatorName = QStringLiteral("arcwise_translator");

// Qt lays the program out from the right when the translation of this text is "RTL". Qt's own
// translations carry it too, but they are only recommended: ours carry it as well, so that Arabic
// reads from the right with our file alone.
//: "RTL" for a language written from right to left (Arabic), "LTR" for every other.
[[maybe_unused]] const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QTranslator* install(QCoreApplication& app, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(file, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// Qt's own file for a language, or the one of its language alone ("qtbase_fr" for "fr_CA").
QTranslator* installQt(QCoreApplication& app, const QLocale& locale, const QString& folder) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(locale, kQtName, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// The codes of the files the program carries: "de", "pt_BR", "zh_CN", ...
QStringList ownLanguages() {
    QStringList codes;
    const QString prefix = kOwnName + u'_';
    for (const QString& file : QDir(kOwnFolder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        codes << file.mid(prefix.size()).chopped(3);
    return codes;
}

// The same written language: the same language in the same script. Traditional Chinese is not
// read from Simplified characters: Hong Kong and Macao read Taiwan's file, Singapore China's.
bool sameWrittenLanguage(const QLocale& a, const QLocale& b) {
    return a.language() == b.language() && a.script() == b.script();
}

} // namespace

// The file's code for the first language of `wanted` it serves: its own file, else the file of
// the same written language from another country.
QString chooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& name : wanted) {
        const QLocale locale(name);
        // English is the language the texts are written in: a desktop that prefers it to the
        // languages after it gets no translation at all, not the next one in its list.
        if (locale.language() == QLocale::English)
            break;
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        QString kin;
        for (const QString& code : available) {
            const QLocale file(code);
            if (!sameWrittenLanguage(file, locale))
                continue;
            if (file.territory() == locale.territory())
                return code;
            // Of several files of the language, the one of its home country ("de" over "de_CH").
            if (kin.isEmpty() || file.territory() == QLocale(file.language()).territory())
                kin = code;
        }
        if (!kin.isEmpty())
            return kin;
    }
    return QStringLiteral("en");
}

QString installTranslators(QCoreApplication& app, const QStringList& languages, const QString& qtFolder) {
    const QString code = chooseLanguage(languages, ownLanguages());
    if (code == QLatin1String("en") || !install(app, kOwnName + u'_' + code, kOwnFolder))
        return QStringLiteral("en");
    // Without them the standard buttons and the boxes' context menus stay in English. The
    // direction of the layout comes with our own file, whether or not Qt's are installed.
    installQt(app, QLocale(code), qtFolder);
    useScriptFacesOf(code);
    return code;
}

QString installTranslators(QCoreApplication& app, const QStringList& languages) {
    return installTranslators(app, languages, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString installTranslators(QCoreApplication& app) {
    return installTranslators(app, QLocale::system().uiLanguages());
}

void removeTranslators(QCoreApplication& app) {
    for (QTranslator* translator :
         app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    useScriptFacesOf(QStringLiteral("en"));
}

} // namespace lab
