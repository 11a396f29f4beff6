#pragma once

#include <QIcon>
#include <QImage>

#include <array>

namespace Ui {

// What the panel icon tells at a glance.
enum class PanelState
{
    Normal,
    FeedFailing, // greyed, with a red cross
    ScoreChanged, // a blue dot: the chosen match's score changed since the user last looked
};

// The pixel sizes the panel icon is drawn at: the panels' usual 16 to 64, and twice 16, 22,
// 24 and 48 for panels on screens of twice the density.
inline constexpr std::array<int, 9> panelPixelSizes { 16, 22, 24, 32, 44, 48, 64, 96, 128 };

// The program's own panel icon, a ball at the stumps on a green tile, drawn afresh for each
// size so that no size is a blurred scaling of another: the stumps and bails stand on whole
// pixels.
QImage panelPicture(PanelState state, int pixels);

// Every size of one state's picture, for the panel to choose from (Qt picks the size in
// device pixels, so a dense screen gets the drawing made for its size).
QIcon panelIcon(PanelState state);

} // namespace Ui
