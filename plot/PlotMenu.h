#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QTimer>

class QAction;
class QIODevice;
class QMenu;
class QWidget;

namespace lab {

class Surface;

// The plot's context menu, for a lab report: the field's window as a picture and the plotted dots
// as a table, each copied or saved. It opens with the right mouse button on the field's surface,
// with the Menu key or Shift+F10 wherever the keyboard is in the window (a control with a menu of
// its own keeps it), and with a long press of a finger. A screen reader hears what each entry did.
//
// The window hands over nothing but its surface: the table is the dots' rows and the inputs the
// field gave the surface as it plotted, and the picture is the window drawn again, its plot made
// afresh at the wanted size from what the surface drew.
class PlotMenu : public QObject {
    Q_OBJECT
public:
    // For the surface of `window`, whose title names the field in files and captions. `slotColumn`
    // names the table's first column, a text of this class's context (QT_TRANSLATE_NOOP).
    PlotMenu(Surface& surface, QWidget& window, const char* slotColumn);
    ~PlotMenu() override;

    QMenu* menu() const { return menu_; }
    QAction* copyPictureAction() const { return copyPicture_; }
    QAction* savePictureAction() const { return savePicture_; }
    QAction* copyTableAction() const { return copyTable_; }
    QAction* saveTableAction() const { return saveTable_; }

    // Opens the menu at `globalPos`, its entries as the plot stands; from the keyboard with its
    // first entry current.
    void popup(const QPoint& globalPos, bool fromKeyboard = false);

    // The table, record by record: the inputs (name, value), an empty record, the header, and one
    // record for each described dot; every record as wide as the widest.
    QList<QStringList> table() const;
    // Tab-separated lines, for pasting into a spreadsheet's columns.
    static QString tabSeparated(const QList<QStringList>& table);
    // RFC 4180 text in UTF-8 with a byte-order mark, so that every spreadsheet takes its encoding:
    // CRLF line ends, texts quoted, numbers as they stand.
    static QByteArray csv(const QList<QStringList>& table);

    // The window as it stands, at `scale` image pixels to a logical pixel.
    QImage picture(qreal scale) const;
    // One PDF page, A4 or Letter as the locale measures, with the field's name, the date and the
    // inputs above the window, drawn as vectors. Returns where the window stands on the page, in
    // points from the page's top-left corner.
    QRectF writePdf(QIODevice& device) const;
    enum class PictureKind { Screen, Print, Pdf };
    bool savePicture(const QString& path, PictureKind kind);
    bool saveTable(const QString& path);

    void copyPicture();
    void copyTable();

    // What a screen reader hears while the table entries wait for a plot.
    static QString noTableText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateEntries();
    void openSaveDialog(bool picture);
    QString fieldName() const;
    int rowCount() const;
    void keyboardMenu();

    Surface& surface_;
    QWidget& window_;
    const char* slotColumn_;
    QMenu* menu_;
    QAction* copyPicture_;
    QAction* savePicture_;
    QAction* copyTable_;
    QAction* saveTable_;
    // A finger held still on the surface for the press-and-hold time opens the menu.
    QTimer hold_;
    QPoint holdAt_;
};

} // namespace lab
