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
struct Form1Controls
{
    Toolkit::Timer *Timer2;
    Toolkit::Timer *Timer1;
    Toolkit::ListBox *lstGames;
    Toolkit::Image *Image2;
    Toolkit::Label *Label9;
    Toolkit::Label *lblBr;
    Toolkit::Label *Label10;
    Toolkit::Label *lblTotGame;
    Toolkit::Label *Label8;
    Toolkit::Label *Label7;
    Toolkit::Label *Label6;
    Toolkit::Label *Label5;
    Toolkit::Label *Label4;
    Toolkit::Image *Image1;
    Toolkit::Label *Label3;
    Toolkit::Label *Label2;
    Toolkit::Label *Label1;
    Toolkit::Label *lblStatus;
};

inline constexpr int formWidth = 548;
inline constexpr int formHeight = 193;

// Builds the window's look and its eighteen controls, topmost first, with their starting
// values. The form owns every control.
Form1Controls setupForm1(Toolkit::Form &form);

} // namespace Ui
