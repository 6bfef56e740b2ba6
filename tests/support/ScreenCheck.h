#pragma once
#include "tests/support/Picture.h"

#include <string>
#include <vector>

class SpriteNumber;

// What a player would find wrong on the screen as it stands: buttons of one panel on top of each other or past
// the frame's edge; and what a number widget reads as, taken from the drawn picture.
class ScreenCheck {
public:
    // One line per fault ("Shop(Clone): BtnBuy overlaps BtnBack"); empty when every visible button stands clear
    // inside the frame. Parts hidden by a mask (a scroll view's pages) count only as far as they show, and a
    // button over the whole screen (a tap anywhere) is left out.
    static std::vector<std::string> ButtonFaults();
    // The digits the widget shows, left to right, each read from its cell of the picture by the digit picture of
    // its style it matches best.
    static std::string ReadDigits(const Picture& shot, const SpriteNumber& number);
};
