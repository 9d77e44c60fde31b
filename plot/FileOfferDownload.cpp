#include "FileOffer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace lab {

// A page cannot choose a folder: the file is written to the program's scratch file system and
// handed to the browser, which downloads it; no dialog, so the first filter's form.
void offerFile(QWidget&, const QString&, const QString& fileName, const QStringList&,
               std::function<bool(const QString& path, int filter)> write) {
    const QString scratch = QDir::temp().filePath(fileName);
    if (write(scratch, 0)) {
        QFile file(scratch);
        if (file.open(QIODevice::ReadOnly))
            QFileDialog::saveFileContent(file.readAll(), fileName);
    }
    QFile::remove(scratch);
}

} // namespace lab
