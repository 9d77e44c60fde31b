#pragma once

#include <QLineEdit>

namespace lab {

// A box of a design row: a one-line text box that a screen reader reads in full.
//
// Qt's accessible line edit reports every text attribute run as empty (it starts and ends at the
// offset asked about). Orca builds the line it speaks out of those runs and so drops the last
// character: a box holding "12" is announced "1 selected", one holding "0" only "selected". A box
// therefore answers for itself, with one run over its whole text (it has no attributes), and
// otherwise as Qt's line edit does.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(const QString& text, QWidget* parent = nullptr);

    // Where the character at `offset` is shown, in the box's own coordinates; empty past the end.
    QRect characterRect(int offset) const;
};

} // namespace lab
