#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lab {

// One dot of a plot as a screen reader tells it: where it was drawn and what it stands for.
struct PlottedDot {
    QPointF centre; // twips
    double radius = 0;
    QColor color;
    double time = 0;   // seconds since launch
    QString name;      // the field's name for it: "3 seconds"
    QString distances; // its distances as the answers show them: "1500 metres across, 44.1 metres down"

    // Its row of the plot's table, as the field writes it: slot, time, distances.
    QStringList cells;

    // What is said when the dot is reached: "3 seconds: 1500 metres across, 44.1 metres down".
    QString spoken() const;
};

// One input a plot was drawn from, as its window names and shows it: "Velocity(m/s)", "100".
struct PlotInput {
    QString name;
    QString value;
};

// The dots drawn on a surface since it was last cleared, in drawing order. Every dot is drawn,
// but only the dots a field describes (the points of its trajectory, not its markers) are kept
// for the screen reader.
class PlotRecord {
    Q_DECLARE_TR_FUNCTIONS(lab::PlotRecord)

public:
    // The surface drew a dot; it stays a candidate until the next one is drawn.
    void drawn(QPointF centre, double radius, QColor color);
    // Keeps the dot drawn last, with what it stands for; false when there is none to describe.
    bool describeLast(double time, const QString& name, const QString& distances,
                      const QStringList& cells = {});
    void clear();
    void setInputs(std::vector<PlotInput> inputs) { inputs_ = std::move(inputs); }
    const std::vector<PlotInput>& inputs() const { return inputs_; }

    const std::vector<PlottedDot>& dots() const { return dots_; }
    bool empty() const { return dots_.empty(); }

    // "12 dots, 1 to 12 seconds; 2 beyond the right edge" for the part of the field shown,
    // `visible` in twips; "nothing plotted" when there is no dot.
    QString summary(const QRectF& visible) const;
    // The indices of the dots whose ring the segment from p1 to p2 (a vertical or horizontal
    // line, in twips) touches.
    std::vector<int> crossedBy(QPointF p1, QPointF p2) const;
    // "on the dot at 3 seconds", or empty when the segment touches no dot.
    QString crossingText(QPointF p1, QPointF p2) const;

    // What is said when the plot is cleared.
    static QString clearedText();

private:
    std::optional<PlottedDot> last_;
    std::vector<PlottedDot> dots_;
    std::vector<PlotInput> inputs_;
};

} // namespace lab
