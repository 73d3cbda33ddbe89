#pragma once

#include <QIcon>

// The program icon (32 x 32, 32 bits per pixel), drawn by our build.
QIcon programIcon();
