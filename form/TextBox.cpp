/*
 * Answers accessibility queries for the one-line box. Qt asks the factory for an interface when a
 * TextBox is first queried, and the adapter it returns keeps no text of its own: each call reads
 * or changes the widget it wraps. Reading goes through displayText(), so a masked box gives out
 * its mask, while edits work on text(), the real content. Character positions come from the
 * widget's caret rectangle and are then moved to screen coordinates.
 */
#include "TextBox.h"

#include <QAccessibleWidget>
#include <QValidator>

namespace lab {

namespace {

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    // QAccessibleWidget reports the receivers of these two signals as objects related to the box.
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The result travels as a bare void*, so each cast must first pick the matching base: with
    // several bases, their parts lie at different addresses inside the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString str = t == QAccessible::Value ? box()->displayText() : QString();
        // An empty value falls back to the base class like every other kind of text; the
        // placeholder serves as description only when none was set.
        if (str.isEmpty())
            str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description)
            str = box()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // validate() takes its text by reference and may alter it, so a copy is checked and that
        // copy is stored. Anything short of Acceptable, Intermediate included, leaves the box
        // unchanged.
        QString accepted = text;
        int pos = 0;
        if (box()->validator() && box()->validator()->validate(accepted, pos) != QValidator::Acceptable)
            return;
        box()->setText(accepted);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = box()->isReadOnly();
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        // -1 when nothing is selected: the bridge then reports the caret.
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    // Qt's line edit wants a start and a length: offsets 1 and 3 become start 1, length 2. A line
    // edit has a single selection, so any index but 0 is ignored.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // A reversed range must stop here: offsets 3 and 2 would give mid() a length of -1, which
        // means everything up to the end.
        if (startOffset > endOffset)
            return {};
        return box()->displayText().mid(startOffset, endOffset - startOffset);
    }
    // An offset of -2 stands for the caret.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundary,
                                                          startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundary,
                                                         startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundary,
                                                      startOffset, endOffset);
    }
    int characterCount() const override { return int(box()->displayText().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = box()->characterRect(offset);
        // An empty rectangle is passed on unmoved, so that it does not gain a screen position.
        return r.isEmpty() ? r : r.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end is brought into view first and the start last, so where both do not fit the
        // start wins. The caret stays at the start.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override {
        // setText() replaces the whole line, which also drops the selection and the undo history
        // and puts the caret at the end. Removing offsets 1 to 3 from "1234" leaves "14".
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

// Qt calls this with class names from the object's inheritance chain; null lets it go on to other
// factories. The interface returned is owned by Qt's accessibility cache.
QAccessibleInterface* textBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    return nullptr;
}

} // namespace

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // A function's static is initialised once, so the first box built registers the factory and
    // later ones do not add it again. The comma expression supplies the value to store.
    static const bool factoryInstalled = (QAccessible::installFactory(&textBoxAccessible), true);
    Q_UNUSED(factoryInstalled);
}

QRect TextBox::characterRect(int offset) const {
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // The caret's rectangle places the text, scrolled or not; the character lies as far from the
    // caret as the text between them is wide.
    const QFontMetrics fm = fontMetrics();
    const QRect caret = cursorRect();
    const int caretX = caret.center().x();
    // With digits 7 pixels wide, "12" and the caret after it at x = 20, offset 0 gives 20 + 0 - 14
    // = 6 and offset 1 gives 20 + 7 - 14 = 13.
    const int x = caretX + fm.horizontalAdvance(shown.left(offset)) -
                  fm.horizontalAdvance(shown.left(cursorPosition()));
    return {x, caret.top(), fm.horizontalAdvance(shown.mid(offset, 1)), caret.height()};
}

} // namespace lab
