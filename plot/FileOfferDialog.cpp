/*
 * Asks for a save path in a dialog that opens without waiting: offerFile returns at once, and the
 * caller's write runs later, only if a file is chosen.
 */
#include "FileOffer.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lab {

namespace {

// "png" of "PNG image (*.png)".
QString suffixOf(const QString& filter) {
    // A filter without such a pattern captures nothing, so the default suffix is then empty.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

void offerFile(QWidget& parent, const QString& title, const QString& fileName, const QStringList& filters,
               std::function<bool(const QString& path, int filter)> write) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    auto* dialog = new QFileDialog(&parent, title, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(suffixOf(filters.value(0)));
    dialog->selectFile(fileName);
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog](const QString& filter) { dialog->setDefaultSuffix(suffixOf(filter)); });
    // The handler holds copies of filters and write, because it runs after offerFile has returned.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [dialog, filters, write](const QString& path) {
                         // indexOf gives -1 for a filter not in the list; that counts as the
                         // first.
                         write(path, std::max(0, int(filters.indexOf(dialog->selectedNameFilter()))));
                     });
    dialog->open();
}

} // namespace lab
