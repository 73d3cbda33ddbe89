#pragma once

class QComboBox;

// Gives every row of a drop-down list's open list the same height, in
// pixels, keeping the style's look of the rows.
void setComboRowHeight(QComboBox &combo, int pixels);
