#pragma once

#include <QStringList>

class QCoreApplication;

namespace lab {

// Installs the translations of the first language in `languages` (most wanted first, as
// QLocale::uiLanguages() lists them) that the program speaks, together with Qt's own texts for
// its standard buttons, boxes and dialogs in that language. English, or reaching the end of the
// list, installs nothing: the texts are written in English. Returns the code of the language
// installed as its file names it ("de", "zh_CN"), or "en". The design fonts take the faces of the
// language's script (lab::useScriptFacesOf). Call once at start-up, before the first window is
// built.
QString installTranslators(QCoreApplication& app, const QStringList& languages);

// The same, with Qt's own translations looked for in `qtFolder`.
QString installTranslators(QCoreApplication& app, const QStringList& languages, const QString& qtFolder);

// Which of the `available` files ("de", "pt_BR", "zh_CN") serves the first language of `wanted`
// that one serves: the file of that language and country, else one of the same language in the
// same script from another country (Portuguese of Portugal reads Brazilian, Austrian German reads
// German, Chinese of Hong Kong reads Taiwan's; Chinese in traditional characters is not served by a
// file in simplified ones). "en" when English comes first or none is served.
QString chooseLanguage(const QStringList& wanted, const QStringList& available);

// The same for the languages of the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString installTranslators(QCoreApplication& app);

// Takes out and deletes the translators installed above, back to English.
void removeTranslators(QCoreApplication& app);

} // namespace lab
