// How the windows look on any desktop: under a dark colour scheme, at any scale factor, and with
// frames drawn with their border through the middle of the caption. CTest runs this at several
// scale factors (QT_SCALE_FACTOR); every test holds at each of them.

#include "TestSupport.h"
#include "WholeProgram.h"
#include "WindowTest.h"

#include <Field1Windows.h>
#include <Field2Windows.h>
#include <InstructionWindows.h>
#include <MDIForm1.h>
#include <ShellWindows.h>
#include <Style.h>
#include <Surface.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>

using shell::MDIForm1;
using shell::WindowId;

namespace {
struct Fixture;
using Scene = std::function<void(Fixture&)>;
} // namespace

Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(WindowId)

namespace {

// A scheme like the dark ones desktops ship: light text on dark grey.
QPalette darkPalette() {
    const QColor text(0xdd, 0xdd, 0xdd);
    const QColor window(0x22, 0x20, 0x20);
    QPalette dark(text, QColor(0x42, 0x42, 0x45), QColor(0x63, 0x63, 0x63), QColor(0x10, 0x10, 0x10),
                  QColor(0x30, 0x30, 0x30), text, Qt::white, QColor(0x2a, 0x2a, 0x2a), window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    return dark;
}

// Every window registered, in a frame big enough for both fields at any scale factor.
struct Fixture : testsupport::WholeProgram {
    template <class W> W* child(WindowId id, const char* name) const {
        auto* w = frame.form(id)->findChild<W*>(QLatin1String(name));
        Q_ASSERT_X(w, "Fixture::child", name);
        return w;
    }
};

void plotWithLabels(Fixture& f, WindowId field, const char* labelOption, const char* start) {
    f.frame.open(field);
    f.child<QRadioButton>(field, labelOption)->click();
    f.child<QAbstractButton>(field, start)->click();
}

// What a window shows after the scene has run in a new frame under the application palette.
QImage shown(const Scene& scene, WindowId id) {
    Fixture f;
    scene(f);
    QWidget* window = f.frame.form(id);
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ring of a dot along the row through its centre: the pixels, from the outer edge inward,
// that the pen covers more than half, and those it covers only in part.
struct Ring {
    int solid = 0;
    int outerEdge = 0;
};

Ring ringLeftOfCentre(const QImage& image, QPoint centre, QColor ink) {
    Ring ring;
    int x = 0;
    const auto coverage = [&](int at) {
        // White background: the share of ink is how far the red channel has come down.
        const QColor c = image.pixelColor(at, centre.y());
        return (255.0 - c.red()) / (255.0 - ink.red());
    };
    while (x < centre.x() && coverage(x) < 0.1)
        ++x;
    while (x < centre.x() && coverage(x) < 0.5) {
        ++ring.outerEdge;
        ++x;
    }
    while (x < centre.x() && coverage(x) >= 0.5) {
        ++ring.solid;
        ++x;
    }
    return ring;
}

// The rows of a frame grab that hold the border's grey stroke, at a column right of the caption.
int borderRow(const QImage& frame, int column) {
    for (int y = 0; y < frame.height(); ++y)
        if (frame.pixelColor(column, y) == QColor(128, 128, 128))
            return y;
    return -1;
}

} // namespace

class AppearanceTest : public testsupport::WindowTest {
    Q_OBJECT
private slots:
    void scaleFactorTookEffect();
    void dotRingIsDrawnAtDeviceResolution();
    void windowLooksTheSameUnderADarkScheme_data();
    void windowLooksTheSameUnderADarkScheme();
    void frameBorderRunsThroughTheCaption_data();
    void frameBorderRunsThroughTheCaption();
    void oneLineCaptionsStayOnOneLine_data();
    void oneLineCaptionsStayOnOneLine();
};

void AppearanceTest::scaleFactorTookEffect() {
    // Without this the other tests would pass at scale 1 under every CTest name.
    const double wanted = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    Fixture f;
    QCOMPARE(f.frame.devicePixelRatioF(), wanted);
}

void AppearanceTest::dotRingIsDrawnAtDeviceResolution() {
    const lab::Zoom zoom;
    lab::Surface surface(zoom);
    surface.resize(100, 100);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    // A pen of 4 pixels around a radius of 50 twips (3 1/3 pixels): a ring 4 pixels wide.
    surface.setDrawWidth(4);
    const QColor blue(0, 0, 255);
    surface.PlotDot(50 * lab::kTwipsPerPixel, 50 * lab::kTwipsPerPixel, 50, blue);
    const QImage image = testsupport::grab(&surface);
    const qreal dpr = surface.devicePixelRatioF();
    QCOMPARE(image.width(), qRound(100 * dpr));

    const Ring ring = ringLeftOfCentre(image, QPoint(qRound(50 * dpr), qRound(50 * dpr)), blue);
    // Drawn at device resolution the ring grows with the factor and keeps an edge at most one
    // pixel soft; an enlarged picture would show the edge as wide as the factor.
    QVERIFY2(qAbs(ring.solid - 4 * dpr) <= 1.0,
             qPrintable(QStringLiteral("ring %1 device pixels at factor %2").arg(ring.solid).arg(dpr)));
    QVERIFY2(ring.outerEdge <= 1, qPrintable(QStringLiteral("edge %1 pixels soft").arg(ring.outerEdge)));
}

void AppearanceTest::windowLooksTheSameUnderADarkScheme_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<WindowId>("window");
    const Scene nothing = [](Fixture&) {};
    QTest::newRow("welcome") << nothing << WindowId::frmWelcome;
    QTest::newRow("Field 1 after a plot labelled with the time")
        << Scene([](Fixture& f) { plotWithLabels(f, WindowId::frmField, "Option6", "cmdStart"); })
        << WindowId::frmField;
    QTest::newRow("Field 2 after a plot labelled with time and interval")
        << Scene([](Fixture& f) { plotWithLabels(f, WindowId::frmField2, "Option4", "Command1"); })
        << WindowId::frmField2;
    QTest::newRow("equations window")
        << Scene([](Fixture& f) { f.frame.open(WindowId::frmTheory1); }) << WindowId::frmTheory1;
    QTest::newRow("general information")
        << Scene([](Fixture& f) { f.frame.open(WindowId::frmhelp); }) << WindowId::frmhelp;
    QTest::newRow("About") << Scene([](Fixture& f) { f.frame.open(WindowId::frmAbout); })
                           << WindowId::frmAbout;
}

void AppearanceTest::windowLooksTheSameUnderADarkScheme() {
    QFETCH(Scene, scene);
    QFETCH(WindowId, window);
    const QPalette standard = QApplication::palette();
    const QImage underStandard = shown(scene, window);
    QApplication::setPalette(darkPalette());
    const QImage underDark = shown(scene, window);
    QApplication::setPalette(standard);
    QCOMPARE(underDark.size(), underStandard.size());
    QVERIFY(underDark == underStandard);
}

void AppearanceTest::frameBorderRunsThroughTheCaption_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("frame");
    const std::pair<WindowId, const char*> fields[] = {{WindowId::frmField, "Field 1"},
                                                       {WindowId::frmField2, "Field 2"}};
    for (const auto& [id, field] : fields) {
        Fixture f;
        f.frame.open(id);
        for (const QGroupBox* box : f.frame.form(id)->findChildren<QGroupBox*>())
            QTest::addRow("%s %s", field, qPrintable(box->objectName())) << id << box->objectName();
    }
}

void AppearanceTest::frameBorderRunsThroughTheCaption() {
    QFETCH(WindowId, window);
    QFETCH(QString, frame);
    Fixture f;
    f.frame.open(window);
    auto* box = f.frame.form(window)->findChild<QGroupBox*>(frame);
    QVERIFY(box);
    const qreal dpr = box->devicePixelRatioF();
    const QImage image = testsupport::grab(box);
    const QFontMetrics metrics(box->font());

    // Right of the caption the top edge is drawn at the middle of the caption's line; behind the
    // caption's text it is broken.
    const int captionEnd =
        lab::frameGeometry(metrics.height()).captionLeft + metrics.horizontalAdvance(box->title());
    const int top = borderRow(image, qRound((captionEnd + box->width()) / 2.0 * dpr));
    QVERIFY2(top >= 0, "no border line right of the caption");
    const double lineMiddle = (top + dpr) / dpr; // the grey stroke and the white one below it
    QVERIFY2(
        qAbs(lineMiddle - metrics.height() / 2.0) <= 1.0,
        qPrintable(QStringLiteral("border at %1, caption %2 high").arg(lineMiddle).arg(metrics.height())));
    QVERIFY(borderRow(image, qRound((captionEnd - 2) * dpr)) != top);

    // Nothing the frame holds lies on a drawn line: the top edge passes above every option and
    // label, and where a child reaches over the sides or the bottom it hides the line.
    for (const QWidget* child : box->findChildren<QWidget*>()) {
        const QRect r = child->geometry();
        QVERIFY2(r.top() * dpr > top + 2 * dpr, qPrintable(child->objectName() + " crosses the top edge"));
        const QRect device = QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect() & image.rect();
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                if (image.pixelColor(x, y) == QColor(128, 128, 128))
                    QFAIL(qPrintable(QStringLiteral("frame line shows inside %1 at %2, %3")
                                         .arg(child->objectName())
                                         .arg(x)
                                         .arg(y)));
    }
}

void AppearanceTest::oneLineCaptionsStayOnOneLine_data() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("welcome") << WindowId::frmWelcome;
    QTest::newRow("general information") << WindowId::frmhelp;
    QTest::newRow("About") << WindowId::frmAbout;
    QTest::newRow("Field 1") << WindowId::frmField;
    QTest::newRow("Field 2") << WindowId::frmField2;
    QTest::newRow("Field 1 information") << WindowId::frmHelp2;
    QTest::newRow("Field 1 equations") << WindowId::frmTheory1;
    QTest::newRow("Field 1 exercises") << WindowId::frmHelp4;
    QTest::newRow("Field 2 information") << WindowId::frmHelp5;
    QTest::newRow("Field 2 equations") << WindowId::frmthe2;
    QTest::newRow("Field 2 exercises") << WindowId::frmHelp6;
}

void AppearanceTest::oneLineCaptionsStayOnOneLine() {
    QFETCH(WindowId, window);
    Fixture f;
    f.frame.open(window);
    QWidget* form = f.frame.form(window);
    QVERIFY(form);
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        if (label->text().isEmpty() || label->height() >= 2 * metrics.height())
            continue;
        // One line, whole: the caption fits the width the label has on screen.
        const int needed = metrics.horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                .arg(label->objectName(), label->text())
                                .arg(needed)
                                .arg(label->contentsRect().width())));
    }
    // Surface labels, painted by the field itself, keep one-line captions on their line and may
    // reach past their box by its width on either side.
    for (const lab::Surface* surface : form->findChildren<lab::Surface*>()) {
        for (const lab::SurfaceLabel& label : surface->labels()) {
            const QFontMetrics metrics(label.font);
            const QRect box = lab::Zoom().toPixels(label.twips.x(), label.twips.y(), label.twips.width(),
                                                   label.twips.height());
            if (box.height() >= 2 * metrics.height())
                continue;
            const QRect drawn =
                metrics.boundingRect(box, int(label.alignment) | Qt::TextDontClip, label.caption);
            QVERIFY2(box.adjusted(-box.width(), 0, box.width(), 0).contains(drawn),
                     qPrintable(label.name + " is cut off"));
        }
    }
}

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
