// The program in every language it speaks: every window walked text by text and spoken name by spoken
// name, in English and in the language. Nothing may be left in English except the texts listed
// below as the same in that language, and every translated caption must fit the room the design
// gives it, measured with the fonts in use.

#include "TestSupport.h"
#include "WholeProgram.h"
#include "WindowTest.h"

#include <CommandLine.h>
#include <Field1Windows.h>
#include <Field2Windows.h>
#include <InstructionTexts.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <NumberText.h>
#include <PlotRecord.h>
#include <ShellWindows.h>
#include <Style.h>
#include <Surface.h>
#include <SysInfo.h>
#include <Trajectory2.h>
#include <Translations.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

using shell::MDIForm1;
using shell::WindowId;

// Runs the program in English and again under an installed language, and checks how a language is
// picked from the desktop's list. Translators, layout direction and default locale belong to the
// whole application, so a test that needs English values collects them first, then puts up a
// Language guard and builds a second Fixture under it. Texts travel as maps from a
// language-independent key to the text shown; untranslated compares two such maps against kSame,
// and captionsThatDoNotFit measures the translated window against boxes taken from the English
// one. These helpers return lists of problems instead of asserting, so a failing row reports all
// that its helper found.
Q_DECLARE_METATYPE(WindowId)

namespace {

// The texts that read the same in a language as in English, with the reason. A language of "*"
// means both. The key is the window's control (or "title", "menu <entry>", "<control> (spoken)").
struct Same {
    // Compared whole with the code under test, so "zh_CN" and "zh_TW" need rows of their own. The
    // "*" matches whatever language is asked about.
    const char* language;
    // An empty value matches only an empty value in whySame. It does not stand for every window,
    // so a text shown in three windows needs three rows.
    std::optional<WindowId> window; // none: the texts shown outside the windows
    // Must be spelled exactly as shownTexts or textsOutsideWindows builds the key, case and the "
    // (spoken)" ending included. A row whose key no text carries has no effect.
    const char* key;
    // Must not be null: whySame returns this pointer as its answer, and null there means "not
    // listed". The words also appear in the message when a listed text turns out to be translated.
    const char* why;
};
// clang-format off
const Same kSame[] = {
    {"*", WindowId::frmWelcome, "frame title", "the frame's own name"},
    {"*", WindowId::frmWelcome, "Label3", "the program's name"},
    {"*", WindowId::frmWelcome, "Label4", "the maker's copyright line, a build setting; \"Copyright (C)\" is written so in both"},
    {"*", WindowId::frmWelcome, "Label1", "the maker's name"},
    {"de", WindowId::frmWelcome, "Label5", "\"Version\" is the German word too"},
    {"*", WindowId::frmhelp, "lblLink", "a web address"},
    {"*", WindowId::frmhelp, "Label6", "the maker's name"},
    {"*", WindowId::frmhelp, "Label7", "the maker's street address"},
    {"*", WindowId::frmhelp, "Label8", "the maker's town and postcode"},
    {"*", WindowId::frmAbout, "lblTitle", "the program's name"},
    {"de", WindowId::frmAbout, "lblVersion", "\"Version\" is the German word too"},
    {"*", WindowId::frmAbout, "lblDescription", "the maker's copyright line, name and postal address"},
    {"*", WindowId::frmAbout, "lblLink", "a web address"},
    {"de", WindowId::frmAbout, "cmdOK", "German buttons say OK, as Qt's own German buttons do"},
    {"de", WindowId::frmAbout, "cmdOK (spoken)", "German buttons say OK, as Qt's own German buttons do"},
    {"ja", WindowId::frmAbout, "cmdOK", "Japanese buttons say OK, as Qt's own Japanese buttons do"},
    {"ja", WindowId::frmAbout, "cmdOK (spoken)", "Japanese buttons say OK, as Qt's own Japanese buttons do"},
    {"*", WindowId::frmTheory1, "Label2", "a formula"},
    {"*", WindowId::frmTheory1, "Label7", "a formula"},
    {"*", WindowId::frmTheory1, "Label10", "g and its unit: the raised 2 of the square stands where \"sec\" ends"},
    {"*", WindowId::frmthe2, "Label2", "a formula; cos is written so in both"},
    {"de", WindowId::frmthe2, "Label7", "a formula; German writes sin too"},
    {"zh_CN", WindowId::frmthe2, "Label7", "a formula; Chinese schools write sin too"},
    {"ja", WindowId::frmthe2, "Label7", "a formula; Japanese schools write sin too"},
    {"ar", WindowId::frmthe2, "Label7", "a formula, written from the left in Latin letters as Arab schools write it"},
    {"*", WindowId::frmthe2, "Label10", "g and its unit: the raised 2 of the square stands where \"sec\" ends"},
    {"*", std::nullopt, "message title", "the program's name"},
    {"*", std::nullopt, "flight label", "t is the symbol of time in both"},
    {"fr", WindowId::frmWelcome, "Label5", "\"Version\" is the French word too"},
    {"fr", WindowId::frmAbout, "lblVersion", "\"Version\" is the French word too"},
    {"fr", WindowId::frmAbout, "cmdOK", "French buttons say OK, as Qt's own French buttons do"},
    {"fr", WindowId::frmAbout, "cmdOK (spoken)", "French buttons say OK, as Qt's own French buttons do"},
    {"fr", WindowId::frmthe2, "Label7", "a formula; French writes sin too"},
    {"pt_BR", WindowId::frmAbout, "cmdOK", "Brazilian buttons say OK, as Qt's own Brazilian buttons do"},
    {"pt_BR", WindowId::frmAbout, "cmdOK (spoken)", "Brazilian buttons say OK, as Qt's own Brazilian buttons do"},
    {"it", WindowId::frmAbout, "cmdOK", "Italian buttons say OK, as Qt's own Italian buttons do"},
    {"it", WindowId::frmAbout, "cmdOK (spoken)", "Italian buttons say OK, as Qt's own Italian buttons do"},
    {"nl", WindowId::frmAbout, "cmdOK", "Dutch buttons say OK, as Qt's own Dutch buttons do"},
    {"nl", WindowId::frmAbout, "cmdOK (spoken)", "Dutch buttons say OK, as Qt's own Dutch buttons do"},
    {"nl", WindowId::frmthe2, "Label7", "a formula; Dutch writes sin too"},
    {"nl", WindowId::frmWelcome, "menu mnuHelp1", "Dutch menus say Help, as Dutch desktops do"},
    {"nl", WindowId::frmAbout, "menu mnuHelp1", "Dutch menus say Help, as Dutch desktops do"},
    {"nl", WindowId::frmField, "menu mnuHelp", "Dutch menus say Help, as Dutch desktops do"},
    {"nl", WindowId::frmField2, "menu mnuHelp", "Dutch menus say Help, as Dutch desktops do"},
    {"pl", WindowId::frmAbout, "cmdOK", "Polish buttons say OK, as Qt's own Polish buttons do"},
    {"pl", WindowId::frmAbout, "cmdOK (spoken)", "Polish buttons say OK, as Qt's own Polish buttons do"},
    {"pl", WindowId::frmthe2, "Label7", "a formula; Polish writes sin too"},
    {"ru", WindowId::frmAbout, "cmdOK", "Russian buttons say OK, as Qt's own Russian buttons do"},
    {"ru", WindowId::frmAbout, "cmdOK (spoken)", "Russian buttons say OK, as Qt's own Russian buttons do"},
    {"ru", WindowId::frmthe2, "Label7", "a formula; Russian writes sin too"},
    {"tr", WindowId::frmthe2, "Label7", "a formula; Turkish writes sin too"},
    {"ko", WindowId::frmthe2, "Label7", "a formula; Korean schools write sin too"},
    {"zh_TW", WindowId::frmthe2, "Label7", "a formula; Taiwan's schools write sin too"},
    {"id", WindowId::frmAbout, "cmdOK", "Indonesian buttons say OK, as Indonesian desktops do"},
    {"id", WindowId::frmAbout, "cmdOK (spoken)", "Indonesian buttons say OK, as Indonesian desktops do"},
    {"id", WindowId::frmthe2, "Label7", "a formula; Indonesian schools write sin too"},
    {"hi", WindowId::frmthe2, "Label7", "a formula; Indian schools write sin too"},
    {"vi", WindowId::frmthe2, "Label7", "a formula; Vietnamese schools write sin too"},
    {"uk", WindowId::frmAbout, "cmdOK", "Ukrainian buttons say OK, as Qt's own Ukrainian buttons do"},
    {"uk", WindowId::frmAbout, "cmdOK (spoken)", "Ukrainian buttons say OK, as Qt's own Ukrainian buttons do"},
    {"uk", WindowId::frmthe2, "Label7", "a formula; Ukrainian writes sin too"},
    {"bn", WindowId::frmthe2, "Label7", "a formula; Bengali schools write sin too"},
    {"th", WindowId::frmthe2, "Label7", "a formula; Thai schools write sin too"},
    {"ur", WindowId::frmthe2, "Label7", "a formula, written from the left in Latin letters as Pakistani schools write it"},
    {"sw", WindowId::frmthe2, "Label7", "a formula; Swahili schools write sin too"},
    {"ta", WindowId::frmthe2, "Label7", "a formula; Tamil schools write sin too"},
    {"fa", WindowId::frmthe2, "Label7", "a formula, written from the left in Latin letters as Iranian schools write it"},
    {"he", WindowId::frmthe2, "Label7", "a formula, written from the left in Latin letters as Israeli schools write it"},
};
// clang-format on

// Why a text is the same in the language, or none when it is not listed.
const char* whySame(const QString& language, std::optional<WindowId> window, const QString& key) {
    // Goes through the table from the top and answers with the first row that matches on language,
    // window and key together. Where a "*" row and a language's own row both match, the upper one
    // supplies the reason.
    for (const Same& same : kSame)
        if ((QLatin1String(same.language) == language || same.language == std::string_view("*")) &&
            same.window == window && QLatin1String(same.key) == key)
            return same.why;
    // Null is the "not listed" answer, which untranslated tests as false.
    return nullptr;
}

// Installs a language for as long as it lives.
struct Language {
    // Asks for a single language, so there is no second choice to fall back on. When no file fits,
    // the installed code differs from the one asked for, and tests compare the two to avoid
    // checking English against English.
    explicit Language(const QString& code) {
        installed = lab::installTranslators(*QCoreApplication::instance(), {code});
        // Comes after the translators have changed, here and in the destructor, so that what is
        // made next under the new language starts from the same state as what is made after it is
        // gone.
        fontsForgotten = testsupport::forgetMadeFonts();
    }
    // Removing the translators in a destructor matters because a failing QCOMPARE or QVERIFY
    // returns from the test function at once. Without it the next row would take its English texts
    // while the previous language was still installed.
    ~Language() {
        lab::removeTranslators(*QCoreApplication::instance());
        testsupport::forgetMadeFonts();
    }
    bool fontsForgotten = false;
    // The code of the file that was really installed, in the file's own spelling such as "pt_BR",
    // not a copy of the code asked for.
    QString installed;
};

using Fixture = testsupport::WholeProgram;

using Texts = QMap<QString, QString>;

// What a window shows and says: its title, the menu bar while it is active, and every caption and
// spoken name of its controls, including the labels its surface paints.
Texts shownTexts(MDIForm1& frame, WindowId id) {
    // The window must have been opened in the frame before this runs. A map holds one text per
    // key, so a later insert under the same name replaces the earlier one; the surface's labels go
    // in last.
    Texts texts;
    QWidget* form = frame.form(id);
    texts.insert(QStringLiteral("title"), form->windowTitle());
    // The frame's title is taken with one window alone, so it is checked once per language and
    // needs a single row in kSame.
    if (id == WindowId::frmWelcome)
        texts.insert(QStringLiteral("frame title"), frame.windowTitle());
    // These are the bar's own entries. They are keyed by object name, since the caption is the
    // very thing that differs between the two languages.
    for (const QAction* action : frame.menuBar()->actions())
        texts.insert(QStringLiteral("menu ") + action->objectName(), action->text());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the form did, so the result does not
        // depend on the form being on the screen at this moment.
        if (!w->isVisibleTo(form))
            continue;
        // An empty label gets no entry. If a caption is there in English and empty in the
        // translation, its key is absent from the second map and untranslated reports it as
        // missing.
        if (const auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            texts.insert(w->objectName(), label->text());
        // QAbstractButton covers push buttons and radio buttons alike. An empty caption may be
        // stored here without harm, because untranslated passes over texts without letters.
        if (const auto* button = qobject_cast<QAbstractButton*>(w))
            texts.insert(w->objectName(), button->text());
        // A group box is not an abstract button in Qt and calls its caption a title, so it needs a
        // cast of its own.
        if (const auto* box = qobject_cast<QGroupBox*>(w))
            texts.insert(w->objectName(), box->title());
        // The ending keeps the spoken name apart from the caption. Under the bare object name it
        // would replace the caption just stored, and only one of the two would be compared.
        if (!w->accessibleName().isEmpty())
            texts.insert(w->objectName() + QStringLiteral(" (spoken)"), w->accessibleName());
    }
    // Labels painted by a surface are entries in its list and not child widgets, so the loop above
    // cannot find them.
    for (const lab::Surface* surface : form->findChildren<lab::Surface*>())
        for (const lab::SurfaceLabel& label : surface->labels())
            texts.insert(label.name, label.caption);
    return texts;
}

// The texts shown outside the windows: the launcher's message box, the label PrintLabel writes at
// the landing marker of a plot, and the answers on the terminal.
Texts textsOutsideWindows() {
    // The platform object stands in for the desktop: StartSysInfo gives its message to it, and the
    // text and title are read back below as plain strings.
    testsupport::QuietPlatform platform;
    shell::StartSysInfo(platform, QStringLiteral("Arcwise"));
    // The launch has the same values in both languages, so the numbers inside the flight label are
    // equal and a difference between the two maps can come only from the words.
    field2::Launch launch;
    launch.angle = 45;
    launch.velocity = 100;
    launch.intervals = 30;
    launch.hMagnifier = 8;
    launch.vMagnifier = 20;
    // readCommandLine hands back its output as strings, so the terminal's texts can be compared
    // without starting a process. Help is read from standard output; the answers to a stray
    // argument and to a start without a display are read from standard error.
    return {{QStringLiteral("message"), platform.lastMessage},
            {QStringLiteral("message title"), platform.lastTitle},
            {QStringLiteral("flight label"), field2::Trajectory(launch).flightLabel},
            {QStringLiteral("--help"), shell::readCommandLine({"arcwise", "--help"}, {}).standardOutput},
            {QStringLiteral("a stray argument"), shell::readCommandLine({"arcwise", "x"}, {}).standardError},
            {QStringLiteral("no display"), shell::readCommandLine({"arcwise"}, {}).standardError}};
}

// Tells texts that need translating from those that cannot be: "45" or "=" has no letter and may
// stay the same without a row in kSame, while "t = 5" has one and needs a row.
bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Yields the caption as it is drawn, for measuring. "E&xit" becomes "Exit"; in "A && B" the first
// ampersand is followed by another and stays, the second goes, which leaves "A & B". Measured with
// the marks in, captions would come out too wide.
QString withoutAccessKey(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// Texts left in English that are not listed as the same, and listed texts that are translated after
// all (the list must stay true).
QStringList untranslated(const QString& language, std::optional<WindowId> window, const Texts& english,
                         const Texts& translated) {
    // Walks the English map, so each English text must have a partner in the translation. A key
    // found only in the translated map is not looked at.
    QStringList problems;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // The jump to the next key is needed: value() on an absent key gives an empty string,
        // which would then be taken for a translation.
        if (!translated.contains(it.key())) {
            problems << QStringLiteral("%1 is missing").arg(it.key());
            continue;
        }
        // The raw texts are compared, access-key marks included.
        const bool same = translated.value(it.key()) == it.value();
        const char* why = whySame(language, window, it.key());
        // Three things must meet for a complaint: equal texts, at least one letter in the English
        // one, and no row in kSame.
        if (same && hasLetters(it.value()) && !why)
            problems << QStringLiteral("%1 is left in English: \"%2\"").arg(it.key(), it.value());
        // This direction keeps kSame honest. A "*" row promises that the text is unchanged
        // everywhere, so a single language that translates it fails here until the row is
        // narrowed.
        if (!same && why)
            problems << QStringLiteral("%1 is listed as the same (%2) but reads \"%3\"")
                            .arg(it.key(), QLatin1String(why), translated.value(it.key()));
    }
    return problems;
}

// Where a control lies in the window's coordinates.
QRect inWindow(const QWidget* w, const QWidget* form) {
    // mapTo adds up the offsets of the parents in between, so a control at 10,20 in a frame at
    // 100,50 comes out at 110,70. The form must be an ancestor of the control.
    return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
}

// The controls of a window that a caption reaching past its box could cover: every visible widget
// but the surface, and the labels the surface paints, in the window's coordinates.
QList<std::pair<QString, QRect>> controlBoxes(const QWidget* form) {
    // The names go along with the boxes so that oneLineProblem can leave out the caption being
    // judged and can say which control it covers.
    QList<std::pair<QString, QRect>> boxes;
    // A surface is the ground other things lie on. Counted as a control, it could make a caption
    // that merely runs on over empty ground look as if it covered something.
    for (const QWidget* w : form->findChildren<QWidget*>())
        if (w->isVisibleTo(form) && !qobject_cast<const lab::Surface*>(w) && !w->objectName().isEmpty())
            boxes.append({w->objectName(), inWindow(w, form)});
    // Painted labels hold their place in twips relative to their surface, so they are first turned
    // into pixels and then moved by the surface's own position in the window.
    for (const lab::Surface* surface : form->findChildren<lab::Surface*>())
        for (const lab::SurfaceLabel& label : surface->labels())
            boxes.append({label.name, lab::Zoom()
                                          .toPixels(label.twips.x(), label.twips.y(), label.twips.width(),
                                                    label.twips.height())
                                          .translated(surface->mapTo(form, QPoint(0, 0)))});
    return boxes;
}

// A caption on one line in `box` (window coordinates): whole inside the box, or, as the builder's
// one-line rule lets it, reaching past it only where it covers no other control and stays inside
// `within`. A box in a colour of its own holds its caption whole: text beyond it would stand half
// outside the colour.
QString oneLineProblem(const QString& name, const QString& text, const QFont& font, Qt::Alignment alignment,
                       const QRect& box, bool coloured, const QRect& within,
                       const QList<std::pair<QString, QRect>>& controls) {
    const QFontMetrics metrics(font);
    // The rectangle is where the text lands under its alignment and may be larger than the box.
    // For a box from x 50, 100 wide, a right-aligned text of 120 pixels starts at 30, so it
    // overflows on the left by 20.
    const QRect drawn = metrics.boundingRect(box, int(alignment) | Qt::TextDontClip, text);
    // Takes top and height from the box, so this function judges sideways overflow alone. Ink that
    // reaches below the box is the business of coveringSibling.
    const QRect line(drawn.left(), box.top(), drawn.width(), std::min(drawn.height(), box.height()));
    // An empty string means no problem, and the callers test for that with isEmpty.
    if (box.contains(line))
        return {};
    // Comes before the two milder rules, because for a coloured box even overflow over free ground
    // is a failure.
    if (coloured)
        return QStringLiteral("%1 \"%2\" needs %3 pixels, its coloured box has %4")
            .arg(name, text)
            .arg(drawn.width())
            .arg(box.width());
    if (!within.contains(line))
        return QStringLiteral("%1 \"%2\" needs %3 pixels and reaches out of its frame or window")
            .arg(name, text)
            .arg(drawn.width());
    // What remains is the strip to the left, to the right, or on both sides of the box. Only these
    // strips can cover something new.
    const QRegion beyond = QRegion(line) - QRegion(box);
    // A control that already overlaps the label's own box is passed over, as the design put it
    // there; the frame around a label is the usual case. The first control hit ends the search, so
    // one name is reported per caption.
    for (const auto& [other, rect] : controls)
        if (other != name && !rect.intersects(box) && beyond.intersects(rect))
            return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4, and covers %5")
                .arg(name, text)
                .arg(drawn.width())
                .arg(box.width())
                .arg(other);
    return {};
}

// Where a label draws its caption, in its own coordinates: every pixel not of its background.
QRect inkOf(QLabel* label) {
    // The label is drawn into a picture and every pixel compared with its background colour, so
    // softened glyph edges count as ink, and so would a border drawn by the label itself.
    const QImage drawn = testsupport::grab(label);
    const QRgb background = label->palette().color(label->backgroundRole()).rgb();
    // Starts as a null rectangle, which a union ignores. A label that draws nothing therefore
    // returns a null rectangle, and that intersects nothing in coveringSibling.
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A label aligns its caption by the caption's own direction, not the window's.
Qt::LayoutDirection textDirection(const QString& text) {
    // Qt decides this from the first character with a strong direction. A formula in Latin letters
    // is therefore placed from the left even in an Arabic window.
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// The opaque sibling stacked above a one-line label that hides part of its ink (a descender
// reaching into the next label's box, say), or none. The ink is what the label draws, measured in
// its own picture, so that a fallback face's own ascent and descent count as they are drawn.
QString coveringSibling(QLabel* label) {
    // The ink is measured from the label's own corner, while the siblings' geometry counts from
    // the parent's. Without this shift the two could not be compared.
    const QRect ink = inkOf(label).translated(label->pos());
    // Qt keeps a parent's child widgets in stacking order, later ones above earlier ones. The
    // search can thus begin just past the label; whatever lies below it cannot hide it.
    const QObjectList& stack = label->parentWidget()->children();
    for (qsizetype i = stack.indexOf(label) + 1; i < stack.size(); ++i) {
        // Children that are not widgets fail the cast and are skipped. A sibling that does not
        // fill its background lets the ink show through, so it does not count as covering.
        const auto* above = qobject_cast<const QWidget*>(stack[i]);
        if (above && above->isVisible() && above->autoFillBackground() && above->geometry().intersects(ink))
            return above->objectName();
    }
    return {};
}

// Captions that do not fit: buttons, options and frame captions inside their own box (an option
// also inside the frame that holds it), one-line labels by the rule above, and labels of several
// lines wrapped inside their width, ending before their box does. The design boxes of labels are
// those the English window gives them, or the instruction design rows.
QStringList captionsThatDoNotFit(WindowId id, QWidget* form, QWidget* englishForm) {
    QStringList problems;
    // Taken from the translated window, where a caption would really collide. The box each label
    // is allowed comes from the English window instead, because a label's box grows with its
    // caption and would make any text seem to fit.
    const auto controls = controlBoxes(form);
    const QRect window = form->rect();
    // Stays empty for windows that have no instruction design, the two fields for example; their
    // labels are then judged by the English boxes alone.
    std::optional<instructions::InstructionDesign> design;
    for (const instructions::InstructionDesign& d : instructions::instructionDesigns())
        if (d.id == id)
            design = d;

    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Hidden controls are not measured, just as shownTexts does not collect their texts.
        if (!w->isVisibleTo(form))
            continue;
        const QString name = w->objectName();
        // Made anew for each control, since a window may mix fonts and a translated caption may be
        // set in another face or size.
        const QFontMetrics metrics(w->font());
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            // Copies the button's rectangle, state and palette into the option. The style works
            // out the contents rectangle from these, so asking it before this call would measure
            // an empty button.
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // Two pixels clear of the frame on either side, as the English captions are at least.
            const int needed = metrics.horizontalAdvance(withoutAccessKey(button->text())) + 4;
            // The 4 pixels are the two sides together. A caption 70 pixels wide needs 74, so a
            // contents rectangle of 73 is reported and one of 74 passes.
            if (needed > room.width())
                problems << QStringLiteral("button %1 \"%2\" needs %3 pixels, has %4")
                                .arg(name, button->text())
                                .arg(needed)
                                .arg(room.width());
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            styleOption.text = option->text();
            // The contents rectangle begins after the round indicator, so its left edge is where
            // the caption starts.
            const QRect contents =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
            // The frame that holds an option cuts it off at its border.
            const int visibleRight =
                std::min(contents.right(), option->parentWidget()->width() - 3 - option->x());
            const int needed = metrics.horizontalAdvance(withoutAccessKey(option->text()));
            // Right edges are inclusive, hence the minus 1. For an option at x 20 in a frame 200
            // wide, the visible right edge is 200 - 3 - 20 = 177. With contents from 20, a caption
            // of 158 pixels ends at 177 and fits; one of 159 does not. The message gives the room
            // as 177 - 20 + 1 = 158.
            if (contents.left() + needed - 1 > visibleRight)
                problems << QStringLiteral("option %1 \"%2\" needs %3 pixels, has %4")
                                .arg(name, option->text())
                                .arg(needed)
                                .arg(visibleRight - contents.left() + 1);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            // A frame's caption does not start at its edge but at an offset that
            // lab::frameGeometry derives from the font's height, so a taller font also shifts
            // where the room begins.
            const int captionLeft = lab::frameGeometry(metrics.height()).captionLeft;
            const int needed = metrics.horizontalAdvance(withoutAccessKey(frame->title()));
            // Three pixels at the right are kept for the border, the same margin as for options
            // above. With a caption starting at 9 in a frame 120 wide, 108 pixels are available.
            if (captionLeft + needed > frame->width() - 3)
                problems << QStringLiteral("frame %1 \"%2\" needs %3 pixels, has %4")
                                .arg(name, frame->title())
                                .arg(needed)
                                .arg(frame->width() - 3 - captionLeft);
        } else if (auto* label = qobject_cast<QLabel*>(w);
                   label && !label->text().isEmpty() && label->textFormat() == Qt::PlainText) {
            // Matched by object name, which is the same in both languages. Only labels set to
            // plain text get this far; one in another text format is not measured.
            const QWidget* englishLabel = englishForm->findChild<QWidget*>(name);
            if (!englishLabel) {
                // Without a partner there is no design box to measure against, so the label is
                // reported and left.
                problems << QStringLiteral("%1 is not in the English window").arg(name);
                continue;
            }
            QRect box = inWindow(englishLabel, englishForm);
            // A row of the instruction design takes precedence over the box the English window
            // shows. Rows give design units, which Zoom turns into window pixels, the same
            // coordinates as the box they replace. A label without a row keeps the English box.
            if (design)
                for (const instructions::LabelRow& row : design->labels)
                    if (QLatin1String(row.name) == name)
                        box = lab::Zoom().toPixels(row.left, row.top, row.width, row.height);
            // A label lying directly on the window may run to the window's edge. One inside a
            // frame must stop two pixels short of its left, right and bottom edges, where the
            // border is drawn.
            const QRect within =
                w->parentWidget() == form ? window : inWindow(w->parentWidget(), form).adjusted(2, 0, -2, -2);
            // A box too low for two lines can hold only one, so the caption is judged by the
            // one-line rule. With a font 13 pixels high, a box of 25 counts as one line and a box
            // of 26 as several.
            if (box.height() < 2 * metrics.height()) {
                // Both conditions are needed. A label that fills itself with its parent's colour
                // shows no visible edge, so text running past it does not stand half outside a
                // colour.
                const bool coloured = label->autoFillBackground() &&
                                      label->palette().color(QPalette::Window) !=
                                          label->parentWidget()->palette().color(QPalette::Window);
                // visualAlignment turns a leading alignment into the side it means for this
                // direction: left becomes right for an Arabic caption. The text's own direction is
                // passed, so a Latin formula in the same window keeps its left edge.
                const QString problem =
                    oneLineProblem(name, label->text(), label->font(),
                                   QStyle::visualAlignment(textDirection(label->text()), label->alignment()),
                                   box, coloured, within, controls);
                if (!problem.isEmpty())
                    problems << problem;
                // A label the builder left wrapping must lay its caption out on one line, as it draws it.
                const QRect room(0, 0, label->contentsRect().width(), 1 << 20);
                // The room here has the label's present width and a height of 1048576, so height
                // never limits it. Both measurements honour line breaks written in the text, so a
                // greater height with wrapping on means that the width forced a break.
                if (label->wordWrap() &&
                    metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() >
                        metrics.boundingRect(room, 0, label->text()).height())
                    problems << QStringLiteral("%1 \"%2\" wraps onto a second line").arg(name, label->text());
                // Needs a label that has been drawn at its final place and size, since it looks at
                // real ink. It finds accents and descenders that the one-line rule, which ignores
                // height, lets through.
                const QString above = coveringSibling(label);
                // An overlap with the same sibling in the English window belongs to the design and
                // is accepted. A cover that English lacks, or by another sibling, is reported.
                if (!above.isEmpty() && above != coveringSibling(englishForm->findChild<QLabel*>(name)))
                    problems << QStringLiteral("%1 \"%2\" is partly hidden under %3")
                                    .arg(name, label->text(), above);
                // The wrapping check further down is for boxes of several lines and must not judge
                // this label as well.
                continue;
            }
            // Lays the text out at the design width with a height that cannot limit it, so the
            // result tells how tall the wrapped text wants to be.
            const QRectF wrapped =
                QFontMetricsF(label->font())
                    .boundingRect(QRectF(0, 0, box.width(), std::numeric_limits<int>::max() / 2),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
            // The font's leading is taken off and the rest rounded down to whole pixels. A wrapped
            // height of 42.6 with a leading of 1.0 gives 41.6, so the text counts as 41 pixels and
            // still fits a box of 41.
            const int height = int(std::floor(wrapped.height() - QFontMetricsF(label->font()).leading()));
            // The width is checked too, because wrapping breaks between words and not inside them:
            // one long compound word makes the rectangle wider than the box without adding to its
            // height.
            if (height > box.height() || wrapped.width() > box.width())
                problems << QStringLiteral("%1 needs %2 x %3 pixels, has %4 x %5: \"%6\"")
                                .arg(name)
                                .arg(wrapped.width())
                                .arg(height)
                                .arg(box.width())
                                .arg(box.height())
                                .arg(label->text());
        }
    }
    // Painted labels have no widget to ask, so their box, font and colour come from the surface's
    // list. They are held to the one-line rule whatever their height.
    for (const lab::Surface* surface : form->findChildren<lab::Surface*>()) {
        const QPoint at = surface->mapTo(form, QPoint(0, 0));
        for (const lab::SurfaceLabel& label : surface->labels()) {
            const QRect box =
                lab::Zoom()
                    .toPixels(label.twips.x(), label.twips.y(), label.twips.width(), label.twips.height())
                    .translated(at);
            // A label without a valid back colour has no box the eye could see, and neither has
            // one painted in the surface's own colour; both may run on over free ground.
            const bool coloured =
                label.back.isValid() && label.back != surface->palette().color(QPalette::Window);
            // The direction passed here is the surface's and not the caption's, unlike for label
            // widgets above. The limit is the whole window.
            const QString problem =
                oneLineProblem(label.name, label.caption, label.font,
                               QStyle::visualAlignment(surface->layoutDirection(), label.alignment), box,
                               coloured, window, controls);
            if (!problem.isEmpty())
                problems << problem;
        }
    }
    return problems;
}

// The languages written from right to left.
bool isRightToLeft(std::string_view language) {
    // Supplies what directionComesWithOurOwnFile expects of each language. A further right-to-left
    // language in kLanguages must be named here too, or that test will expect it from the left.
    return language == "ar" || language == "ur" || language == "fa" || language == "he";
}

// Drives the direction test, the window test and the test of texts outside the windows. A code
// added here gets rows in those three; the other tests list their languages themselves and need
// rows of their own.
const char* const kLanguages[] = {"de",    "es", "fr", "pt_BR", "it",    "nl", "pl", "ru", "tr",
                                  "zh_CN", "ja", "ar", "ko",    "zh_TW", "id", "hi", "vi", "uk",
                                  "bn",    "th", "ur", "sw",    "ta",    "fa", "he"};

} // namespace

// Qt Test finds the private slots through the meta-object and calls each test once per row of the
// slot with the same name plus "_data". Renaming one of a pair without the other leaves the test
// without its rows, and QFETCH then fails.
class TranslationsTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void directionComesWithOurOwnFile_data();
    void directionComesWithOurOwnFile();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void qtsOwnTextsFollow_data();
    void qtsOwnTextsFollow();
    void everyWindowIsTranslatedAndFits_data();
    void everyWindowIsTranslatedAndFits();
    void textsOutsideTheWindowsAreTranslated_data();
    void textsOutsideTheWindowsAreTranslated();
    void numbersKeepThePoint_data();
    void numbersKeepThePoint();
    void rightToLeftKeepsTheLabsGeometry_data();
    void rightToLeftKeepsTheLabsGeometry();
    void aWindowOfItsOwnSizeOpensInsideTheFrame_data();
    void aWindowOfItsOwnSizeOpensInsideTheFrame();
};

// Each row gives the desktop's languages in order of preference, the code that must be reported as
// installed, and a word read through the translators. The code alone would not show that the file
// was really in use.
void TranslationsTest::languageFollowsTheDesktop_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("exit"); // the main menu's last entry
    QTest::newRow("German") << QStringList{"de"} << "de"
                            << "Beenden";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de"
                                       << "Beenden";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << "es"
                                       << "Salir";
    // There is no Swedish file, so the search moves on to the next entry in the list.
    QTest::newRow("a language it lacks, then Spanish") << QStringList{"sv-SE", "es-ES"} << "es"
                                                       << "Salir";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr"
                                      << "Quitter";
    QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR"} << "pt_BR"
                                          << "Sair";
    QTest::newRow("Portuguese") << QStringList{"pt"} << "pt_BR"
                                << "Sair";
    // A country with no file of its own reads its language's file from another country.
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR"
                                            << "Sair";
    // Here the Brazilian file wins over an exact German one. All ways of serving the first
    // language are tried before the second is considered.
    QTest::newRow("Portuguese of Portugal before German") << QStringList{"pt-PT", "de-DE"} << "pt_BR"
                                                          << "Sair";
    QTest::newRow("Spanish of Mexico, then Spanish") << QStringList{"es-MX", "es"} << "es"
                                                     << "Salir";
    QTest::newRow("Arabic of Saudi Arabia") << QStringList{"ar-SA"} << "ar"
                                            << "خروج";
    QTest::newRow("Chinese of Singapore, in simplified characters") << QStringList{"zh-SG"} << "zh_CN"
                                                                    << "退出";
    QTest::newRow("Italian of Switzerland") << QStringList{"it-CH"} << "it"
                                            << "Esci";
    QTest::newRow("Dutch of Belgium") << QStringList{"nl-BE"} << "nl"
                                      << "Afsluiten";
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl"
                            << "Zakończ";
    QTest::newRow("Russian of Ukraine") << QStringList{"ru-UA"} << "ru"
                                        << "Выход";
    QTest::newRow("Turkish") << QStringList{"tr-TR"} << "tr"
                             << "Çıkış";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN"
                                      << "退出";
    QTest::newRow("Chinese with its script named") << QStringList{"zh-Hans-CN"} << "zh_CN"
                                                   << "退出";
    // Traditional characters are another written language: Taiwan, Hong Kong and Macao read the
    // Traditional file, never the Simplified one; Singapore reads the Simplified file.
    QTest::newRow("Chinese of Taiwan") << QStringList{"zh-TW"} << "zh_TW"
                                       << "結束";
    QTest::newRow("Chinese of Taiwan with its script named") << QStringList{"zh-Hant-TW"} << "zh_TW"
                                                             << "結束";
    QTest::newRow("Chinese of Hong Kong, in traditional characters") << QStringList{"zh-HK"} << "zh_TW"
                                                                     << "結束";
    QTest::newRow("Chinese of Macao, in traditional characters") << QStringList{"zh-MO"} << "zh_TW"
                                                                 << "結束";
    QTest::newRow("Chinese of Taiwan, then German") << QStringList{"zh-TW", "de"} << "zh_TW"
                                                    << "結束";
    // The order of the list decides even between the two Chinese files: Singapore comes first, so
    // the Simplified file is installed although Taiwan is named as well.
    QTest::newRow("Chinese of Singapore, then Taiwan") << QStringList{"zh-SG", "zh-TW"} << "zh_CN"
                                                       << "退出";
    QTest::newRow("Chinese in traditional characters") << QStringList{"zh-Hant"} << "zh_TW"
                                                       << "結束";
    // A script named in the code outweighs the country. Hong Kong alone leads to the Traditional
    // file, but with Hans it leads to the Simplified one.
    QTest::newRow("Chinese of Hong Kong in simplified characters") << QStringList{"zh-Hans-HK"} << "zh_CN"
                                                                   << "退出";
    QTest::newRow("Chinese") << QStringList{"zh"} << "zh_CN"
                             << "退出";
    QTest::newRow("Urdu of India") << QStringList{"ur-IN"} << "ur"
                                   << "باہر نکلیں";
    QTest::newRow("Persian of Afghanistan") << QStringList{"fa-AF"} << "fa"
                                            << "خروج";
    // The answer is the file's code, "he", and not the old one that was asked for. The same holds
    // for "in" and "id" below.
    QTest::newRow("Hebrew by its old code") << QStringList{"iw"} << "he"
                                            << "יציאה";
    QTest::newRow("Indonesian by its old code") << QStringList{"in"} << "id"
                                                << "Keluar";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja"
                              << "終了";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar"
                                     << "خروج";
    QTest::newRow("Korean") << QStringList{"ko-KR"} << "ko"
                            << "끝내기";
    QTest::newRow("Indonesian") << QStringList{"id-ID"} << "id"
                                << "Keluar";
    QTest::newRow("Hindi of India") << QStringList{"hi-IN"} << "hi"
                                    << "बाहर निकलें";
    QTest::newRow("Vietnamese") << QStringList{"vi-VN"} << "vi"
                                << "Thoát";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk"
                               << "Вихід";
    QTest::newRow("Bengali of Bangladesh") << QStringList{"bn-BD"} << "bn"
                                           << "প্রস্থান";
    QTest::newRow("Bengali of India") << QStringList{"bn-IN"} << "bn"
                                      << "প্রস্থান";
    QTest::newRow("Thai") << QStringList{"th-TH"} << "th"
                          << "ออก";
    QTest::newRow("Urdu of Pakistan") << QStringList{"ur-PK"} << "ur"
                                      << "باہر نکلیں";
    QTest::newRow("Swahili of Kenya") << QStringList{"sw-KE"} << "sw"
                                      << "Toka";
    QTest::newRow("Tamil of India") << QStringList{"ta-IN"} << "ta"
                                    << "வெளியேறு";
    QTest::newRow("Tamil of Sri Lanka") << QStringList{"ta-LK"} << "ta"
                                        << "வெளியேறு";
    QTest::newRow("Persian of Iran") << QStringList{"fa-IR"} << "fa"
                                     << "خروج";
    QTest::newRow("Hebrew of Israel") << QStringList{"he-IL"} << "he"
                                      << "יציאה";
    // English has no file to install but still counts as found, so the search must stop there and
    // not go on to German.
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en"
                                           << "Exit";
    QTest::newRow("only languages it lacks") << QStringList{"sv-SE", "fi"} << "en"
                                             << "Exit";
    QTest::newRow("the C locale") << QStringList{"C"} << "en"
                                  << "Exit";
    // An empty list is valid input and leaves the program in English.
    QTest::newRow("none") << QStringList{} << "en"
                          << "Exit";
}

// Works with installTranslators directly instead of the Language guard, because here the list may
// hold several languages and the removal itself is under test.
void TranslationsTest::languageFollowsTheDesktop() {
    QFETCH(QStringList, languages);
    QFETCH(QString, installed);
    QFETCH(QString, exit);
    QCOMPARE(lab::installTranslators(*QCoreApplication::instance(), languages), installed);
    // Read while the translators are in place. translate gives back its source text when nobody
    // translates it, which is why the English rows expect "Exit".
    const QString shown = QCoreApplication::translate("shell::MDIForm1", "Exit");
    // Comes before the comparison of the word, so that a wrong word does not leave its language
    // installed for the next row.
    lab::removeTranslators(*QCoreApplication::instance());
    QCOMPARE(shown, exit);
    // Falling back to the source text shows that the removal took effect.
    QCOMPARE(QCoreApplication::translate("shell::MDIForm1", "Exit"), QStringLiteral("Exit"));
}

void TranslationsTest::directionComesWithOurOwnFile_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const char* language : kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language)
                                << (isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
}

// With no translations of Qt's own to be found, as where they are not installed, the program's file
// alone lays the program out from the right in Arabic, and from the left in the others.
void TranslationsTest::directionComesWithOurOwnFile() {
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    // An empty folder is passed as the place to look for Qt's translations. It must live until the
    // end of the test, as its destructor deletes the folder.
    const QTemporaryDir noQtTranslations;
    QVERIFY(noQtTranslations.isValid());
    QCOMPARE(lab::installTranslators(*QCoreApplication::instance(), {language}, noQtTranslations.path()),
             language);
    // This text and the direction are both read before the translators go, as their removal
    // changes both. The checks follow afterwards, so a failure there leaves nothing installed.
    const QString selectAll = QCoreApplication::translate("QLineEdit", "Select All");
    const Qt::LayoutDirection laidOut = QGuiApplication::layoutDirection();
    lab::removeTranslators(*QCoreApplication::instance());
    QCOMPARE(selectAll, QStringLiteral("Select All")); // Qt's own file was not found
    QCOMPARE(laidOut, direction);
    // The direction must go back with the translators, or windows built by later tests would be
    // laid out from the right.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TranslationsTest::countsTakeTheLanguagesPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    // What a plot of `count` dots, at 1 to `count` seconds and all beyond the right edge, is said to
    // hold. Polish: one (1), few (2-4, 22-24, not 12-14), many (the rest, 21 included). Russian and
    // Ukrainian: one (1, 21, not 11), few (2-4, 22-24, not 12-14), many. Arabic: one, two, few
    // (3-10), many (11-99).
    const struct {
        // The counts 1, 2, 5, 12, 21 and 22 are picked for their borders: Polish has "22 punkty"
        // but "12 punktów", and 21 is "21 punktów" in Polish but "21 точка" in Russian. The number
        // of seconds and the number beyond the edge equal the count, so both halves of a text are
        // put to the test.
        const char* language;
        int count;
        const char* expected;
    } rows[] = {
        {"pl", 1, "Jeden punkt, 1 s; 1 punkt poza prawą krawędzią"},
        {"pl", 2, "2 punkty, od 1 do 2 s; 2 punkty poza prawą krawędzią"},
        {"pl", 5, "5 punktów, od 1 do 5 s; 5 punktów poza prawą krawędzią"},
        {"pl", 12, "12 punktów, od 1 do 12 s; 12 punktów poza prawą krawędzią"},
        {"pl", 21, "21 punktów, od 1 do 21 s; 21 punktów poza prawą krawędzią"},
        {"pl", 22, "22 punkty, od 1 do 22 s; 22 punkty poza prawą krawędzią"},
        {"ru", 1, "Одна точка, 1 с; 1 точка за правым краем"},
        {"ru", 2, "2 точки, от 1 до 2 с; 2 точки за правым краем"},
        {"ru", 5, "5 точек, от 1 до 5 с; 5 точек за правым краем"},
        {"ru", 12, "12 точек, от 1 до 12 с; 12 точек за правым краем"},
        {"ru", 21, "21 точка, от 1 до 21 с; 21 точка за правым краем"},
        {"ru", 22, "22 точки, от 1 до 22 с; 22 точки за правым краем"},
        {"uk", 1, "Одна точка, 1 с; 1 точка за правим краєм"},
        {"uk", 2, "2 точки, від 1 до 2 с; 2 точки за правим краєм"},
        {"uk", 5, "5 точок, від 1 до 5 с; 5 точок за правим краєм"},
        {"uk", 12, "12 точок, від 1 до 12 с; 12 точок за правим краєм"},
        {"uk", 21, "21 точка, від 1 до 21 с; 21 точка за правим краєм"},
        {"uk", 22, "22 точки, від 1 до 22 с; 22 точки за правим краєм"},
        {"ar", 1, "نقطة واحدة، عند 1 ث; نقطة واحدة خارج الحافة اليمنى"},
        {"ar", 2, "نقطتان، من 1 إلى 2 ث; نقطتان خارج الحافة اليمنى"},
        {"ar", 5, "5 نقاط، من 1 إلى 5 ث; 5 نقاط خارج الحافة اليمنى"},
        {"ar", 12, "12 نقطة، من 1 إلى 12 ث; 12 نقطة خارج الحافة اليمنى"},
        {"ar", 21, "21 نقطة، من 1 إلى 21 ث; 21 نقطة خارج الحافة اليمنى"},
        {"ar", 22, "22 نقطة، من 1 إلى 22 ث; 22 نقطة خارج الحافة اليمنى"},
    };
    // The texts are UTF-8 in the source and must be read as such, whereas the language codes are
    // plain Latin letters.
    for (const auto& row : rows)
        QTest::addRow("%s, %d", row.language, row.count)
            << QString::fromLatin1(row.language) << row.count << QString::fromUtf8(row.expected);
    // The languages with one form for one and another for the rest (or one for all): the text for a
    // single dot, and the text for more with the count written as %1.
    const struct {
        const char* language;
        const char* one;
        // The marker appears more than once, and a single arg call replaces all its occurrences:
        // with 5, the English text becomes "5 dots, 1 to 5 seconds; 5 beyond the right edge".
        const char* more;
    } regular[] = {
        {"de", "1 Punkt, bei 1 Sekunde; 1 jenseits des rechten Rands",
         "%1 Punkte, 1 bis %1 Sekunden; %1 jenseits des rechten Rands"},
        {"es", "1 punto, a 1 segundo; 1 más allá del borde derecho",
         "%1 puntos, de 1 a %1 segundos; %1 más allá del borde derecho"},
        {"fr", "1 point, à 1 seconde; 1 au-delà du bord droit",
         "%1 points, de 1 à %1 secondes; %1 au-delà du bord droit"},
        {"pt_BR", "1 ponto, a 1 segundo; 1 além da borda direita",
         "%1 pontos, de 1 a %1 segundos; %1 além da borda direita"},
        {"it", "1 punto, a 1 secondo; 1 oltre il bordo destro",
         "%1 punti, da 1 a %1 secondi; %1 oltre il bordo destro"},
        {"nl", "1 punt, op 1 seconde; 1 voorbij de rechterrand",
         "%1 punten, van 1 tot %1 seconden; %1 voorbij de rechterrand"},
        {"tr", "1 nokta, 1 saniyede; 1 tanesi sağ kenarın ötesinde",
         "%1 nokta, 1 ile %1 saniye arası; %1 tanesi sağ kenarın ötesinde"},
        {"zh_CN", "1 个点，位于 1 秒; 1 个在右边缘之外", "%1 个点，从 1 秒到 %1 秒; %1 个在右边缘之外"},
        {"ja", "点 1 個、1 秒; 右端の外に 1 個", "点 %1 個、1 秒から %1 秒まで; 右端の外に %1 個"},
        {"ko", "점 1개, 1초; 오른쪽 가장자리 밖에 1개",
         "점 %1개, 1초부터 %1초까지; 오른쪽 가장자리 밖에 %1개"},
        {"zh_TW", "1 個點，位於 1 秒; 1 個在右邊緣之外", "%1 個點，從 1 秒到 %1 秒; %1 個在右邊緣之外"},
        {"id", "1 titik, pada 1 detik; 1 di luar tepi kanan",
         "%1 titik, 1 sampai %1 detik; %1 di luar tepi kanan"},
        {"hi", "1 बिंदु, 1 सेकंड पर; 1 दाएँ किनारे से बाहर", "%1 बिंदु, 1 से %1 सेकंड तक; %1 दाएँ किनारे से बाहर"},
        {"vi", "1 điểm, tại 1 giây; 1 điểm nằm ngoài mép phải",
         "%1 điểm, từ 1 đến %1 giây; %1 điểm nằm ngoài mép phải"},
        {"bn", "1টি বিন্দু, 1 সেকেন্ডে; 1টি ডান প্রান্তের বাইরে",
         "%1টি বিন্দু, 1 থেকে %1 সেকেন্ড; %1টি ডান প্রান্তের বাইরে"},
        {"th", "1 จุด ที่ 1 วินาที; 1 จุดเลยขอบขวา", "%1 จุด ตั้งแต่ 1 ถึง %1 วินาที; %1 จุดเลยขอบขวา"},
        {"ur", "1 نقطہ، 1 سیکنڈ پر; 1 دائیں کنارے سے باہر",
         "%1 نقطے، 1 سے %1 سیکنڈ تک; %1 دائیں کنارے سے باہر"},
        {"sw", "nukta 1, katika sekunde 1; 1 iko nje ya ukingo wa kulia",
         "nukta %1, sekunde 1 hadi %1; %1 ziko nje ya ukingo wa kulia"},
        {"ta", "1 புள்ளி, 1 வினாடியில்; 1 வலது ஓரத்துக்கு அப்பால்",
         "%1 புள்ளிகள், 1 முதல் %1 வினாடி வரை; %1 வலது ஓரத்துக்கு அப்பால்"},
        {"fa", "1 نقطه، در 1 ثانیه; 1 بیرون از لبهٔ راست", "%1 نقطه، از 1 تا %1 ثانیه; %1 بیرون از لبهٔ راست"},
        {"he", "נקודה אחת, אחרי שנייה אחת; אחת מעבר לקצה הימני",
         "%1 נקודות, מ־1 עד %1 שניות; %1 מעבר לקצה הימני"},
        {"en", "1 dot, at 1 second; 1 beyond the right edge",
         "%1 dots, 1 to %1 seconds; %1 beyond the right edge"},
    };
    // Runs the same six counts as the table above. 21 and 22 show that a rule for the last digit
    // has not slipped into a language that has none.
    for (const auto& row : regular)
        for (int count : {1, 2, 5, 12, 21, 22})
            QTest::addRow("%s, %d", row.language, count)
                << QString::fromLatin1(row.language) << count
                << (count == 1 ? QString::fromUtf8(row.one) : QString::fromUtf8(row.more).arg(count));
}

void TranslationsTest::countsTakeTheLanguagesPluralForms() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const Language installed(language);
    QCOMPARE(installed.installed, language);
    lab::PlotRecord record;
    // The dots lie at x 1000, 2000 and so on. describeLast speaks of the dot drawn last, so it
    // must follow its own drawn call before the next dot is added.
    for (int t = 1; t <= count; ++t) {
        record.drawn(QPointF(1000.0 * t, 500), 50, Qt::black);
        QVERIFY(record.describeLast(t, QString::number(t), QString()));
    }
    // The visible area ends at x 500 and y 5000. The nearest dot is at x 1000 and all are at y
    // 500, so the full count is beyond the right edge and none is beyond the bottom.
    QCOMPARE(record.summary(QRectF(0, 0, 500, 5000)), expected);
}

// Has fewer languages than kLanguages. For a language without a row here, nothing is checked about
// Qt's own texts.
void TranslationsTest::qtsOwnTextsFollow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("selectAll");
    // What a box's context menu offers, in Qt's own translations.
    QTest::newRow("de") << "de"
                        << "Alles auswählen";
    QTest::newRow("es") << "es"
                        << "Seleccionar todo";
    QTest::newRow("fr") << "fr"
                        << "Tout sélectionner";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Selecionar tudo";
    QTest::newRow("it") << "it"
                        << "Seleziona tutto";
    QTest::newRow("nl") << "nl"
                        << "Alles selecteren";
    QTest::newRow("pl") << "pl"
                        << "Zaznacz wszystko";
    QTest::newRow("ru") << "ru"
                        << "Выделить всё";
    QTest::newRow("tr") << "tr"
                        << "Tümünü Seç";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "全选";
    QTest::newRow("ja") << "ja"
                        << "すべてを選択";
    QTest::newRow("ar") << "ar"
                        << "حدّد الكلّ";
    QTest::newRow("ko") << "ko"
                        << "모두 선택";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "全部選擇";
    QTest::newRow("uk") << "uk"
                        << "Виділити все";
    QTest::newRow("fa") << "fa"
                        << "انتخاب همه";
    QTest::newRow("he") << "he"
                        << "בחר הכל";
}

void TranslationsTest::qtsOwnTextsFollow() {
    QFETCH(QString, language);
    QFETCH(QString, selectAll);
    // The guard names no folder, so Qt's translations are sought in their usual place. This test
    // therefore needs them installed, unlike directionComesWithOurOwnFile, which takes care that
    // they are not found.
    const Language installed(language);
    QCOMPARE(installed.installed, language);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), selectAll);
}

void TranslationsTest::everyWindowIsTranslatedAndFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<WindowId>("window");
    const std::pair<WindowId, const char*> windows[] = {
        {WindowId::frmWelcome, "welcome and main menu"},
        {WindowId::frmhelp, "general information"},
        {WindowId::frmAbout, "About"},
        {WindowId::frmField, "Field 1"},
        {WindowId::frmField2, "Field 2"},
        {WindowId::frmHelp2, "Field 1 information"},
        {WindowId::frmTheory1, "Field 1 equations"},
        {WindowId::frmHelp4, "Field 1 exercises"},
        {WindowId::frmHelp5, "Field 2 information"},
        {WindowId::frmthe2, "Field 2 equations"},
        {WindowId::frmHelp6, "Field 2 exercises"},
    };
    // Every language meets every window: 25 languages and 11 windows make 275 rows, named like "de
    // Field 1" so that a single one can be run alone.
    for (const char* language : kLanguages)
        for (const auto& [id, name] : windows)
            QTest::addRow("%s %s", language, name) << QString::fromLatin1(language) << id;
}

void TranslationsTest::everyWindowIsTranslatedAndFits() {
    QFETCH(QString, language);
    QFETCH(WindowId, window);
    // Stays alive to the end, because its form is needed again for the design boxes. Its texts are
    // copied into a map before any language is installed.
    Fixture english;
    english.frame.open(window);
    const Texts englishTexts = shownTexts(english.frame, window);

    // Placed between the two fixtures on purpose. Locals go in reverse order, so the translated
    // windows are destroyed first, then the translators are removed, and the English windows go
    // last.
    const Language installed(language);
    QCOMPARE(installed.installed, language);
    Fixture translated;
    translated.frame.open(window);
    const Texts translatedTexts = shownTexts(translated.frame, window);

    const QStringList left = untranslated(language, window, englishTexts, translatedTexts);
    // A failure here ends the row, so the fit is measured only once no text is missing or left in
    // English.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    const QStringList cut =
        captionsThatDoNotFit(window, translated.frame.form(window), english.frame.form(window));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TranslationsTest::textsOutsideTheWindowsAreTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : kLanguages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TranslationsTest::textsOutsideTheWindowsAreTranslated() {
    QFETCH(QString, language);
    // Must be collected before the guard on the next line, or both maps would hold the translation
    // and every text with letters would look untranslated.
    const Texts english = textsOutsideWindows();
    const Language installed(language);
    const QStringList left = untranslated(language, std::nullopt, english, textsOutsideWindows());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
}

// The languages listed write a decimal comma or digits of their own, which makes them the ones
// that could disturb the number boxes.
void TranslationsTest::numbersKeepThePoint_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("de") << "de" << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("es") << "es" << QLocale(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("fr") << "fr" << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("pt_BR") << "pt_BR" << QLocale(QLocale::Portuguese, QLocale::Brazil);
    QTest::newRow("it") << "it" << QLocale(QLocale::Italian, QLocale::Italy);
    QTest::newRow("nl") << "nl" << QLocale(QLocale::Dutch, QLocale::Netherlands);
    QTest::newRow("pl") << "pl" << QLocale(QLocale::Polish, QLocale::Poland);
    QTest::newRow("ru") << "ru" << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("tr") << "tr" << QLocale(QLocale::Turkish, QLocale::Turkey);
    QTest::newRow("id") << "id" << QLocale(QLocale::Indonesian, QLocale::Indonesia);
    QTest::newRow("vi") << "vi" << QLocale(QLocale::Vietnamese, QLocale::Vietnam);
    QTest::newRow("uk") << "uk" << QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    // Egypt writes Arabic-Indic digits and the Arabic decimal separator.
    QTest::newRow("ar") << "ar" << QLocale(QLocale::Arabic, QLocale::Egypt);
    // Bangladesh writes Bengali digits.
    QTest::newRow("bn") << "bn" << QLocale(QLocale::Bengali, QLocale::Bangladesh);
    // Urdu of India writes Extended Arabic-Indic digits.
    QTest::newRow("ur") << "ur" << QLocale(QLocale::Urdu, QLocale::India);
    // Iran writes Persian digits and the Arabic decimal separator.
    QTest::newRow("fa") << "fa" << QLocale(QLocale::Persian, QLocale::Iran);
}

// Field 2's time interval for its design values, as its box shows it after Start/Plot: 1/30 cut to
// two decimals.
QString field2Interval() {
    // Builds a program of its own on each call, so that the language and locale in force at that
    // moment apply from the first window on.
    Fixture f;
    f.frame.open(WindowId::frmField2);
    QWidget* field = f.frame.form(WindowId::frmField2);
    // findChild gives null for an unknown name and the result is used at once, so these control
    // names must match the window's. The same holds for the names used in
    // rightToLeftKeepsTheLabsGeometry.
    field->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return field->findChild<QLineEdit*>(QStringLiteral("Text6"))->text();
}

void TranslationsTest::numbersKeepThePoint() {
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    // Taken before the locale and language change, as the yardstick for the second reading below.
    const QString englishInterval = field2Interval();
    // These locales write another decimal mark; the boxes keep the point, whatever the desktop's locale.
    const QLocale before;
    // Must come before the parsing, the formatting and the second window, all of which are to run
    // under the foreign locale.
    QLocale::setDefault(locale);
    const Language installed(language);
    // A comma is not a decimal mark here: reading stops at it, so "2,5" gives 2, even in a locale
    // where the comma would mean two and a half.
    const double typedWithComma = lab::ParseNumber(QStringLiteral("2,5"));
    const double typedWithPoint = lab::ParseNumber(QStringLiteral("2.5"));
    const QString written = lab::FormatNumber(2.5);
    const QString interval = field2Interval();
    // Done before the first check. A failing comparison returns at once and would otherwise leave
    // the foreign locale in place for the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(typedWithComma, 2.0);
    QCOMPARE(typedWithPoint, 2.5);
    QCOMPARE(written, QStringLiteral("2.5"));
    // Equality with the English reading is not enough, as two readings without a point would also
    // be equal.
    QVERIFY(interval.contains(u'.'));
    QCOMPARE(interval, englishInterval);
}

// Where a field's controls lie: every widget but the labels, whose boxes grow with their captions.
// What covers the whole window (the plot) is placed by its corner alone: its size is the room the
// frame gives, which a language's taller menu bar makes a little smaller.
QMap<QString, QRect> controlPlaces(QWidget* form) {
    QMap<QString, QRect> places;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        // Unnamed children are left out because they could not be told apart in a map keyed by
        // name.
        if (!w->isVisibleTo(form) || w->objectName().isEmpty() || qobject_cast<const QLabel*>(w))
            continue;
        const QRect place = inWindow(w, form);
        // A widget as large as the form is stored with an invalid size, the same for both
        // languages, so comparing two maps then compares its corner alone.
        places.insert(w->objectName(), w->size() == form->size() ? QRect(place.topLeft(), QSize()) : place);
    }
    return places;
}

void TranslationsTest::rightToLeftKeepsTheLabsGeometry_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("startPlot");
    QTest::addColumn<QString>("crosshair"); // the red line the horizontal scroll bar moves
    for (const char* language : {"ar", "ur", "fa", "he"}) {
        // The two fields name their start button and vertical crosshair line differently, so the
        // names travel with the row.
        QTest::addRow("%s Field 1", language)
            << QString::fromLatin1(language) << WindowId::frmField << "cmdStart"
            << "Line7";
        QTest::addRow("%s Field 2", language)
            << QString::fromLatin1(language) << WindowId::frmField2 << "Command1"
            << "Line2";
    }
}

// Arabic, Urdu, Persian and Hebrew lay the frame out from the right, but a field keeps the design's
// left-to-right geometry: its controls where the design puts them, the crosshair moving
// right as its scroll bar's value grows, and a plot on the very pixels it has in English.
void TranslationsTest::rightToLeftKeepsTheLabsGeometry() {
    QFETCH(QString, language);
    QFETCH(WindowId, window);
    QFETCH(QString, startPlot);
    QFETCH(QString, crosshair);
    Fixture english;
    english.frame.open(window);
    QWidget* englishForm = english.frame.form(window);
    englishForm->findChild<QPushButton*>(startPlot)->click();
    // Kept as an image before the language is installed, for the pixel comparison further down.
    const QImage englishPlot = englishForm->findChild<lab::Surface*>()->drawing();

    const Language installed(language);
    QCOMPARE(installed.installed, language);
    // Makes sure the program really is laid out from the right. Without this, the checks that the
    // geometry is unchanged would hold trivially.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Fixture fromTheRight;
    fromTheRight.frame.open(window);
    QWidget* form = fromTheRight.frame.form(window);

    const QList<QAction*> menu = fromTheRight.frame.menuBar()->actions();
    // The next check compares the first entry with the second, and at(1) must not be called on a
    // shorter list.
    QVERIFY(menu.size() >= 2);
    const QRect first = fromTheRight.frame.menuBar()->actionGeometry(menu.first());
    QVERIFY2(first.left() > fromTheRight.frame.menuBar()->actionGeometry(menu.at(1)).right(),
             "the menu bar's first entry is not at its right");
    // The order of the entries alone would also be right for a bar packed to the left, so the
    // first entry must lie in the right half as well.
    QVERIFY(first.right() > fromTheRight.frame.menuBar()->width() / 2);

    QCOMPARE(controlPlaces(form), controlPlaces(englishForm));
    // A caption that needs more room than its box grows toward where it is read from, and stays
    // inside the frame or window that holds it.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form) || label->text().isEmpty())
            continue;
        const QWidget* holder = label->parentWidget();
        // Uses the same margins as captionsThatDoNotFit: the whole window for a label lying on it,
        // and two pixels inside the left, right and bottom edges of a frame.
        const QRect inside = holder == form ? form->rect() : holder->rect().adjusted(2, 0, -2, -2);
        // Judges the drawn pixels and not the label's box, which may be larger than its caption.
        // The ink is shifted by the label's position into the holder's coordinates.
        QVERIFY2(inside.contains(inkOf(label).translated(label->pos())),
                 qPrintable(QStringLiteral("%1 \"%2\" reaches out of %3")
                                .arg(label->objectName(), label->text(), holder->objectName())));
    }

    form->findChild<QPushButton*>(startPlot)->click();
    // The images are compared whole, so a plot that is mirrored or off by one pixel fails.
    QCOMPARE(form->findChild<lab::Surface*>()->drawing(), englishPlot);

    // A click on the scroll bar's right arrow raises its value by one; each such click moves the
    // line right.
    auto* bar = form->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    // Points at the surface's own line, so reading p1 again after a click gives the new position.
    const lab::LineControl* line = form->findChild<lab::Surface*>()->line(crosshair);
    // Three pixels from the right end, at half height, lies on the right arrow. On a mirrored bar
    // that spot would be the other arrow and the value would move the wrong way. The bar must
    // start at least two steps below its maximum.
    const QPoint rightArrow(bar->width() - 3, bar->height() / 2);
    const int value = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {}, rightArrow);
    QCOMPARE(bar->value(), value + 1);
    // Read after the first click, so that the comparison is between two positions the scroll bar
    // itself has set.
    const double x = line->p1().x();
    QTest::mouseClick(bar, Qt::LeftButton, {}, rightArrow);
    QCOMPARE(bar->value(), value + 2);
    QVERIFY2(line->p1().x() > x,
             qPrintable(QStringLiteral("the line went from %1 to %2").arg(x).arg(line->p1().x())));
}

void TranslationsTest::aWindowOfItsOwnSizeOpensInsideTheFrame_data() {
    QTest::addColumn<QString>("language");
    // English is the counterpart: it must open on the left, which shows that the side follows the
    // language.
    QTest::addColumn<bool>("fromTheRight");
    QTest::newRow("English") << "en" << false;
    QTest::newRow("Arabic") << "ar" << true;
    QTest::newRow("Urdu") << "ur" << true;
    QTest::newRow("Persian") << "fa" << true;
    QTest::newRow("Hebrew") << "he" << true;
}

// The About window keeps its design size instead of filling the frame: it opens whole inside the
// frame's area, in the corner its language reads from.
void TranslationsTest::aWindowOfItsOwnSizeOpensInsideTheFrame() {
    QFETCH(QString, language);
    QFETCH(bool, fromTheRight);
    const Language installed(language);
    Fixture f;
    f.frame.open(WindowId::frmAbout);
    // The viewport is the part of the area where windows lie, so positions and room are both
    // measured against it.
    const QWidget* area = f.frame.findChild<QMdiArea*>()->viewport();
    // Measures the window that frames the form rather than the form, since title bar and border
    // must lie inside the area too.
    const QWidget* window = testsupport::frameWindowOf(f.frame.form(WindowId::frmAbout));
    const QRect placed(window->mapTo(area, QPoint(0, 0)), window->size());
    QVERIFY2(area->rect().contains(placed),
             qPrintable(QStringLiteral("the window lies at %1,%2 %3x%4 in an area %5 wide")
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(area->width())));
    // The middle of the window tells the side. In an area 800 wide, a window 300 wide at x 500 has
    // its centre at 649, past 400, so it counts as right; at x 0 the centre is 149, which counts
    // as left.
    QCOMPARE(placed.center().x() > area->width() / 2, fromTheRight);
}

// Supplies the main function that creates the application object and runs the slots. Because the
// class with Q_OBJECT is defined in this source file and not in a header, its generated moc code
// has to be included after it.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
