/*
 * Small stateless helpers for the gift panels. Those that draw skip empty references, so a panel
 * may leave parts unset, and those that use a manager check for it first.
 */
#include "game/shop/GiftPackCommon.h"

#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelStoryDialog.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PaymentData.h"
#include "game/ui/SpriteNumber.h"

#include <climits>

using namespace eng;

void GiftPackCommon::Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

void GiftPackCommon::ShowAll(const std::vector<Ref<GameObject>>& list, bool show) {
    for (const Ref<GameObject>& go : list)
        Show(go, show);
}

void GiftPackCommon::SetText(const Ref<GameObject>& go, const std::string& text) {
    if (GameObject* g = go.get())
        if (Text* t = g->GetComponent<Text>()) t->text = text;
}

void GiftPackCommon::SetPrice(const Ref<GameObject>& go, float yuan) {
    GameObject* g = go.get();
    if (!g) return;
    if (SpriteNumber* n = g->GetComponent<SpriteNumber>())
        n->setNumber(yuan);
    else if (Text* t = g->GetComponent<Text>())
        t->text = PaymentData::PriceText(yuan);
}

// Adds in long long so that the sum cannot overflow before it is compared: 2147483647 + 1 gives
// 2147483648 there and is returned as 2147483647.
int GiftPackCommon::AddClamped(int a, int b) {
    const long long v = static_cast<long long>(a) + b;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

void GiftPackCommon::Charge(int sdkId) {
    if (Logment::self) Logment::self->setCharge(ChargeLog(sdkId, 1));
}

void GiftPackCommon::RedrawShopGiftTab() {
    // A closed shop has no tab to redraw, so nothing is done.
    if (PanelGameShop::bePanelActive()) PanelGameShop::self->ShowGiftScrollView();
}

// The level-clear screen opens only when the story panel's OpenPanel returns false. Without save
// data the chapter asked for is 0.
void GiftPackCommon::ContinueWin() {
    const int chapter = Data::self ? Data::self->selectChapterI : 0;
    if (!PanelStoryDialog::OpenPanel(chapter, DialogPath::Path_ChapterEnd)) PanelGameSuccess::OpenPanel();
}
