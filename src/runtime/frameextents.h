// Frame extents: how much the window manager's frame adds around a top-level window, learned
// before the window is first shown, so that the whole frame can be centred without a jump.
#pragma once

#include <QMargins>

#include <chrono>

class QWidget;

namespace rt {

// On X11, asks the window manager for the frame it will put around `window` before the window
// is mapped (it creates the native window). Gives the manager's answer where it comes within
// `wait` (else its last answer for another window), and zero margins where no manager answers
// such a request or the frame cannot be learned beforehand (Wayland, the test platform).
// The margins are the manager's, in device pixels.
QMargins RequestFrameExtents(QWidget *window, std::chrono::milliseconds wait);

} // namespace rt
