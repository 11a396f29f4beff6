#pragma once

class QApplication;

namespace App {

// Names the program to the desktop and sets the look that the window was drawn for.
void configure(QApplication &application);

} // namespace App
