#include "frmhelp.h"

#include "MDIForm1.h"
#include "MakerTexts.h"

#include <FormBuilder.h>

#include <QLabel>

namespace shell {

namespace {

const QColor kWhite(255, 255, 255);
constexpr lab::FontSpec kWindowFont{12, true};
constexpr lab::FontSpec kContactFont{12, true, true};

} // namespace

frmhelp::frmhelp(MDIForm1& frame, platform::WebBrowser& browser)
    : ChildForm(frame, WindowId::frmhelp), browser_(browser) {
    setWindowTitle(tr("Help 1 -- General Information"));
    lab::FormBuilder form(this, frame.zoom(), staticMetaObject.className());
    form.setRootFont(kWindowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWhite);
    setPalette(pal);
    setAutoFillBackground(true);

    const QColor text = palette().color(QPalette::ButtonText);
    using lab::Kind;
    // The labels above the link, the link itself, then the labels below it: where two boxes overlap,
    // the later row lies on top.
    const lab::Control above[] = {
        {Kind::Label, "Label1", QString(), 720, 360, 7455, 255, kWindowFont, kWhite, text},
        {Kind::Label, "Label2",
         QT_TRANSLATE_NOOP("shell::frmhelp", "2. Select either the Demonstration or the Practice session."),
         720, 960, 7935, 615, kWindowFont, kWhite, text},
        {Kind::Label, "Label3", QT_TRANSLATE_NOOP("shell::frmhelp", "3. Other software is available at:  "),
         720, 1800, 4215, 375, kWindowFont, kWhite, text},
    };
    const lab::Control below[] = {
        {Kind::Label, "Label4",
         QT_TRANSLATE_NOOP("shell::frmhelp", "4. This program was designed by Pellmore"), 720, 2280, 8055,
         375, kWindowFont, kWhite, text},
        {Kind::Label, "Label5", QT_TRANSLATE_NOOP("shell::frmhelp", "5. Direct all questions to:"), 720, 2880,
         5415, 255, kWindowFont, kWhite, text},
        {Kind::Label, "Label6", maker::name(), 2040, 3480, 4215, 255, kContactFont, kWhite, text},
        {Kind::Label, "Label7", maker::street(), 2040, 3840, 3015, 495, kContactFont, kWhite, text},
        {Kind::Label, "Label8", maker::town(), 2040, 4200, 1575, 375, kContactFont, kWhite, text},
        {Kind::Label, "Label9", maker::phone(), 2040, 4560, 1935, 375, kContactFont, kWhite, text},
    };
    form.build(above);
    // Just right of item 3's box, so that the address reads as the end of that sentence; it takes its
    // size from its caption when the window opens.
    lblLink = new LinkLabel(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    form.place(lblLink, 5040, 1800);
    QPalette linkPalette = lblLink->palette();
    linkPalette.setColor(QPalette::Window, kWhite);
    linkPalette.setColor(QPalette::WindowText, text);
    lblLink->setPalette(linkPalette);
    lblLink->setAutoFillBackground(true);
    form.build(below);

    Label1 = form.get<QLabel>("Label1");
    Label2 = form.get<QLabel>("Label2");
    Label3 = form.get<QLabel>("Label3");
    Label4 = form.get<QLabel>("Label4");
    Label5 = form.get<QLabel>("Label5");
    Label6 = form.get<QLabel>("Label6");
    Label7 = form.get<QLabel>("Label7");
    Label8 = form.get<QLabel>("Label8");
    Label9 = form.get<QLabel>("Label9");
    // Only the link reacts to the mouse.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9})
        label->setTextInteractionFlags(Qt::NoTextInteraction);

    mnuExit = menuEntry("mnuExit", tr("Exit"));
    connect(mnuExit, &QAction::triggered, this, [this] { this->frame().close(WindowId::frmhelp); });
    connect(lblLink, &LinkLabel::Click, this, &frmhelp::lblLink_Click);
}

void frmhelp::Form_Load() { lblLink->setUpLink(maker::catalogueAddress()); }

// The address is read from the caption at the moment of the click: what is shown is what opens.
void frmhelp::lblLink_Click() { OpenLink(browser_, lblLink->text()); }

} // namespace shell
