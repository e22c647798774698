// Makes the time texts of countdowns in the two forms they use: a font label and a label in
// the digit picture. Both come back autoreleased; a caller holds one by adding it to a parent.
#pragma once

class WKStringLabel;
class WKTextureLabel;

class WKLabelFactory {
public:
    // Text " " in "Helvetica-Bold" 22, left aligned, anchored and placed at (0, 0).
    static WKStringLabel* createStringLabel();
    // "0" in the 24 x 30 digit picture from the character "0", anchored and placed at (0, 0);
    // null when the picture does not load.
    static WKTextureLabel* createTextureLabel();
};
