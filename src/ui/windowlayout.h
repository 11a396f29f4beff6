#pragma once

namespace Toolkit {
class Form;
class Image;
class Label;
class ListBox;
class Timer;
} // namespace Toolkit

namespace Ui {

// The controls of the main window, by the names the code uses for them.
struct WindowControls
{
    Toolkit::Timer *startupTimer;
    Toolkit::Timer *refreshTimer;
    Toolkit::ListBox *matchList;
    Toolkit::Image *publisherLogo;
    Toolkit::Label *creditLine;
    Toolkit::Label *progressLine;
    Toolkit::Label *detailsCaption;
    Toolkit::Label *matchCount;
    Toolkit::Label *rightEdge;
    Toolkit::Label *leftEdge;
    Toolkit::Label *bottomEdge;
    Toolkit::Label *topBar;
    Toolkit::Label *tagline;
    Toolkit::Image *titleIcon;
    Toolkit::Label *listHeading;
    Toolkit::Label *closeSpot;
    Toolkit::Label *titleStrip;
    Toolkit::Label *scoreDetails;
};

inline constexpr int formWidth = 548;
inline constexpr int formHeight = 193;

// Builds the window's look and its eighteen controls, topmost first, with their starting
// values. The form owns every control.
WindowControls buildWindowLayout(Toolkit::Form &form);

} // namespace Ui
