#pragma once

#include <QIcon>

namespace corvid {

// The program's icon (resource 128), for the main window. Its picture is read from the resource
// only when a picture of the icon is first asked for (by the window manager when the window is
// mapped, by a painter), not while the window is being built: no first paint of the window needs
// it. The icon is never null; every picture, size and paint is that of the icon file itself.
QIcon programIcon();

} // namespace corvid
