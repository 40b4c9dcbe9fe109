#include "fonts.h"

#include <QApplication>

#include <utility>

namespace rt {

QFont DefaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    // Every property counts as set, the unset ones at their plain values (normal weight, upright,
    // no extra spacing): children inherit all of them, so a theme's font for their class cannot
    // lend them its weight, slant or spacing.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void UseDefaultFontForApplication()
{
    // The desktop's theme may have filled Qt's table of per-class fonts with fonts of its own for
    // the menu bar, menus and message boxes. QApplication::setFont would clear that table; the
    // general font alone is set here, and the three classes are given what they had, which keeps a
    // theme's font where it gave one and the desktop's general font where it did not.
    std::pair<const char *, QFont> desktopFonts[] = {{"QMenuBar", {}}, {"QMenu", {}}, {"QMessageBox", {}}};
    for (auto &[className, font] : desktopFonts)
        font = QApplication::font(className);
    QGuiApplication::setFont(DefaultFont());
    for (const auto &[className, font] : desktopFonts)
        QApplication::setFont(font, className);
}

} // namespace rt
