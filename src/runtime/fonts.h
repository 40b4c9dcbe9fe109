// The windows' default font and the application's fonts.
#pragma once

#include <QFont>

namespace rt {

// The font of every window's client area, and so of the controls that set none: Arial at 10
// pixels, small enough that the short labels the layout was drawn for ("Message Time:") fit their
// width. It is whole: a control takes all of it, whatever a theme gives the control's class.
QFont DefaultFont();

// Makes the windows' default font the application's general font, for the process entry to call
// before any window loads: a text box lays out its text in the general font before it takes its
// window's, so otherwise start-up loads a face no window shows. What belongs to the desktop (the
// menu bar, menus such as a text box's context menu, the message box) keeps what the desktop gives
// it: its theme's own font for it, else its general font.
void UseDefaultFontForApplication();

} // namespace rt
