#include "FormBuilder.h"

#include "LabelSurface.h"
#include "TextBox.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace lab {

namespace {

// The window itself where it is a drawing surface, then every surface beneath it.
QList<LabelSurface*> labelSurfaces(QWidget* window) {
    QList<LabelSurface*> surfaces;
    if (auto* self = dynamic_cast<LabelSurface*>(window))
        surfaces.append(self);
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* surface = dynamic_cast<LabelSurface*>(child))
            surfaces.append(surface);
    return surfaces;
}

void setBackground(QWidget* w, QColor back) {
    if (!back.isValid())
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};

void setForeground(QWidget* w, QColor fore) {
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : kTextRoles)
        pal.setColor(role, fore);
    w->setPalette(pal);
}

// A frame's text colour is its caption's alone: what the frame holds keeps the window's text
// colours unless its own row gives one.
void keepWindowForeground(QWidget* w, const QWidget* window) {
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : kTextRoles)
        pal.setColor(role, window->palette().color(role));
    w->setPalette(pal);
}

// "&System Info..." is spoken "System Info..."; "&&" stands for one ampersand.
QString withoutAccessKey(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        spoken += caption[i];
    }
    return spoken;
}

// A box one line high shows its caption on that line even where our face runs a little wider than
// the face the box was measured for, reaching past the box if it must; taller boxes wrap their
// caption inside their width and cut it at their height. Surface labels follow the same rule.
// A caption written from the right (Arabic) is aligned by its own direction, so it starts at the
// box's right edge: there its box grows to the left, and inside a frame it ends three pixels inside
// the frame's right side, clear of its border, where a box measured for a left-aligned caption may
// reach.
void keepOneLineCaptionsWhole(QLabel* label) {
    const int oneLine = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 1;
    if (label->height() >= 2 * label->fontMetrics().height())
        return;
    const bool fromTheRight = label->text().isRightToLeft() &&
                              (QStyle::visualAlignment(Qt::RightToLeft, label->alignment()) & Qt::AlignRight);
    QRect box = label->geometry();
    if (fromTheRight && qobject_cast<QGroupBox*>(label->parentWidget()))
        box.setRight(std::min(box.right(), label->parentWidget()->width() - 3));
    if (oneLine > box.width()) {
        label->setWordWrap(false);
        if (fromTheRight)
            box.setLeft(box.right() + 1 - oneLine);
        else
            box.setWidth(oneLine);
    }
    label->setGeometry(box);
}

// A scroll bar moved by 1 with the arrow keys along it, as by a click on its arrows, and by a
// hundredth of its range with Page Up and Page Down.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool horizontal = orientation() == Qt::Horizontal;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (horizontal) {
                triggerAction((event->key() == Qt::Key_Right) != isRightToLeft() ? SliderSingleStepAdd
                                                                                 : SliderSingleStepSub);
                return;
            }
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            triggerAction(event->key() == Qt::Key_Down ? SliderSingleStepAdd : SliderSingleStepSub);
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A page from the keyboard is a hundredth of the range, so that a line crosses the
            // field in about a hundred presses; a click in the trough keeps its step of 1.
            const qint64 page = std::max<qint64>(1, (qint64(maximum()) - minimum() + 99) / 100);
            const bool down = event->key() == Qt::Key_PageDown;
            const qint64 to = qint64(value()) + (down ? page : -page);
            // Told before the value moves, as the bar's own actions are, so that whatever listens
            // for moves from the keys (the crosshair's tick) hears this one too.
            emit actionTriggered(down ? SliderPageStepAdd : SliderPageStepSub);
            setValue(int(std::clamp<qint64>(to, minimum(), maximum())));
            return;
        }
        default:
            break;
        }
        QScrollBar::keyPressEvent(event);
    }
};

// Tab enters a group of options at its chosen option, or at its first when none is chosen, and
// leaves it for the next control; the arrow keys move the choice inside. Qt alone keeps every option
// a Tab stop until one of them has had the focus, and afterwards the last one focused, so Tab would
// land on an option that is not chosen and Space would change the choice by mistake. While the focus
// is inside the group, Qt's own rule (the focused option is the stop) is left alone, so that
// Shift+Tab from an option reached with the arrows leaves the group too.
class OptionGroupTabStop : public QObject {
public:
    static void add(QRadioButton* option) {
        QWidget* frame = option->parentWidget();
        OptionGroupTabStop* group = nullptr;
        for (QObject* child : frame->children())
            if ((group = dynamic_cast<OptionGroupTabStop*>(child)))
                break;
        if (!group)
            group = new OptionGroupTabStop(frame);
        option->installEventFilter(group);
        connect(option, &QAbstractButton::toggled, group, &OptionGroupTabStop::update);
        group->update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            update();
        return false;
    }

private:
    explicit OptionGroupTabStop(QWidget* frame) : QObject(frame), frame_(frame) {}

    void update() {
        QList<QRadioButton*> options = frame_->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        options.removeIf([](QRadioButton* o) { return !o->autoExclusive(); });
        if (options.isEmpty() || options.contains(frame_->window()->focusWidget()))
            return;
        const auto chosen = std::find_if(options.begin(), options.end(),
                                         [](const QRadioButton* o) { return o->isChecked(); });
        const QRadioButton* stop = chosen != options.end() ? *chosen : options.first();
        for (QRadioButton* o : options)
            o->setFocusPolicy(o == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QWidget* frame_;
};

// Under a right-to-left language Qt turns widgets around. The windows' texts may follow, but not
// what the lab measures with: a horizontal scroll bar would put its smallest value at the right
// while its red line still starts at the left, and an option would move its round button to the
// far end of its row, beyond the frame that holds it. These stay left to right, as the design
// draws them. Child positions are the design's in any direction, as the builder sets them itself,
// and a label aligns its caption by the caption's own direction, so a formula still ends where its
// raised 2 stands.
void keepDirectionOfMeaning(QWidget* w, Kind kind) {
    if (kind == Kind::HScroll || kind == Kind::Option)
        w->setLayoutDirection(Qt::LeftToRight);
}

} // namespace

// What a root was built from: each widget with its row, kept for laying the root out again at
// another zoom.
class DesignRows : public QObject {
public:
    DesignRows(QWidget* root, const Zoom& zoom) : QObject(root), zoom(zoom), root_(root) {}

    // The zoom the root is laid out at: the program's.
    const Zoom& zoom;

    struct Entry {
        QPointer<QWidget> widget;
        Control row;
        bool placeOnly = false;
    };
    std::vector<Entry> entries;
    std::optional<FontSpec> rootFont;

    void apply() const {
        if (rootFont)
            root_->setFont(rootFont->toFont(zoom));
        for (const Entry& entry : entries) {
            QWidget* w = entry.widget;
            if (!w)
                continue;
            const Control& row = entry.row;
            if (entry.placeOnly) {
                w->move(zoom.toPixelsRounded(row.left), zoom.toPixelsRounded(row.top));
                continue;
            }
            w->setGeometry(zoom.toPixels(row.left, row.top, row.width, row.height));
            w->setFont(row.font.toFont(zoom));
            // The one-line rule is the builder's, for the caption it was built with; a caption
            // written later keeps the box as it stands.
            if (auto* label = qobject_cast<QLabel*>(w);
                label && row.kind == Kind::Label && label->text() == row.text) {
                label->setWordWrap(true);
                keepOneLineCaptionsWhole(label);
            }
        }
    }

private:
    QWidget* root_;
};

QRect designExtent(std::span<const Control> rows) {
    QRect extent;
    for (const Control& row : rows)
        if (!row.container)
            extent |= QRect(row.left, row.top, row.width, row.height);
    return extent;
}

QPixmap designPicture(const QString& resource, const Zoom& zoom) {
    QPixmap picture(resource);
    if (zoom.percent() == 100 || picture.isNull())
        return picture;
    return picture.scaled((QSizeF(picture.size()) * zoom.factor()).toSize(), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

FormBuilder::FormBuilder(QWidget* root, const Zoom& zoom, const char* context)
    : root_(root), zoom_(zoom), context_(context) {
    design_ = nullptr;
    for (QObject* child : root->children())
        if ((design_ = dynamic_cast<DesignRows*>(child)))
            break;
    if (!design_)
        design_ = new DesignRows(root, zoom);
}

void FormBuilder::setRootFont(const FontSpec& font) {
    design_->rootFont = font;
    root_->setFont(font.toFont(zoom_));
}

void FormBuilder::place(QWidget* widget, int left, int top) {
    Control row{Kind::Label, ""};
    row.left = left;
    row.top = top;
    design_->entries.push_back({widget, row, true});
    widget->move(zoom_.toPixelsRounded(left), zoom_.toPixelsRounded(top));
}

void FormBuilder::applyZoom(QWidget* window) {
    for (QObject* object : window->findChildren<QObject*>())
        if (const auto* design = dynamic_cast<DesignRows*>(object))
            design->apply();
    for (LabelSurface* surface : labelSurfaces(window))
        surface->applyZoom();
}

QRect FormBuilder::extent(QWidget* window) {
    QRect covered;
    for (const QObject* object : window->findChildren<QObject*>())
        if (const auto* design = dynamic_cast<const DesignRows*>(object))
            for (const DesignRows::Entry& entry : design->entries)
                if (const QWidget* w = entry.widget; w && !w->isHidden())
                    covered |= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const LabelSurface* surface : labelSurfaces(window))
        covered |= surface->contentRect().translated(
            dynamic_cast<const QWidget*>(surface)->mapTo(window, QPoint(0, 0)));
    return covered;
}

Control FormBuilder::translated(const Control& row) const {
    Control shown = row;
    // A box's text is what a user would type, and a picture has none.
    if (context_ && row.kind != Kind::TextBox && row.kind != Kind::Picture && !row.text.isEmpty())
        shown.text = QCoreApplication::translate(context_, row.text.toUtf8().constData());
    return shown;
}

void FormBuilder::build(std::span<const Control> rows) {
    for (const Control& designRow : rows) {
        const Control row = translated(designRow);
        captions_.insert(QLatin1String(row.name), row.text);
        if (row.container)
            containers_.insert(QLatin1String(row.name), QLatin1String(row.container));
        QWidget* parent = row.container ? widget(row.container) : root_;
        Q_ASSERT_X(parent, "FormBuilder::build", row.name);
        auto* surface = dynamic_cast<LabelSurface*>(parent);
        if (row.kind == Kind::Label && surface) {
            surface->addLabel({QLatin1String(row.name), row.text,
                               QRect(row.left, row.top, row.width, row.height), row.back, row.fore,
                               row.font.toFont(zoom_), row.alignment, row.font});
            continue;
        }
        QWidget* w = make(row, parent);
        keepDirectionOfMeaning(w, row.kind);
        w->setObjectName(QLatin1String(row.name));
        w->setGeometry(zoom_.toPixels(row.left, row.top, row.width, row.height));
        w->setFont(row.font.toFont(zoom_));
        if (auto* label = qobject_cast<QLabel*>(w); label && row.kind == Kind::Label)
            keepOneLineCaptionsWhole(label);
        // What a frame holds is opaque in the frame's colour unless its row gives its own: where a
        // child reaches over the frame's border, it hides that part of the line.
        const bool inFrameColour = row.container && !row.back.isValid();
        setBackground(w, inFrameColour ? parent->palette().color(QPalette::Window) : row.back);
        if (row.fore.isValid())
            setForeground(w, row.fore);
        else if (row.container)
            keepWindowForeground(w, root_);
        const QString spoken = accessibleName(row);
        if (!spoken.isEmpty())
            w->setAccessibleName(spoken);
        w->show();
        widgets_.insert(QLatin1String(row.name), w);
        design_->entries.push_back({w, row});
    }
}

QWidget* FormBuilder::make(const Control& row, QWidget* parent) {
    switch (row.kind) {
    case Kind::Button: {
        auto* b = new QPushButton(row.text, parent);
        b->setAutoDefault(false);
        return b;
    }
    case Kind::TextBox: {
        auto* e = new TextBox(row.text, parent);
        // A box holds whatever a user types or pastes, however long.
        e->setMaxLength(std::numeric_limits<int>::max());
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, row.back.isValid() ? row.back : QColor(Qt::white));
        e->setPalette(pal);
        return e;
    }
    case Kind::Label: {
        auto* l = new QLabel(row.text, parent);
        l->setAlignment(row.alignment);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        return l;
    }
    case Kind::Frame:
        return new QGroupBox(row.text, parent);
    case Kind::Option: {
        auto* o = new QRadioButton(row.text, parent);
        o->setChecked(row.selected);
        OptionGroupTabStop::add(o);
        return o;
    }
    case Kind::HScroll:
    case Kind::VScroll: {
        auto* s = new ScrollBar(row.kind == Kind::HScroll ? Qt::Horizontal : Qt::Vertical, parent);
        s->setRange(row.minimum, row.maximum);
        s->setValue(row.value);
        // An arrow click and a click in the track both move the bar by 1, and its change is
        // reported when a dragged thumb is let go, not while it moves.
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTracking(false);
        s->setFocusPolicy(Qt::StrongFocus);
        return s;
    }
    case Kind::Picture: {
        auto* p = new QLabel(parent);
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return p;
    }
    }
    Q_UNREACHABLE();
}

QString FormBuilder::spokenCaption(const QString& label) const {
    // A label inside a frame is read with the frame's caption before it: "H-Dist.(m) Scale".
    const QString caption = withoutAccessKey(captions_.value(label));
    const QString container = containers_.value(label);
    return container.isEmpty() ? caption : withoutAccessKey(captions_.value(container)) + u' ' + caption;
}

QString FormBuilder::accessibleName(const Control& row) const {
    switch (row.kind) {
    case Kind::Button:
    case Kind::Option:
    case Kind::Frame:
        return withoutAccessKey(row.text);
    case Kind::TextBox:
        return row.labelledBy ? spokenCaption(QLatin1String(row.labelledBy)) : QString();
    case Kind::HScroll:
    case Kind::VScroll:
        return row.labelledBy ? spokenCaption(QLatin1String(row.labelledBy)) : row.text;
    case Kind::Label:
    case Kind::Picture:
        return {};
    }
    return {};
}

} // namespace lab
