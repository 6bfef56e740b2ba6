#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// What the gift-pack panels share: showing their parts, the charge record of a bought pack, the redraw of the
// shop's gift tab and the way back into a win sequence that an offer interrupted.
class GiftPackCommon {
public:
    static void Show(const eng::Ref<eng::GameObject>& go, bool show);
    static void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool show);
    // Sets the text of a Text on the object; nothing without one.
    static void SetText(const eng::Ref<eng::GameObject>& go, const std::string& text);
    // Writes a price in yuan on the object's SpriteNumber (cut to whole yuan) or, without one, on its Text.
    static void SetPrice(const eng::Ref<eng::GameObject>& go, float yuan);
    // a + b held inside int.
    static int AddClamped(int a, int b);
    // One charge record of a bought pay point, level 1.
    static void Charge(int sdkId);
    static void RedrawShopGiftTab();
    // The chapter-end story of the selected chapter, else the level-clear screen.
    static void ContinueWin();
};
