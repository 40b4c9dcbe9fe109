/*
 * Shows the window if it is hidden, then raises it and asks for focus.
 */
#include "showinfront.h"

#include <QWidget>

namespace rt {

void ShowInFront(QWidget *window)
{
    // Raising and activation follow even when the window was already open.
    if (window->isHidden())
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace rt
