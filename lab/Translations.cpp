#include "Translations.h"

#include <QCoreApplication>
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

QTranslator* install(QCoreApplication& app, const QLocale& locale, const QString& name,
                     const QString& folder) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kTranslatorName);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

QString installTranslators(QCoreApplication& app, const QStringList& languages) {
    for (const QString& name : languages) {
        const QLocale locale(name);
        // English is the language the texts are written in: a desktop that prefers it to the
        // languages after it gets no translation at all, not the next one in its list.
        if (locale.language() == QLocale::English)
            break;
        const QTranslator* own = install(app, locale, kOwnName, kOwnFolder);
        if (!own)
            continue;
        // Without them the standard buttons and the boxes' context menus stay in English, and an
        // Arabic desktop gets no right-to-left layout: Qt's own translation is what sets it.
        install(app, locale, kQtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The file's own language, so that "zh_CN" and "pt_BR" say which of their kind it is.
        return own->language();
    }
    return QStringLiteral("en");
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
}

} // namespace lab
