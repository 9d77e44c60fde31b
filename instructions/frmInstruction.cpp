#include "frmInstruction.h"

#include <FormBuilder.h>
#include <MDIForm1.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace instructions {

namespace {

constexpr lab::FontSpec kLabelFont{12, true};
const QColor kWhite(255, 255, 255);

// "Label12" -> 12: where two boxes overlap, the higher-numbered label lies on top.
int labelNumber(const char* name) { return QLatin1String(name).mid(5).toInt(); }

// How far below the label's top its caption's ink reaches in `font`, in pixels: measured in a
// drawing of it, since the line's baseline lies as low as the tallest face drawing part of it puts
// it, and anti-aliasing reaches a little beyond the outlines.
int inkBottom(const QLabel& label, const QFont& font) {
    QLabel probe(label.text());
    probe.setFont(font);
    probe.setWordWrap(label.wordWrap());
    probe.setAlignment(label.alignment());
    probe.setLayoutDirection(label.layoutDirection());
    probe.resize(label.size());
    QImage drawn(probe.size(), QImage::Format_RGB32);
    const QRgb paper = probe.palette().color(QPalette::Window).rgb();
    drawn.fill(paper);
    probe.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = drawn.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        if (std::any_of(row, row + drawn.width(), [paper](QRgb p) { return (p & 0xffffff) != (paper & 0xffffff); }))
            return y + 1;
    }
    return 0;
}

} // namespace

int fittedHeight(const QLabel& label, int designHeight) {
    const QFontMetricsF metrics(label.font());
    const QRectF wrapped =
        metrics.boundingRect(QRectF(0, 0, label.width(), std::numeric_limits<int>::max() / 2),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
    // The gap below the last line is no part of the text, and the face's declared descent reaches
    // a fraction of a pixel below the lowest glyph: a one-line box of 17 pixels shows its whole
    // line, as the exponent labels do.
    const int needed = static_cast<int>(std::floor(wrapped.height() - metrics.leading()));
    return std::max(designHeight, needed);
}

frmInstruction::frmInstruction(shell::MDIForm1& owner, const InstructionDesign& design)
    : ChildForm(owner, design.id), design_(design) {
    setWindowTitle(QCoreApplication::translate(design.context, design.title));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWhite);
    setPalette(pal);
    setAutoFillBackground(true);

    const QColor buttonText = palette().color(QPalette::ButtonText);
    std::vector<lab::Control> rows;
    rows.reserve(design.labels.size());
    for (const LabelRow& row : design.labels)
        rows.push_back({lab::Kind::Label, row.name, QLatin1String(row.caption), row.left, row.top, row.width,
                        row.height, kLabelFont, kWhite, buttonText});
    lab::FormBuilder form(this, frame().zoom(), design.context);
    form.build(rows);

    fitLabels();
    std::vector<const LabelRow*> byNumber;
    for (const LabelRow& row : design.labels)
        byNumber.push_back(&row);
    std::stable_sort(byNumber.begin(), byNumber.end(), [](const LabelRow* a, const LabelRow* b) {
        return labelNumber(a->name) < labelNumber(b->name);
    });
    for (const LabelRow* row : byNumber)
        form.get<QLabel>(row->name)->raise();

    mnuExit = menuEntry("mnuExit", tr("Exit"));
    connect(mnuExit, &QAction::triggered, this, &frmInstruction::mnuExit_Click);
}

void frmInstruction::fitLabels() {
    for (const LabelRow& row : design_.labels) {
        // The boxes were sized for another face. Where the face in use wraps a caption onto more
        // lines than its box holds (the DejaVu fallback does, Liberation Sans does not), the box
        // grows downward just far enough; left, top and width stay as designed.
        QLabel* l = label(row.name);
        l->resize(l->width(), fittedHeight(*l, l->height()));
    }
    // A label laid over the lower part of another (the next line of a formula's key, 16 pixels
    // below it) hides whatever ink reaches there. The design's face ends above it; a script whose
    // face sets its line lower (Thai, Urdu, Persian) would lose the foot of its letters, so that
    // caption alone is drawn just small enough to clear the label over it.
    for (const LabelRow& row : design_.labels) {
        QLabel* l = label(row.name);
        int room = std::numeric_limits<int>::max();
        for (const LabelRow& other : design_.labels) {
            const QLabel* over = label(other.name);
            if (labelNumber(other.name) > labelNumber(row.name) && over->geometry().intersects(l->geometry()) &&
                over->y() > l->y())
                room = std::min(room, over->y() - l->y());
        }
        // A caption of several lines wraps inside its box and ends where its box does.
        const bool oneLine = l->height() < 2 * QFontMetrics(l->font()).height();
        if (room == std::numeric_limits<int>::max() || l->text().isEmpty() || !oneLine)
            continue;
        QFont font = l->font();
        const int designSize = font.pixelSize();
        while (inkBottom(*l, font) > room && font.pixelSize() > designSize * 3 / 4)
            font.setPixelSize(font.pixelSize() - 1);
        if (font.pixelSize() != designSize)
            l->setFont(font);
    }
}

void frmInstruction::applyZoom() {
    ChildForm::applyZoom();
    fitLabels();
}

QLabel* frmInstruction::label(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

void frmInstruction::mnuExit_Click() {
    shell::MDIForm1& owner = frame();
    const std::optional<shell::WindowId> next = design_.openAfterExit;
    // The window is gone for the frame at once; this object lives until the event is handled.
    owner.close(id());
    if (next)
        owner.open(*next);
}

} // namespace instructions
