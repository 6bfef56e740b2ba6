/*
 * Shows short-lived tip items, taken from the UI pool and tracked in specialAniList until they go
 * back. A show call spawns an item, adds it to the list and hands its component a callback to
 * Release. Update sweeps up items that went inactive some other way and switches the panel off
 * when none are left; SpawnItem switches it on again. HideAll clears the whole list at once.
 */
#include "game/ui/PanelShowTips.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/ShowTips.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/UiPanelEvents.h"

#include <algorithm>

using namespace eng;

void PanelShowTips::Update() {
    // Items taken away by someone else leave the list here.
    for (size_t i = specialAniList.size(); i-- > 0;) {
        // Walking from the back keeps the indices still to visit valid after an erase. An item
        // that no longer exists only leaves the list; an inactive one is also recycled.
        GameObject* item = specialAniList[i].get();
        if (item && item->activeSelf()) continue;
        specialAniList.erase(specialAniList.begin() + static_cast<std::ptrdiff_t>(i));
        if (item) Pool::SetRecycleOrDestroy(item);
    }
    if (specialAniList.empty()) gameObject().SetActive(false);
}

GameObject* PanelShowTips::SpawnItem(const PrefabRef& prefab) {
    Pool* pool = Data::self ? Data::self->uiPool.get() : nullptr;
    if (!pool) {
        Log::Debug("PanelShowTips: no UI pool to take a toast from");
        return nullptr;
    }
    GameObject* item = pool->SetSpawn(prefab, Vector3::zero(), Quaternion::identity(), &transform(), true);
    if (!item) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(&item->transform())) {
        const Vector2 anchor = rectTrans ? rectTrans->anchoredPosition() : Vector2();
        rt->SetAnchoredPosition3D(Vector3(anchor.x, anchor.y, 0.f));
    }
    // The item is listed before the panel is activated, so Update cannot find an empty list and
    // switch it off again.
    specialAniList.emplace_back(item);
    gameObject().SetActive(true);
    return item;
}

void PanelShowTips::Release(const Ref<GameObject>& item) {
    auto it = std::find(specialAniList.begin(), specialAniList.end(), item);
    // Off the list before it is recycled, so neither Update nor HideAll comes across the same
    // entry again.
    if (it != specialAniList.end()) specialAniList.erase(it);
    if (GameObject* go = item.get()) Pool::SetRecycleOrDestroy(go);
}

void PanelShowTips::ShowWordTips(const std::string& word) {
    UiPanelEvents::ToastShown(word);
    GameObject* item = SpawnItem(showWordTips);
    if (!item) return;
    // The leading :: picks the component class; inside this class the bare name means the method.
    auto* tip = item->GetComponent<::ShowWordTips>();
    if (!tip) {
        Log::Warning("PanelShowTips: the word tip \"", item->name(), "\" has no ShowWordTips");
        return;
    }
    tip->ShowWordTip(word, BindLive(this, &PanelShowTips::Release, Ref<GameObject>(item)));
}

void PanelShowTips::ShowAni(const PrefabRef& prefab) {
    GameObject* item = SpawnItem(prefab);
    if (!item) return;
    // Played only once an item exists, so a missing pool stays silent.
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_UpLV_Ani);
    auto* tips = item->GetComponent<ShowTips>();
    if (!tips) {
        Log::Warning("PanelShowTips: the animation \"", item->name(), "\" has no ShowTips");
        return;
    }
    tips->CheckAni(BindLive(this, &PanelShowTips::Release, Ref<GameObject>(item)));
}

void PanelShowTips::ShowRoleUpLvAni() {
    ShowAni(showRoleUpLvAni);
}

void PanelShowTips::ShowFlowerChangePropAni() {
    ShowAni(flowerChangePropAni);
}

void PanelShowTips::HideAll() {
    while (!specialAniList.empty()) {
        // The reference is copied out before the pop, which destroys the list's own element.
        Ref<GameObject> item = specialAniList.back();
        specialAniList.pop_back();
        if (GameObject* go = item.get()) Pool::SetRecycleOrDestroy(go);
    }
    gameObject().SetActive(false);
}

void PanelShowTips::Register(eng::TypeBuilder<PanelShowTips>& t) {
    t.field("rectTrans", &PanelShowTips::rectTrans)
        .field("showRoleUpLvAni", &PanelShowTips::showRoleUpLvAni)
        .field("showWordTips", &PanelShowTips::showWordTips)
        .field("flowerChangePropAni", &PanelShowTips::flowerChangePropAni);
}
