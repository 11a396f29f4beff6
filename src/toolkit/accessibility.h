#pragma once

namespace Toolkit {

// Lets assistive technology press the controls that act on a click (the close hot-spot, the
// logo), as it presses any button: keyboard and screen-reader users have no pointer to
// click them with. Install once, before the first window shows.
void installAccessibility();

} // namespace Toolkit
