/*
 * Shows the login panel's buttons in two steps. Awake hides them all, ShowBtnAni shows either the
 * claim button or the claimed mark, and after a short delay ShowSecondButtons picks one of the
 * other three.
 */
#include "game/shop/LoginInAni.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"
#include "game/services/ADControl.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelSevenLogin.h"

using namespace eng;

namespace {
void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}
} // namespace

void LoginInAni::Register(TypeBuilder<LoginInAni>& t) {
    t.field("btnReward", &LoginInAni::btnReward)
        .field("btnGetAlready", &LoginInAni::btnGetAlready)
        .field("btnVip", &LoginInAni::btnVip)
        .field("btnBack1", &LoginInAni::btnBack1)
        .field("btnWatchVideo", &LoginInAni::btnWatchVideo);
}

void LoginInAni::Awake() {
    HideAll();
}

void LoginInAni::HideAll() {
    for (const Ref<GameObject>* b : {&btnReward, &btnGetAlready, &btnVip, &btnBack1, &btnWatchVideo})
        Show(*b, false);
}

void LoginInAni::ShowBtnAni() {
    const bool open = PanelSevenLogin::ClaimOpen();
    // Exactly one of this pair is shown, depending on whether today's claim is open.
    Show(btnReward, open);
    Show(btnGetAlready, !open);
    Tool::SetCoroutine(
        this, [this] { ShowSecondButtons(); }, kSecondButtonsDelay, false);
}

void LoginInAni::ShowSecondButtons() {
    // A video for the double claim comes first, then the VIP offer, then the plain close button.
    // Each path sets all three buttons, so a repeated call leaves no earlier choice on screen.
    const bool video = ADControl::instance && ADControl::instance->HasAd(WatchVideoSite::每日登陆双倍领取);
    if (video) {
        Show(btnWatchVideo, true);
        Show(btnBack1, false);
        Show(btnVip, false);
        return;
    }
    Show(btnWatchVideo, false);
    const bool vip = TarvicManager::self && TarvicManager::self->ShowLoginVIP;
    Show(btnVip, vip);
    Show(btnBack1, !vip);
}
