#pragma once

#include <QString>

namespace App {

// The user's configuration folder: $XDG_CONFIG_HOME, or ~/.config when that is unset, empty
// or relative. The XDG rules have a relative value ignored, so that the place of the
// settings and the autostart entry never depends on the folder a program started in; Qt
// 6.4 hands such a value over as it is.
QString configHome();

} // namespace App
