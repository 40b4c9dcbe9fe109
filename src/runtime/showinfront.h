// Showing a top-level window that may already be open somewhere behind others.
#pragma once

class QWidget;

namespace rt {

// Shows the window and brings it forward with the focus. Raising alone does nothing where a
// window may not restack itself (Wayland); asking for activation lets the window manager or
// compositor bring it to the front, or mark it as asking for attention where it will not.
void ShowInFront(QWidget *window);

} // namespace rt
