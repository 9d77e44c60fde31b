/*
 * Builds a light cyan window of four labels and a logo box from a table of rows, which the form
 * builder turns into widgets at the frame's zoom. The constructor then fetches each widget by its
 * row's name, so the names in the table and in the lookups must agree. A change of zoom comes in
 * through applyZoom, which renews the logo as well.
 */
#include "frmWelcome.h"

#include "MDIForm1.h"
#include "MakerTexts.h"

#include <FormBuilder.h>

#include <QLabel>

namespace shell {

namespace {

const QColor kLightCyan(192, 255, 255);
constexpr lab::FontSpec serif(double points) { return {points, true, true, false, lab::Face::Serif}; }

} // namespace

frmWelcome::frmWelcome(MDIForm1& frame) : ChildForm(frame, WindowId::frmWelcome) {
    setWindowTitle(tr("Welcome"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightCyan);
    setPalette(pal);
    // Qt paints a child widget's Window colour only when this is set.
    setAutoFillBackground(true);

    const QColor windowText = palette().color(QPalette::WindowText);
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QColor buttonFace = palette().color(QPalette::Button);
    using lab::Kind;
    // Each row gives left, top, width and height: Label5's middle lies at 3960 + 6975 / 2 =
    // 7447.5, the same as Picture1's at 5640 + 3615 / 2.
    const lab::Control rows[] = {
        {Kind::Label, "Label3", QStringLiteral("Arcwise"), 3000, 600, 9255, 1215, serif(48), kLightCyan,
         windowText},
        {Kind::Picture, "Picture1", {}, 5640, 2400, 3615, 3015, {}, buttonFace},
        {Kind::Label,
         "Label5",
         {},
         3960,
         5880,
         6975,
         495,
         serif(22.5),
         kLightCyan,
         windowText,
         nullptr,
         Qt::AlignHCenter | Qt::AlignTop},
        {Kind::Label, "Label4", maker::copyrightNotice(), 5160, 7800, 4695, 495, serif(14.25), kLightCyan,
         windowText},
        {Kind::Label, "Label1", QStringLiteral("Pellmore Software"), 5640, 8640, 4215, 495, serif(14.25),
         kLightCyan, buttonText},
    };
    lab::FormBuilder form(this, frame.zoom(), staticMetaObject.className());
    form.build(rows);
    Label3 = form.get<QLabel>("Label3");
    Picture1 = form.get<QLabel>("Picture1");
    Label5 = form.get<QLabel>("Label5");
    Label4 = form.get<QLabel>("Label4");
    Label1 = form.get<QLabel>("Label1");

    // The logo is drawn unscaled from the box's top-left corner and cut off at its edges, inside a
    // thin sunken border.
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(1);
    Picture1->setPixmap(lab::designPicture(QStringLiteral(":/arcwise/logo.png"), frame.zoom()));
}

void frmWelcome::applyZoom() {
    // The logo is made again from its resource, not from the pixmap on show, so repeated zooming
    // adds up no losses.
    ChildForm::applyZoom();
    Picture1->setPixmap(lab::designPicture(QStringLiteral(":/arcwise/logo.png"), frame().zoom()));
}

} // namespace shell
