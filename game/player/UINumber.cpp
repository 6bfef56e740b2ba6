/*
 * Keeps a damage figure over a point in the game world while it drifts, then returns it to the
 * pool. ShowDamage spawns the figure and draws its digits, and SetInit records the world point,
 * starts the drift and books the return. Update moves the object's own transform, while the tween
 * moves hurtNum's local position, so tracking and drift do not overwrite each other.
 */
#include "game/player/UINumber.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"
#include "game/ui/SpriterNumberMgr.h"

using namespace eng;

void UINumber::Awake() {
    if (Transform* h = hurtNum.get()) inithurtNumLocalV3 = h->localPosition();
}

void UINumber::Start() {
    isStarted = true;
    SetInit();
}

// Start sets up the first showing; this covers later ones from the pool, when Start does not run
// again.
void UINumber::OnEnable() {
    if (isStarted) SetInit();
}

void UINumber::SetInit() {
    // Must be read before Update runs, because Update overwrites this position with the projected
    // one.
    TFWorldPosition = transform().position();
    // Without a live hero the figure drifts as for one facing right.
    const bool unturned = !Player::self || Player::self->transform().eulerAngles().y == 0.f;
    distanceX = unturned ? Xmove : -Xmove;
    if (Transform* h = hurtNum.get()) {
        h->SetLocalPosition(inithurtNumLocalV3);
        // From a start of (0, 0) the default moves end at (30, 60) unturned and at (-30, 60)
        // otherwise.
        const Vector3 to(inithurtNumLocalV3.x + distanceX, inithurtNumLocalV3.y + Ymove, inithurtNumLocalV3.z);
        Tweens::MoveLocal(*h, to, showTime).SetEase(Ease::OutCubic);
    }
    // The Ref guards against the object being gone when the wait ends, 0.8 s by default. Tweens
    // are killed before recycling so that none moves the figure in its next use.
    Ref<UINumber> me(this);
    Tool::SetCoroutine(
        this,
        [me] {
            UINumber* n = me.get();
            if (!n) return;
            if (Transform* h = n->hurtNum.get()) Tweens::Kill(h);
            Tweens::Kill(&n->transform());
            Pool::SetRecycleOrDestroy(&n->gameObject());
        },
        showTime + deadTime, false);
}

void UINumber::Update() {
    Camera* main = Camera::main();
    if (!main) return;
    const Vector3 screen = main->WorldToScreenPoint(TFWorldPosition);
    Camera* ui = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    const Vector3 p = ui ? ui->ScreenToWorldPoint(screen) : screen;
    transform().SetPosition(Vector3(p.x, p.y, 1.f));
}

void UINumber::SetImaNum(int num) {
    shownNum = num;
    if (SpriterNumberMgr::self) SpriterNumberMgr::self->SetImageNumber(num, NumImage, color, false, false);
}

UINumber* UINumber::ShowDamage(bool critical, Vector3 worldPos, int num) {
    Data* d = Data::self;
    CommonObj* common = CommonObj::self;
    if (!d || !d->uiPool || !common) return nullptr;
    const PrefabRef& tpl = critical ? common->uiCriticalHurtNumObj : common->uiHurtNumObj;
    if (!tpl) return nullptr;
    GameObject* go = d->uiPool->SetSpawn(tpl, worldPos);
    UINumber* n = go ? go->GetComponent<UINumber>() : nullptr;
    if (n) n->SetImaNum(num);
    return n;
}
