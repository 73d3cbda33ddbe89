#pragma once

#include <QApplication>

#include <memory>

// Creates the toolkit's application, which opens the desktop session. Where
// it cannot (no display named, none that answers), the toolkit would abort
// with advice to reinstall the program: instead the program says in one line
// on standard error that it needs a desktop session, with the toolkit's
// reason, and ends with status 1. What the toolkit says on the way is held
// back until the application exists, and then told as usual.
std::unique_ptr<QApplication> openDesktopSession(int &argc, char **argv);
