#pragma once

#include <Twips.h>

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// The design's fonts at the zoom, and the faces that write each language's script.
namespace lab {

enum class Face { SansSerif, Serif };

// A design font: its point size at 96 dots per inch, face and style.
struct FontSpec {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Face face = Face::SansSerif;

    // The font at the zoom.
    QFont toFont(const Zoom& zoom) const;
};

// The desktop's own font for `widget` (a menu bar, a menu), at the zoom; at 100 % the plain QFont()
// that leaves the widget with the desktop's font as it stands.
QFont desktopFontAtZoom(const QWidget* widget, const Zoom& zoom);

// The design's faces are served by metric-compatible fonts: "MS Sans Serif" by Liberation Sans and
// "Times New Roman" by Liberation Serif, with DejaVu behind them, where the system lacks them. Fonts
// in a "fonts" folder beside the program are added first: the Windows program brings Liberation
// along, since a system without the design's faces may have no such fonts of its own. Call once per
// process.
void installFontSubstitutions();

// The faces that write a language's script where the design's faces cannot, or write it poorly:
// "Noto Sans Devanagari" for Hindi, "WenQuanYi Micro Hei" (or Windows' own "Malgun Gothic") for
// Korean. Empty for a language the design's faces write ("en", "de", "he").
QStringList scriptFaces(const QString& language);

// Makes the design fonts, and the program's own font for menus and message boxes, draw the script
// of `language` (a translation's code, "en" for none) in its faces from now on. The faces' files in
// a "fonts/scripts" folder beside the program (the Windows program brings them along) are loaded
// here, the first time their language is used, so that no other language's start pays for them.
void useScriptFacesOf(const QString& language);

} // namespace lab
