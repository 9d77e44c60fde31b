#include "frmAbout.h"

#include "MDIForm1.h"
#include "MakerTexts.h"
#include "SysInfo.h"

#include <FormBuilder.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace shell {

namespace {

const QColor kBlack(0, 0, 0);
constexpr lab::FontSpec kDefaultFont{8.25};

// The distribution notice of the default build settings, offered to the translators. A notice set
// otherwise when building has no translation and is shown as it was set.
[[maybe_unused]] const char* const kDefaultDistributionNotice =
    QT_TRANSLATE_NOOP("shell::frmAbout", "This program may be copied freely for teaching, but not sold.");

// The separator: a white line two pixels wide with a grey one-pixel line over its upper half, which
// together read as a groove. Ends in twips; the grey one lies on top.
struct LineRow {
    const char* name;
    QPoint from, to;
    QColor color;
    int width; // pixels
};
const LineRow kLines[] = {
    {"Line1(0)", {240, 2760}, {5657, 2760}, QColor(255, 255, 255), 2},
    {"Line1(1)", {225, 2760}, {5657, 2760}, QColor(128, 128, 128), 1},
};

} // namespace

frmAbout::frmAbout(MDIForm1& frame, lab::Program& program, platform::Platform& platform)
    : ChildForm(frame, WindowId::frmAbout), program_(program), platform_(platform) {
    lab::FormBuilder form(this, frame.zoom(), staticMetaObject.className());
    form.setRootFont(kDefaultFont);
    const QColor buttonFace = palette().color(QPalette::Button);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, buttonFace);
    setPalette(pal);
    setAutoFillBackground(true);

    const QColor labelText = palette().color(QPalette::ButtonText);
    using lab::Kind;
    // The texts are written by Load; the rows hold the design. The buttons come last and in this
    // order, which is their order for the keyboard.
    const lab::Control labels[] = {
        {Kind::Picture, "picIcon", {}, 120, 240, 1305, 1125, kDefaultFont, QColor(192, 192, 192)},
        {Kind::Label, "lblTitle", {}, 1650, 240, 3135, 480, kDefaultFont, buttonFace, kBlack},
        {Kind::Label, "lblVersion", {}, 1650, 780, 4095, 225, kDefaultFont, buttonFace, labelText},
        {Kind::Label, "lblDescription", {}, 1650, 1125, 2895, 1050, kDefaultFont, buttonFace, kBlack},
    };
    const lab::Control rest[] = {
        {Kind::Label, "lblDisclaimer", {}, 255, 2880, 3870, 825, kDefaultFont, buttonFace, kBlack},
        {Kind::Button, "cmdOK", QT_TRANSLATE_NOOP("shell::frmAbout", "OK"), 4245, 2880, 1467, 345,
         kDefaultFont},
        {Kind::Button, "cmdSysInfo", QT_TRANSLATE_NOOP("shell::frmAbout", "&System Info..."), 4260, 3315,
         1452, 345, kDefaultFont},
    };
    form.build(labels);
    lblLink = new LinkLabel(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    form.place(lblLink, 1560, 2400);
    form.build(rest);

    picIcon = form.get<QLabel>("picIcon");
    lblTitle = form.get<QLabel>("lblTitle");
    lblVersion = form.get<QLabel>("lblVersion");
    lblDescription = form.get<QLabel>("lblDescription");
    lblDisclaimer = form.get<QLabel>("lblDisclaimer");
    cmdOK = form.get<QPushButton>("cmdOK");
    cmdSysInfo = form.get<QPushButton>("cmdSysInfo");
    for (QLabel* label : {picIcon, lblTitle, lblVersion, lblDescription, lblDisclaimer})
        label->setTextInteractionFlags(Qt::NoTextInteraction);

    // The box sizes itself to the small logo: the picture and a two-pixel sunken border.
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    showIcon();

    // OK is the default button, drawn as such, and has the focus when the window opens.
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    connect(lblLink, &LinkLabel::Click, this, &frmAbout::lblLink_Click);
}

void frmAbout::showIcon() {
    picIcon->setPixmap(lab::designPicture(QStringLiteral(":/arcwise/logo-small.png"), frame().zoom()));
    picIcon->resize(picIcon->pixmap().size() + QSize(2 * picIcon->frameWidth(), 2 * picIcon->frameWidth()));
}

void frmAbout::applyZoom() {
    ChildForm::applyZoom();
    showIcon();
}

void frmAbout::Form_Load() {
    frame().close(WindowId::frmWelcome);
    lblVersion->setText(program_.versionLine());
    lblTitle->setText(program_.AppTitle);
    //: %1 is the program's name.
    setWindowTitle(tr("About %1").arg(program_.AppTitle));
    const QString crlf = QStringLiteral("\r\n");
    lblDescription->setText(maker::copyrightNotice() + crlf + crlf + QStringLiteral("PELLMORE") + crlf +
                            maker::street() + crlf + maker::town());
    lblDisclaimer->setText(tr(maker::distributionNotice().toUtf8().constData()));
    lblLink->setUpLink(maker::homePage());
}

void frmAbout::cmdOK_Click() {
    frame().close(WindowId::frmAbout);
    frame().open(WindowId::frmWelcome);
}

void frmAbout::cmdSysInfo_Click() { StartSysInfo(platform_, program_.AppTitle); }

void frmAbout::lblLink_Click() { OpenLink(platform_, lblLink->text()); }

void frmAbout::paintEvent(QPaintEvent* event) {
    ChildForm::paintEvent(event);
    QPainter painter(this);
    for (const LineRow& line : kLines) {
        // Drawn inside its bounds: a line of width w covers w pixel rows from its own row down.
        const lab::Zoom& zoom = frame().zoom();
        const int x1 = zoom.toPixelsRounded(line.from.x());
        const int x2 = zoom.toPixelsRounded(line.to.x());
        const int y = zoom.toPixelsRounded(line.from.y());
        const int width = std::max(1, qRound(zoom.zoomedPixels(line.width)));
        painter.fillRect(QRect(QPoint(x1, y), QPoint(x2, y + width - 1)), line.color);
    }
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is the default and the cancel button; Enter presses "System Info..." while it has the focus.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == cmdSysInfo)
            cmdSysInfo->click();
        else
            cmdOK->click();
        break;
    case Qt::Key_Escape:
        cmdOK->click();
        break;
    default:
        ChildForm::keyPressEvent(event);
    }
}

} // namespace shell
