/*
 * Gives a plot a menu that copies or saves its picture and its table of dots. A right click, the
 * Menu key, Shift+F10 and a finger held still all end in popup, which brings the entries up to
 * date before showing them. Pictures are drawn afresh by the surface into an image or a PDF page;
 * tables are built from its plot record and then written as tab-separated text or CSV. Saving goes
 * through offerFile, which calls back with the path, and the outcome of each copy or save is
 * announced on the window.
 */
#include "PlotMenu.h"

#include "FileOffer.h"
#include "PlotStop.h"
#include "Surface.h"

#include <Fonts.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QShortcut>
#include <QStyleHints>

#include <algorithm>

namespace lab {

namespace {

// The slot column's heading reaches the constructor untranslated and is looked up under this
// context when a table is built.
const char* const kContext = "lab::PlotMenu";

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// The page's unit: the screen's logical pixel, so that the window's fonts and pens keep the sizes
// they have on the screen before the page scales them.
constexpr int kPdfResolution = 96;

// Tells csv which fields may stand without quotes: "-12.5" and "1.5E-3" match, while "1,5" and
// "1e5" do not, since only a point and a capital E are accepted.
bool isNumber(const QString& field) {
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.]+(E[-+]?[0-9]+)?$"));
    return number.match(field).hasMatch();
}

} // namespace

// The surface is the parent of both this object and the menu, so they are deleted with it.
PlotMenu::PlotMenu(Surface& surface, QWidget& window, const char* slotColumn)
    : QObject(&surface), surface_(surface), window_(window), slotColumn_(slotColumn) {
    menu_ = new QMenu(&surface);
    // A window of its own, it runs as the program's language does, though the plot beneath is
    // always left to right.
    menu_->setLayoutDirection(QGuiApplication::layoutDirection());
    copyPicture_ = menu_->addAction(tr("Copy Picture"));
    savePicture_ = menu_->addAction(tr("Save Picture…"));
    menu_->addSeparator();
    copyTable_ = menu_->addAction(tr("Copy Table"));
    saveTable_ = menu_->addAction(tr("Save Table…"));
    connect(copyPicture_, &QAction::triggered, this, &PlotMenu::copyPicture);
    connect(savePicture_, &QAction::triggered, this, [this] { openSaveDialog(true); });
    connect(copyTable_, &QAction::triggered, this, &PlotMenu::copyTable);
    connect(saveTable_, &QAction::triggered, this, [this] { openSaveDialog(false); });

    // The filter sees events before the surface and its plot stop do. The stop is looked up here
    // once, so it has to exist before this object is made.
    surface_.installEventFilter(this);
    if (PlotStop* stop = surface_.plotStop())
        stop->installEventFilter(this);
    // Qt makes the Menu key a context-menu event, Shift+F10 not: it becomes one here, sent to the
    // control that has the keyboard, as the Menu key's is.
    auto* shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window_);
    // The shortcut works while the keyboard is in the window or in one of its children.
    shiftF10->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shiftF10, &QShortcut::activated, this, &PlotMenu::keyboardMenu);

    // A single shot opens the menu once per press, at the place where the finger came down.
    hold_.setSingleShot(true);
    hold_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&hold_, &QTimer::timeout, this, [this] { popup(holdAt_); });
}

PlotMenu::~PlotMenu() = default;

QString PlotMenu::noTableText() { return tr("Nothing is plotted, so there is no table yet."); }

// The window's title heads the PDF and names the files: a window titled "Range" offers "Range.png"
// and "Range.csv".
QString PlotMenu::fieldName() const { return window_.windowTitle(); }

// Counts only dots that have cells, the same test by which table() picks its rows, so the
// announced number matches the rows written.
int PlotMenu::rowCount() const {
    const auto& dots = surface_.plotRecord().dots();
    return int(
        std::count_if(dots.begin(), dots.end(), [](const PlottedDot& d) { return !d.cells.isEmpty(); }));
}

void PlotMenu::updateEntries() {
    const bool rows = rowCount() > 0;
    for (QAction* entry : {copyTable_, saveTable_}) {
        entry->setEnabled(rows);
        entry->setStatusTip(rows ? QString() : noTableText());
        entry->setToolTip(rows ? QString() : noTableText());
    }
}

// Does not wait for a choice: the menu is shown and the steps after it run at once. The first
// entry can therefore be made current while the menu is open.
void PlotMenu::popup(const QPoint& globalPos, bool fromKeyboard) {
    updateEntries();
    // The menu is a window of its own, so it takes the lab's zoom as the menu bar does.
    menu_->setFont(desktopFontAtZoom(menu_, surface_.zoom()));
    menu_->popup(globalPos);
    // From the keyboard the first entry is current, as in a menu bar's menu, so that a screen
    // reader says where the keyboard is.
    if (fromKeyboard)
        menu_->setActiveAction(copyPicture_);
    // The keyboard passes over disabled entries, so a screen reader would never reach them.
    if (!copyTable_->isEnabled())
        announce(&window_, noTableText());
}

// Without a focus inside the window, the plot stop stands in for it, or the surface if there is no
// stop. Sent to either of these, the event comes back through eventFilter and opens this menu;
// another control handles it in its own way.
void PlotMenu::keyboardMenu() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !window_.isAncestorOf(focus))
        focus = surface_.plotStop() ? static_cast<QWidget*>(surface_.plotStop()) : &surface_;
    // Where the Menu key's event points: the control's point of interest, or its middle.
    const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The cursor rectangle counts only if its centre lies within the control. Otherwise a control
    // of 200 by 100 pixels gives (99, 49), its middle.
    const QPoint at = cursor.isValid() && focus->rect().contains(cursor.center()) ? cursor.center()
                                                                                  : focus->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}

// Only a context-menu request for the plot is consumed. The finger's events are merely watched and
// go on to the surface, so that its own handling still works.
bool PlotMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (watched == &surface_ || watched == surface_.plotStop()) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            popup(request->globalPos(), request->reason() == QContextMenuEvent::Keyboard);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // Only a finger: the mouse has its right button.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched != &surface_ || mouse->device()->type() != QInputDevice::DeviceType::TouchScreen)
            break;
        if (event->type() == QEvent::MouseButtonPress) {
            // Kept in screen coordinates, as popup needs them and as later moves are measured.
            holdAt_ = mouse->globalPosition().toPoint();
            hold_.start();
        } else if (event->type() == QEvent::MouseButtonRelease ||
                   (mouse->globalPosition().toPoint() - holdAt_).manhattanLength() >
                       QGuiApplication::styleHints()->startDragDistance()) {
            // Lifting the finger or moving it too far calls the menu off until the next press.
            // With a drag distance of 10, a move of 6 across and 5 down makes 11 and stops the
            // timer, while 5 and 5 do not.
            hold_.stop();
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Lists the inputs as name and value, then an empty record, the headings and one record for each
// dot with cells. Three inputs and two such dots make 3 + 1 + 1 + 2 = 7 records.
QList<QStringList> PlotMenu::table() const {
    QList<QStringList> records;
    for (const PlotInput& input : surface_.plotRecord().inputs())
        records.append({input.name, input.value});
    records.append(QStringList());
    records.append({translated(slotColumn_), tr("Time (s)"), tr("Horizontal distance (m)"),
                    tr("Vertical distance (m)")});
    for (const PlottedDot& dot : surface_.plotRecord().dots())
        if (!dot.cells.isEmpty())
            records.append(dot.cells);
    // Every record is filled up to the widest one, so the table is rectangular: at a width of
    // four, an input's pair gains two empty fields and the empty record gains four.
    qsizetype width = 0;
    for (const QStringList& record : records)
        width = std::max(width, record.size());
    for (QStringList& record : records)
        while (record.size() < width)
            record.append(QString());
    return records;
}

QString PlotMenu::tabSeparated(const QList<QStringList>& table) {
    QString text;
    for (const QStringList& record : table)
        text += record.join(u'\t') + u'\n';
    return text;
}

// Quotes each field that is neither empty nor a number, and doubles the quotes within it, so
// commas in a text cannot split it: 5" gun becomes "5"" gun".
QByteArray PlotMenu::csv(const QList<QStringList>& table) {
    QString text;
    for (const QStringList& record : table) {
        QStringList fields;
        for (const QString& field : record) {
            if (field.isEmpty() || isNumber(field))
                fields.append(field);
            else
                fields.append(u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"');
        }
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // The byte order mark tells spreadsheet programs that the text is UTF-8.
    return "\xEF\xBB\xBF" + text.toUtf8();
}

// The scale is pixels per logical pixel: a window of 400 by 300 at scale 2 gives an image of 800
// by 600. With the ratio set on the image, the painter still works in the window's own
// coordinates.
QImage PlotMenu::picture(qreal scale) const {
    QImage image((QSizeF(window_.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new image holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    surface_.renderWindow(window_, painter, scale, false);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// Writes the title, date and inputs from the top down, then the window's picture below them.
// Returns the rectangle the picture takes up, in points from the corner of the sheet, margins
// included.
QRectF PlotMenu::writePdf(QIODevice& device) const {
    QPdfWriter writer(&device);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setTitle(fieldName());
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(
        QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter(&writer);
    const QRectF page = writer.pageLayout().paintRectPixels(kPdfResolution);

    QFont title = window_.font();
    title.setPixelSize(20);
    title.setBold(true);
    QFont body = window_.font();
    body.setPixelSize(12);
    QStringList inputs;
    for (const PlotInput& input : surface_.plotRecord().inputs())
        inputs.append(input.name + QStringLiteral(": ") + input.value);
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    const int align =
        Qt::AlignTop | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextWordWrap;
    double y = 0;
    // Each text starts at y and moves it down by the height really used plus 4, so wrapped lines
    // push the rest down.
    const auto write = [&](const QFont& font, const QString& text) {
        painter.setFont(font);
        const QRectF box(0, y, page.width(), page.height() - y);
        QRectF used;
        painter.drawText(box, align, text, &used);
        y += used.height() + 4;
    };
    painter.setPen(Qt::black);
    write(title, fieldName());
    write(body, QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    if (!inputs.isEmpty())
        write(body, inputs.join(QStringLiteral("   ")));
    y += 8;

    // Shrinks the window to fit the width and the height left, but never enlarges it. With 680 by
    // 900 free, a window of 1360 by 900 gives min(0.5, 1) = 0.5.
    const double scale =
        std::min(1.0, std::min(page.width() / window_.width(), (page.height() - y) / window_.height()));
    painter.save();
    painter.translate(0, y);
    painter.scale(scale, scale);
    surface_.renderWindow(window_, painter, scale, true);
    painter.restore();
    painter.end();
    // At 96 pixels to the inch a pixel is 0.75 points. The painter's origin lies inside the
    // margins, so their offset is added here.
    const double points = 72.0 / kPdfResolution;
    const QRectF full = writer.pageLayout().fullRectPixels(kPdfResolution);
    const QPointF origin = page.topLeft() - full.topLeft();
    return QRectF((origin + QPointF(0, y)) * points, QSizeF(window_.size()) * scale * points);
}

// QSaveFile keeps the data aside until commit, so a failed PNG leaves an existing file of that
// name as it was. Print doubles the screen's ratio: 1.5 becomes 3.
bool PlotMenu::savePicture(const QString& path, PictureKind kind) {
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        if (kind == PictureKind::Pdf)
            writePdf(file);
        else
            written = picture(window_.devicePixelRatioF() * (kind == PictureKind::Print ? 2 : 1))
                          .save(&file, "PNG");
        written = written && file.commit();
    }
    const QString name = QFileInfo(path).fileName();
    announce(&window_, written ? tr("Picture saved as %1").arg(name) : tr("Could not save %1").arg(name));
    return written;
}

bool PlotMenu::saveTable(const QString& path) {
    QSaveFile file(path);
    // The steps stop at the first failure, so commit is reached only after the whole table was
    // accepted.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(csv(table())) >= 0 && file.commit();
    const QString name = QFileInfo(path).fileName();
    announce(&window_, written ? tr("Table of %n dots saved as %1", nullptr, rowCount()).arg(name)
                               : tr("Could not save %1").arg(name));
    return written;
}

void PlotMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(picture(window_.devicePixelRatioF()));
    announce(&window_, tr("Picture copied"));
}

void PlotMenu::copyTable() {
    // Without dots the table would be headings and inputs alone, so the clipboard keeps what it
    // has.
    if (rowCount() == 0)
        return;
    QGuiApplication::clipboard()->setText(tabSeparated(table()));
    announce(&window_, tr("Table of %n dots copied", nullptr, rowCount()));
}

void PlotMenu::openSaveDialog(bool picture) {
    if (!picture) {
        offerFile(window_, saveTable_->text(), fieldName() + QStringLiteral(".csv"),
                  {tr("CSV table (*.csv)")}, [this](const QString& path, int) { return saveTable(path); });
        return;
    }
    offerFile(window_, savePicture_->text(), fieldName() + QStringLiteral(".png"),
              {tr("PNG image (*.png)"), tr("PNG image at twice the size, for print (*.png)"),
               tr("PDF document (*.pdf)")},
              [this](const QString& path, int filter) {
                  // The order must follow the filters offered above, since the filter's index
                  // picks the kind.
                  constexpr PictureKind kinds[] = {PictureKind::Screen, PictureKind::Print, PictureKind::Pdf};
                  // A name ending in .pdf decides over the filter: "run.pdf" under the first
                  // filter is still written as a PDF, while "run.png" under the second is the
                  // print picture.
                  const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
                  return savePicture(path, pdf ? PictureKind::Pdf : kinds[std::clamp(filter, 0, 2)]);
              });
}

} // namespace lab
