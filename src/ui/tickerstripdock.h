#pragma once

class QWidget;

namespace Ui {

// On X11, makes a strip's window a dock on every workspace that reserves the strip's edge of
// the screen (_NET_WM_STRUT_PARTIAL, and _NET_WM_STRUT for older managers), so that maximised
// windows stop short of it. The strip's geometry must be set; its native window is made if
// it is not yet. Elsewhere (Wayland, offscreen) there is no way to reserve an edge, and
// nothing is done.
void reserveScreenEdge(QWidget &strip, bool bottom);

} // namespace Ui
