// The scripts of the languages the design's faces do not write: every text of every window drawn in
// the faces the program chose for its language, with no glyph missing, and Thai instruction texts
// broken into lines between words only.

#include "TestSupport.h"
#include "WholeProgram.h"
#include "WindowTest.h"

#include <Surface.h>
#include <Translations.h>
#include <Twips.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

using shell::WindowId;

namespace {

const WindowId kWindows[] = {WindowId::frmWelcome, WindowId::frmhelp,   WindowId::frmAbout,
                             WindowId::frmField,   WindowId::frmField2, WindowId::frmHelp2,
                             WindowId::frmTheory1, WindowId::frmHelp4,  WindowId::frmHelp5,
                             WindowId::frmthe2,    WindowId::frmHelp6};

const WindowId kInstructionWindows[] = {WindowId::frmHelp2, WindowId::frmTheory1, WindowId::frmHelp4,
                                        WindowId::frmHelp5, WindowId::frmthe2,    WindowId::frmHelp6};

// Installs a language for as long as it lives.
struct Language {
    explicit Language(const QString& code) {
        installed = lab::installTranslators(*QCoreApplication::instance(), {code});
        fontsForgotten = testsupport::forgetMadeFonts();
    }
    ~Language() {
        lab::removeTranslators(*QCoreApplication::instance());
        testsupport::forgetMadeFonts();
    }
    bool fontsForgotten = false;
    QString installed;
};

struct Caption {
    QString where;
    QString text;
    QFont font;
    // The menu bar keeps the desktop's font, with the script's faces behind it: a desktop font that
    // writes the script (DejaVu Sans writes Hebrew) draws it there.
    bool desktopFont = false;
};

// Every caption a window shows, with the font it is drawn in: labels, buttons, frames, the labels
// its surface paints, and the frame's menu bar while the window is active.
QList<Caption> captionsOf(shell::MDIForm1& frame, WindowId id) {
    QList<Caption> captions;
    QWidget* form = frame.form(id);
    for (const QAction* action : frame.menuBar()->actions())
        captions.append(
            {QStringLiteral("menu ") + action->objectName(), action->text(), frame.menuBar()->font(), true});
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        if (const auto* label = qobject_cast<QLabel*>(w))
            captions.append({w->objectName(), label->text(), w->font()});
        if (const auto* button = qobject_cast<QAbstractButton*>(w))
            captions.append({w->objectName(), button->text(), w->font()});
        if (const auto* box = qobject_cast<QGroupBox*>(w))
            captions.append({w->objectName(), box->title(), w->font()});
    }
    for (const lab::Surface* surface : form->findChildren<lab::Surface*>())
        for (const lab::SurfaceLabel& label : surface->labels())
            captions.append({label.name, label.caption, label.font});
    for (Caption& caption : captions)
        caption.text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return captions;
}

// What drawing a caption shows: the characters no face had a glyph for (drawn as the empty box of
// glyph 0), and the faces that drew the characters of `script`.
struct Drawn {
    QStringList missing;
    QSet<QString> scriptFaces;
    QSet<QString> where; // "<control> in <face>"
};

void draw(const Caption& caption, QChar::Script script, Drawn& drawn) {
    QTextLayout layout(caption.text, caption.font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (qsizetype i = 0; i < caption.text.size(); ++i) {
        const QChar c = caption.text.at(i);
        if (c.isSpace() || c.isLowSurrogate())
            continue;
        for (const QGlyphRun& run : layout.glyphRuns(int(i), 1)) {
            if (run.glyphIndexes().contains(0u))
                drawn.missing << QStringLiteral("%1: U+%2 in \"%3\" (%4)")
                                     .arg(caption.where)
                                     .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                     .arg(caption.text.left(40), run.rawFont().familyName());
            else if (c.script() == script && !caption.desktopFont)
                drawn.scriptFaces.insert(run.rawFont().familyName());
            if (c.script() == script && !caption.desktopFont)
                drawn.where.insert(QStringLiteral("%1 in %2").arg(caption.where, run.rawFont().familyName()));
        }
    }
}

// The face of `wanted` that this system has: the first of them installed here.
QString firstInstalled(const QStringList& wanted) {
    for (const QString& family : wanted)
        if (QFontDatabase::hasFamily(family))
            return family;
    return {};
}

} // namespace

class ScriptsTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void everyCaptionIsDrawnWithoutMissingGlyphs_data();
    void everyCaptionIsDrawnWithoutMissingGlyphs();
    void aCaptionNoFaceWritesShowsMissingGlyphs();
    void theEnglishFontsTakeNoScriptFace();
    void thaiBreaksBetweenMarkedWords_data();
    void thaiBreaksBetweenMarkedWords();
    void thaiInstructionTextsBreakBetweenWords_data();
    void thaiInstructionTextsBreakBetweenWords();
};

void ScriptsTest::everyCaptionIsDrawnWithoutMissingGlyphs_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("script");
    QTest::addColumn<QStringList>("faces"); // what must draw the script's letters
    const struct {
        const char* language;
        QChar::Script script;
    } rows[] = {
        {"hi", QChar::Script_Devanagari}, {"bn", QChar::Script_Bengali}, {"ta", QChar::Script_Tamil},
        {"th", QChar::Script_Thai},       {"ur", QChar::Script_Arabic},  {"fa", QChar::Script_Arabic},
        {"ko", QChar::Script_Hangul},     {"zh_TW", QChar::Script_Han},
    };
    for (const auto& row : rows)
        QTest::newRow(row.language) << QString::fromLatin1(row.language) << int(row.script)
                                    << lab::scriptFaces(QString::fromLatin1(row.language));
    // Hebrew, Vietnamese's letters with two marks and Ukrainian's need no face of their own: the
    // design's faces write them.
    const QStringList design{QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")};
    QTest::newRow("he") << "he" << int(QChar::Script_Hebrew) << design;
    QTest::newRow("vi") << "vi" << int(QChar::Script_Latin) << design;
    QTest::newRow("uk") << "uk" << int(QChar::Script_Cyrillic) << design;
}

// Every window in the language: each of its characters has a glyph in the faces drawing it, and
// the letters of its script are drawn in the face chosen for it.
void ScriptsTest::everyCaptionIsDrawnWithoutMissingGlyphs() {
    QFETCH(QString, language);
    QFETCH(int, script);
    QFETCH(QStringList, faces);
    const QString face = firstInstalled(faces);
    QVERIFY2(!face.isEmpty(), qPrintable(QStringLiteral("none of %1 is installed").arg(faces.join(u','))));
    const Language installed(language);
    QCOMPARE(installed.installed, language);
    QVERIFY(installed.fontsForgotten);
    Drawn drawn;
    for (WindowId id : kWindows) {
        testsupport::WholeProgram f;
        f.frame.open(id);
        for (const Caption& caption : captionsOf(f.frame, id))
            draw(caption, QChar::Script(script), drawn);
    }
    QVERIFY2(drawn.missing.isEmpty(), qPrintable(drawn.missing.join(u'\n')));
    QVERIFY2(!drawn.scriptFaces.isEmpty(), "no letter of the language's script was drawn");
    for (const QString& family : drawn.scriptFaces)
        QVERIFY2(faces.contains(family, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("the script is drawn in %1, not in %2:\n%3")
                                .arg(QStringList(drawn.scriptFaces.values()).join(u','), faces.join(u','),
                                     QStringList(drawn.where.values()).join(u'\n'))));
}

// The check itself: characters no face writes (two of the private use area) are found missing.
void ScriptsTest::aCaptionNoFaceWritesShowsMissingGlyphs() {
    const lab::FontSpec designFont;
    const Caption caption{QStringLiteral("probe"), QStringLiteral("t = 1 \uE000\uE001"),
                          designFont.toFont(lab::Zoom())};
    Drawn drawn;
    draw(caption, QChar::Script_Latin, drawn);
    QCOMPARE(drawn.missing.size(), 2);
    QCOMPARE(drawn.scriptFaces.size(), 1);
    QCOMPARE(drawn.scriptFaces.begin()->toLower(), QStringLiteral("liberation sans"));
}

// English keeps the design's font as it was, one family, and the program's font; Hindi adds its
// face behind the design's, and going back to English takes it away again.
void ScriptsTest::theEnglishFontsTakeNoScriptFace() {
    const QFont before = QApplication::font();
    const QStringList design{QStringLiteral("MS Sans Serif")};
    QCOMPARE(lab::FontSpec{}.toFont(lab::Zoom()).families(), design);
    lab::useScriptFacesOf(QStringLiteral("hi"));
    {
        QCOMPARE(lab::FontSpec{}.toFont(lab::Zoom()).families(),
                 (QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Noto Sans Devanagari")}));
        QVERIFY(QApplication::font().families().contains(QStringLiteral("Noto Sans Devanagari")));
    }
    lab::useScriptFacesOf(QStringLiteral("en"));
    QCOMPARE(lab::FontSpec{}.toFont(lab::Zoom()).families(), design);
    QCOMPARE(QApplication::font(), before);
}

// The boundaries a line of Thai may break at are the spaces and the zero-width spaces that mark
// the words; a break between two Thai letters anywhere else cuts a word.
QStringList breaksInsideWords(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList cuts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const int at = line.textStart();
        if (at > 0 && text.at(at - 1).script() == QChar::Script_Thai &&
            text.at(at).script() == QChar::Script_Thai)
            cuts << QStringLiteral("%1|%2").arg(text.mid(std::max(0, at - 6), std::min(at, 6)),
                                                text.mid(at, 6));
    }
    layout.endLayout();
    return cuts;
}

void ScriptsTest::thaiBreaksBetweenMarkedWords_data() {
    QTest::addColumn<int>("width");
    for (int width : {40, 60, 80, 100, 140, 200})
        QTest::addRow("%d pixels", width) << width;
}

// A sentence with its words marked as scripts/mark-thai-words marks them: "enter the speed and the
// time, then press the start button", a word between each pair of bars. Whatever the width, the
// lines break where a word ends.
void ScriptsTest::thaiBreaksBetweenMarkedWords() {
    QFETCH(int, width);
    const QString words = QStringLiteral("ใส่|ความ|เร็ว|และ|เวลา|แล้ว|กด|ปุ่ม|เริ่ม");
    const QString marked = QString(words).replace(u'|', QChar(0x200B));
    const Language thai(QStringLiteral("th"));
    lab::FontSpec labelFont;
    labelFont.points = 12;
    const QStringList cuts = breaksInsideWords(marked, labelFont.toFont(lab::Zoom()), width);
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join(u'\n')));
}

void ScriptsTest::thaiInstructionTextsBreakBetweenWords_data() {
    QTest::addColumn<WindowId>("window");
    for (WindowId id : kInstructionWindows)
        QTest::addRow("window %d", int(id)) << id;
}

// Each Thai instruction text as its label wraps it, at its width and in its font.
void ScriptsTest::thaiInstructionTextsBreakBetweenWords() {
    QFETCH(WindowId, window);
    const Language thai(QStringLiteral("th"));
    QCOMPARE(thai.installed, QStringLiteral("th"));
    testsupport::WholeProgram f;
    f.frame.open(window);
    int wrapped = 0;
    for (QLabel* label : f.frame.form(window)->findChildren<QLabel*>()) {
        if (!label->wordWrap() || !label->isVisibleTo(f.frame.form(window)))
            continue;
        ++wrapped;
        const QStringList cuts =
            breaksInsideWords(label->text(), label->font(), label->contentsRect().width());
        QVERIFY2(
            cuts.isEmpty(),
            qPrintable(
                QStringLiteral("%1 breaks inside a word:\n%2").arg(label->objectName(), cuts.join(u'\n'))));
    }
    QVERIFY(wrapped > 0);
}

QTEST_MAIN(ScriptsTest)
#include "tst_scripts.moc"
