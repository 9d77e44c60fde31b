#pragma once

#include <QStringList>

class QCoreApplication;

namespace lab {

// Installs the translations of the first language in `languages` (most wanted first, as
// QLocale::uiLanguages() lists them) that the program speaks, together with Qt's own texts for
// its standard buttons, boxes and dialogs in that language. English, or reaching the end of the
// list, installs nothing: the texts are written in English. Returns the code of the language
// installed as its file names it ("de", "zh_CN"), or "en". Call once at start-up, before the
// first window is built.
QString installTranslators(QCoreApplication& app, const QStringList& languages);

// The same for the languages of the desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString installTranslators(QCoreApplication& app);

// Takes out and deletes the translators installed above, back to English.
void removeTranslators(QCoreApplication& app);

} // namespace lab
