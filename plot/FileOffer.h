#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace lab {

// Offers the student a file to keep, the way the platform does (the file is chosen in
// plot/CMakeLists.txt): on the desktop a save dialog asks where, opened without waiting, and
// `write` writes the file there; in a browser `write` writes it to a scratch file, which the
// browser then downloads as `fileName`. `filters` are the dialog's ("PNG image (*.png)"); `write`
// gets the path and the index of the filter chosen, 0 in a browser, and says whether it wrote.
void offerFile(QWidget& parent, const QString& title, const QString& fileName, const QStringList& filters,
               std::function<bool(const QString& path, int filter)> write);

} // namespace lab
