/*
 * Keeps an HP bar over a moving actor and animates its fills. setFatherTF binds the actor and
 * resets the bar; Update then places it each frame, reads the actor's HP and drives the main,
 * blinking and trailing fills. A bar that nobody bound follows its own transform.
 */
#include "game/ui/BiontHp.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/core/Tool.h"
#include "game/ui/UiMgr.h"

using namespace eng;

namespace {

void ShowImage(const Ref<Image>& image, bool show) {
    if (Image* im = image.get()) im->gameObject().SetActive(show);
}

void ShowTF(const Ref<Transform>& tf, bool show) {
    if (Transform* t = tf.get()) t->gameObject().SetActive(show);
}

} // namespace

void BiontHp::FollowSelfWhenUnbound() {
    if (!WorldBiontTF) WorldBiontTF = Ref<Transform>(&transform());
}

void BiontHp::Start() {
    isStarted = true;
    FollowSelfWhenUnbound();
}

void BiontHp::OnEnable() {
    // The first enable comes before Start, so the fallback is left to Start and a binding made in
    // between is kept.
    if (isStarted) FollowSelfWhenUnbound();
    ShowTF(HpShowTF, true);
    ShowTF(Hp, true);
}

void BiontHp::setFatherTF(Biont* biont, float heigh, int maxHp, float warning) {
    isWarning = false;
    WorldBiont = Ref<Biont>(biont);
    WorldBiontTF = biont ? biont->myTF : Ref<Transform>();
    // Falls back to the actor's own transform when its myTF is unset, so a bound bar always has
    // something to follow.
    if (biont && !WorldBiontTF) WorldBiontTF = Ref<Transform>(&biont->transform());
    Heigh = heigh;
    MaxHp = maxHp;
    if (Image* im = HpIma.get()) im->SetFillAmount(1.f);
    if (Image* im = HpMutipleIma.get()) im->SetFillAmount(1.f);
    HpMutipleFillAmount = 1.f;
    if (Image* im = HpIma.get(); im && !HpSprite.empty()) im->sprite = HpSprite[0];
    warningNum = warning;
    ShowImage(FlashIma, false);
    ShowImage(HpIma, true);
}

void BiontHp::Place() {
    Camera* main = Camera::main();
    Camera* ui = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    if (!main || !ui) return;
    // Goes from world to screen with the main camera and back to world with the UI camera, since
    // the two cameras see different spaces.
    const Vector3 world = WorldBiontTF->position() + Vector3(0.f, Heigh, 0.f);
    const Vector3 onUi = ui->ScreenToWorldPoint(main->WorldToScreenPoint(world));
    transform().SetPosition(Vector3(onUi.x, onUi.y, 1.f));
}

void BiontHp::Update() {
    if (!WorldBiontTF || !Camera::main()) {
        // Update stops with the object, so something else must activate it again.
        gameObject().SetActive(false);
        return;
    }
    if (Transform* show = HpShowTF.get()) {
        const bool hide = UiMgr::self && UiMgr::self->isNonShowHpTF;
        // Switches only on a change, not every frame.
        if (show->gameObject().activeSelf() == hide) show->gameObject().SetActive(!hide);
    }
    Place();

    Biont* biont = WorldBiont.get();
    if (!biont) return;
    // The casts prevent integer division, which would give 0 for any HP below the maximum.
    const float ratio = static_cast<float>(biont->curHp) / static_cast<float>(biont->maxHp);
    tempFillAmount = ratio;
    if (!isWarning && ratio <= warningNum) {
        if (Image* im = HpIma.get(); im && HpSprite.size() > 1) im->sprite = HpSprite[1];
        isWarning = true;
        ShowImage(FlashIma, true);
        ShowImage(HpIma, false);
    }
    Image* main = HpIma.get();
    // Kept current even while the warning hides this image, because the trailing fill is compared
    // with it.
    if (main && main->fillAmount() != ratio) main->SetFillAmount(ratio);
    Image* flash = FlashIma.get();
    if (flash) flash->SetFillAmount(ratio);

    if (tempMutipleIntervalTm > 0.f) {
        tempMutipleIntervalTm -= Tool::deltaTime;
    } else if (Image* trail = HpMutipleIma.get(); trail && main && main->fillAmount() < trail->fillAmount()) {
        // One frame's time is taken off per step, followed by a pause. With 0.02 s frames and a
        // 0.05 s interval, the fill loses 0.02 and then waits three frames.
        HpMutipleFillAmount -= Tool::deltaTime;
        trail->SetFillAmount(HpMutipleFillAmount);
        tempMutipleIntervalTm = MutipleIntervalTm;
    }
    // The blinking bar stays visible down to an HP of 0.
    if (flash && flash->fillAmount() < 0.07f) flash->SetFillAmount(0.07f);
}

void BiontHp::Register(TypeBuilder<BiontHp>& t) {
    t.field("HpShowTF", &BiontHp::HpShowTF)
        .field("Hp", &BiontHp::Hp)
        .field("HpSprite", &BiontHp::HpSprite)
        .field("HpIma", &BiontHp::HpIma)
        .field("HpMutipleIma", &BiontHp::HpMutipleIma)
        .field("FlashIma", &BiontHp::FlashIma)
        .field("Heigh", &BiontHp::Heigh)
        .field("MutipleIntervalTm", &BiontHp::MutipleIntervalTm)
        .field("warningNum", &BiontHp::warningNum);
}
