#include "Twips.h"

#include <QStringList>

namespace lab {

QFont FontSpec::toFont() const {
    QFont font(face == Face::Serif ? QStringLiteral("Times New Roman") : QStringLiteral("MS Sans Serif"));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList()
                                                                    << QStringLiteral("Liberation Sans")
                                                                    << QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), QStringList()
                                                                      << QStringLiteral("Liberation Serif")
                                                                      << QStringLiteral("DejaVu Serif"));
}

} // namespace lab
