/*
 * Shows a reward picture and count for a moment, then hides itself. OpenPanel activates the
 * object, OnEnable starts the timed routine, and the caller fills in the reward through self
 * afterwards. That order matters, because self may be null until OpenPanel has looked the panel
 * up.
 */
#include "game/shop/PanelLotteryGet.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/ui/UiMgr.h"

using namespace eng;

PanelLotteryGet* PanelLotteryGet::self = nullptr;

void PanelLotteryGet::Register(TypeBuilder<PanelLotteryGet>& t) {
    t.field("rewardItemIMG", &PanelLotteryGet::rewardItemIMG)
        .field("rewardNumTX", &PanelLotteryGet::rewardNumTX)
        .field("rewardGetAni", &PanelLotteryGet::rewardGetAni)
        .field("rewardGetAniDelay", &PanelLotteryGet::rewardGetAniDelay);
}

void PanelLotteryGet::Awake() {
    self = this;
}

void PanelLotteryGet::OnDestroy() {
    if (self == this) self = nullptr;
}

PanelLotteryGet::~PanelLotteryGet() {
    if (self == this) self = nullptr;
}

void PanelLotteryGet::OpenPanel() {
    // An object that was never active has not run Awake, so self is filled here from the UI
    // manager's lookup by name. If that fails, nothing opens and callers find self null.
    if (!self && UiMgr::self)
        if (Transform* t = UiMgr::self->GetPanel(panelName)) self = t->gameObject().GetComponent<PanelLotteryGet>();
    if (self) self->gameObject().SetActive(true);
}

bool PanelLotteryGet::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}

void PanelLotteryGet::SetRewardItem(Constant::T_IitemType rewardI, int rewardN) {
    if (Image* im = rewardItemIMG.get())
        if (Constant::self) UiMgr::SetSpriteCustom(im, AssetRef<Sprite>(Constant::self->GetItemIcon(rewardI)));
    if (Text* text = rewardNumTX.get()) text->text = "X" + std::to_string(rewardN);
}

void PanelLotteryGet::OnEnable() {
    // Hidden first, so that a second showing also starts without the effect and reveals it after
    // the delay.
    if (GameObject* ani = rewardGetAni.get()) ani->SetActive(false);
    StartRoutine(ShowThenHide());
}

Routine PanelLotteryGet::ShowThenHide() {
    Data* data = Data::self;
    if (!data) co_return;
    // Both waits run out while the game is paused.
    co_await data->GameDelayTime(rewardGetAniDelay);
    if (GameObject* ani = rewardGetAni.get()) ani->SetActive(true);
    // Waits for what is left of the total: with a delay of 0.2 s this is 1.8 s, so the pop-up
    // lasts 2 s.
    co_await data->GameDelayTime(kShowSeconds - rewardGetAniDelay);
    gameObject().SetActive(false);
}
