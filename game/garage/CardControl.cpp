/*
 * Shows the held card counts, keeps one use flag per card and plays the tip for a card switched
 * on. SetUseCard is the entry: a held card goes straight to UseCard, otherwise a rewarded video is
 * requested, whose callback adds one card and then calls UseCard as well. Using a card here flips
 * its flag and mark but lowers no count. OnEnable clears the flags, so a choice lasts until the
 * picker is next enabled.
 */
#include "game/garage/CardControl.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/ADControl.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

using namespace eng;

namespace {

// A missing inventory or an unknown id counts as none held, which sends SetUseCard to the video
// path.
int Held(int id) {
    ItemManager* items = ItemManager::GetInstance;
    const Item* item = items ? items->GetItem(id) : nullptr;
    return item ? item->Count : 0;
}

} // namespace

void CardControl::Register(TypeBuilder<CardControl>& t) {
    t.field("cardItems", &CardControl::cardItems)
        .field("cardNums", &CardControl::cardNums)
        .field("cardUses", &CardControl::cardUses)
        .field("useCardTip", &CardControl::useCardTip)
        .field("useCardTipAni", &CardControl::useCardTipAni)
        .field("cardName", &CardControl::cardName)
        .field("cardDetials", &CardControl::cardDetials)
        .field("cardParticle", &CardControl::cardParticle)
        .field("moveDis", &CardControl::moveDis)
        .field("moveTm", &CardControl::moveTm);
}

void CardControl::Awake() {
    // Stored before any tween moves the spark, because every flight starts again from this point.
    if (Transform* p = cardParticle.get()) initParticlePos = p->localPosition();
}

void CardControl::OnEnable() {
    beUseCardCoin = beUseCardShield = beUseCardTime = false;
    ShowCardNums();
    for (const auto& mark : cardUses)
        if (GameObject* m = mark.get()) m->SetActive(false);
    if (GameObject* tip = useCardTip.get()) tip->SetActive(false);
    if (Transform* p = cardParticle.get()) p->gameObject().SetActive(false);
}

void CardControl::ShowCardNums() {
    for (size_t i = 0; i < cardNums.size() && i < cardItems.size(); ++i)
        if (Text* t = cardNums[i].get()) t->text = std::to_string(Held(cardItems[i]));
}

void CardControl::SetUseCard(int index) {
    if (index < 0 || index >= static_cast<int>(cardItems.size())) {
        Log::Error("CardControl: no card at ", index);
        return;
    }
    if (Held(cardItems[index]) >= 1) {
        UseCard(index);
        return;
    }
    ADControl* ad = ADControl::instance;
    // The card at index 2, for example, asks for video kind 15 + 2 = 17.
    const auto type = static_cast<WatchVideoType>(kFirstVideoType + index);
    if (!ad || !ad->HasAd(static_cast<WatchVideoSite>(kVideoSite)) || ad->CheckWatchVideoShowTimeOver(type)) return;
    ad->SetControlWatchVideo(type, static_cast<WatchVideoSite>(kVideoSite), false,
                             BindLive(this, &CardControl::OnVideoCard, index), false);
}

void CardControl::OnVideoCard(int index) {
    // The index was bound when the video was requested, so it is checked again against the list as
    // it is now.
    if (index < 0 || index >= static_cast<int>(cardItems.size())) return;
    const int id = cardItems[index];
    ItemManager* items = ItemManager::GetInstance;
    if (!items) {
        Log::Error("CardControl: no item inventory; the video's card is lost");
        return;
    }
    items->AddItem(id, 1);
    ShowCardNums();
    const Item* item = items->GetItem(id);
    if (UiMgr::self && UiMgr::self->panelShowTips)
        UiMgr::self->panelShowTips->ShowWordTips("视频观看成功，恭喜获得" + (item ? item->name : std::string()));
    UseCard(index);
}

// Checks no count itself; SetUseCard and OnVideoCard make sure that a card is held before they
// call it.
void CardControl::UseCard(int index) {
    if (index < 0 || index >= static_cast<int>(cardItems.size())) return;
    bool* flag = nullptr;
    // The flag is chosen by item id, not by picker index, so reordering cardItems keeps each
    // card's effect. Another id changes nothing.
    switch (cardItems[index]) {
    case 102:
        flag = &beUseCardCoin;
        break;
    case 103:
        flag = &beUseCardShield;
        break;
    case 104:
        flag = &beUseCardTime;
        break;
    default:
        return;
    }
    *flag = !*flag;
    if (index < static_cast<int>(cardUses.size()))
        if (GameObject* mark = cardUses[index].get()) mark->SetActive(*flag);
    // A second use of the same card switches it off again, and then no tip is shown.
    if (*flag) ShowUseCardTipAni(index, cardItems[index]);
}

void CardControl::ShowUseCardTipAni(int index, int itemEnum) {
    (void)index;
    if (GameObject* tip = useCardTip.get()) tip->SetActive(true);
    // Replays the current state from its beginning, so a card picked while the tip is still up
    // gets the whole animation before Update hides the tip.
    if (Animator* a = useCardTipAni.get())
        if (const std::string state = a->GetCurrentAnimatorStateInfo(0).name; !state.empty()) a->Play(state, 0, 0.f);
    ItemManager* items = ItemManager::GetInstance;
    const Item* item = items ? items->GetItem(itemEnum) : nullptr;
    if (Text* t = cardName.get()) t->text = item ? item->name : std::string();
    if (Text* t = cardDetials.get()) t->text = item ? item->description : std::string();
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_PropTip);
    if (Transform* p = cardParticle.get()) {
        // A flight still under way is stopped first; otherwise two tweens would move the same
        // spark, and the end of the older one would hide it too early.
        particleTween_.Kill();
        p->SetLocalPosition(initParticlePos);
        p->gameObject().SetActive(true);
        particleTween_ = Tweens::MoveLocal(*p, initParticlePos + Vector3(moveDis, 0.f, 0.f), moveTm)
                             .OnComplete([ref = Ref<Transform>(p)] {
                                 if (Transform* t = ref.get()) t->gameObject().SetActive(false);
                             });
    }
}

void CardControl::Update() {
    GameObject* tip = useCardTip.get();
    Animator* a = useCardTipAni.get();
    if (!tip || !tip->activeSelf() || !a) return;
    // A normalizedTime of 1 means that the tip animation has run through once.
    if (a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f) tip->SetActive(false);
}
