#include "Fonts.h"

#include <Twips.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lab {

namespace {

const QString kSansDesign = QStringLiteral("MS Sans Serif");
const QString kSerifDesign = QStringLiteral("Times New Roman");
const QStringList kSansFaces = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList kSerifFaces = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};

// The faces of the scripts the design's faces do not write, each the one whose lines fit the
// design's boxes best. Each comes from Debian's fonts on Linux (fonts-noto-core, fonts-noto-ui-core,
// fonts-wqy-microhei); the Windows program brings the files named here in its fonts/scripts folder,
// and finds Korean and Chinese in Windows' own faces, named after the Debian ones.
// - Devanagari, Bengali and Tamil in Noto Sans, not in its UI cut: the UI cut's taller ascent makes
//   a line a pixel higher, and Field 2's information and equations overflow their boxes.
// - Thai in Noto's UI cut.
// - Urdu and Persian in Noto Naskh Arabic UI (15 pixels a line for an 11-pixel font). Urdu not in
//   Nastaliq: its letters climb over each other and need more than twice a Latin line (28 pixels,
//   against 13), and eight of the eleven windows overflow. Persian not in Noto Sans Arabic UI,
//   whose taller lines overflow both exercises windows, nor in DejaVu Sans, which lacks letters
//   that another face would then fill in.
// - Korean and Chinese in WenQuanYi, not in Noto Sans CJK, whose lines are a fifth taller and
//   overflow the two-line boxes, nor in NanumGothic, whose Hangul reaches under the line below in
//   Field 2's equations.
// - Hebrew needs none: Liberation Sans and Serif write it.
struct ScriptFace {
    const char* language;
    QStringList families;
    QStringList files;
};
const ScriptFace kScriptFaces[] = {
    {"hi",
     {QStringLiteral("Noto Sans Devanagari")},
     {QStringLiteral("NotoSansDevanagari-Regular.ttf"), QStringLiteral("NotoSansDevanagari-Bold.ttf")}},
    {"bn",
     {QStringLiteral("Noto Sans Bengali")},
     {QStringLiteral("NotoSansBengali-Regular.ttf"), QStringLiteral("NotoSansBengali-Bold.ttf")}},
    {"ta",
     {QStringLiteral("Noto Sans Tamil")},
     {QStringLiteral("NotoSansTamil-Regular.ttf"), QStringLiteral("NotoSansTamil-Bold.ttf")}},
    {"th",
     {QStringLiteral("Noto Sans Thai UI")},
     {QStringLiteral("NotoSansThaiUI-Regular.ttf"), QStringLiteral("NotoSansThaiUI-Bold.ttf")}},
    {"ur",
     {QStringLiteral("Noto Naskh Arabic UI")},
     {QStringLiteral("NotoNaskhArabicUI-Regular.ttf"), QStringLiteral("NotoNaskhArabicUI-Bold.ttf")}},
    {"fa",
     {QStringLiteral("Noto Naskh Arabic UI")},
     {QStringLiteral("NotoNaskhArabicUI-Regular.ttf"), QStringLiteral("NotoNaskhArabicUI-Bold.ttf")}},
    {"ko", {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Malgun Gothic")}, {}},
    {"zh_TW", {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Microsoft JhengHei")}, {}},
    // Simplified Chinese and Japanese keep the face their captions were fitted in, wherever
    // fonts-noto-cjk stands beside it (fontconfig prefers it under a Chinese or Japanese locale).
    {"zh_CN", {QStringLiteral("WenQuanYi Micro Hei")}, {}},
    {"ja", {QStringLiteral("WenQuanYi Micro Hei")}, {}},
};

const ScriptFace* scriptFaceOf(const QString& language) {
    for (const ScriptFace& face : kScriptFaces)
        if (QLatin1String(face.language) == language)
            return &face;
    return nullptr;
}

// The script faces the fonts are made with now, and the program's font before they were added to it.
QStringList currentScriptFaces;
std::optional<QFont> fontBeforeScriptFaces;

} // namespace

QFont FontSpec::toFont(const Zoom& zoom) const {
    const bool serif = face == Face::Serif;
    QFont font(serif ? kSerifDesign : kSansDesign);
    // The design's face comes first, so that digits and Latin letters keep its widths and the
    // font's height stays the design's; the script's letters come from the faces behind it. A
    // script face named right after the design's name would stand before the substitutes and
    // draw everything.
    if (!currentScriptFaces.isEmpty())
        font.setFamilies(QStringList{font.family(), (serif ? kSerifFaces : kSansFaces).front()} +
                         currentScriptFaces);
    // A font takes whole pixels while its box scales exactly. The size at 100 % is rounded, and a
    // zoomed size is rounded down from it, so that a caption that fills its box at 100 % stays
    // inside it at every zoom: at 90 % an 11-pixel font rounded to nearest would be 10 pixels,
    // wider than nine tenths of its box.
    const int designPixels = qRound(points * 96.0 / 72.0);
    font.setPixelSize(std::max(1, int(std::floor(designPixels * zoom.factor() + 1e-6))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
#ifdef Q_OS_WIN
    // Hinted only up and down, as fontconfig hints on Linux: the faces' own widths, so that a
    // caption takes the same room on Windows as on Linux and fits its box there too.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

QFont desktopFontAtZoom(const QWidget* widget, const Zoom& zoom) {
    if (zoom.percent() == 100)
        return QFont();
    QFont font = QApplication::font(widget);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * zoom.factor())));
    else
        font.setPointSizeF(font.pointSizeF() * zoom.factor());
    return font;
}

void installFontSubstitutions() {
    const QDir ownFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file :
         ownFonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.ttc")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(ownFonts.filePath(file));
    QFont::insertSubstitutions(kSansDesign, kSansFaces);
    QFont::insertSubstitutions(kSerifDesign, kSerifFaces);
}

QStringList scriptFaces(const QString& language) {
    const ScriptFace* face = scriptFaceOf(language);
    return face ? face->families : QStringList();
}

void useScriptFacesOf(const QString& language) {
    static QSet<QString> loaded;
    const ScriptFace* face = scriptFaceOf(language);
    if (face && !loaded.contains(language)) {
        loaded.insert(language);
        const QDir ownFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/scripts"));
        for (const QString& file : face->files)
            if (ownFonts.exists(file))
                QFontDatabase::addApplicationFont(ownFonts.filePath(file));
    }
    currentScriptFaces = face ? face->families : QStringList();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (fontBeforeScriptFaces) {
        QApplication::setFont(*fontBeforeScriptFaces);
        fontBeforeScriptFaces.reset();
    }
    if (face) {
        fontBeforeScriptFaces = QApplication::font();
        QFont font = *fontBeforeScriptFaces;
        font.setFamilies(font.families() + face->families);
        QApplication::setFont(font);
    }
}

} // namespace lab
