#pragma once

// Tells the toolkit's accessibility layer what the program's own controls
// are: the display with the time it shows readable on demand, and the links
// as links. Each such control calls it when it is made, before any screen
// reader can ask for it.
void installControlAccessibility();
