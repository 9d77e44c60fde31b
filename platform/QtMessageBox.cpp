#include "QtMessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace shell::platform {

void showQtMessage(const QString& text, const QString& title) {
    auto* box = new QMessageBox(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setIcon(QIcon()); // the plain word, as on the program's own buttons
    // Modal as exec() would make it, but without its event loop: the OK button's answer (the only
    // one) closes the box, which needs no handler of ours.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

} // namespace shell::platform
