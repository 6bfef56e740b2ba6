/*
 * Shows a picture dialog that follows an enemy on the UI. SetDialog chooses the textures and the
 * enemy, Update keeps the position through Place and hides the object when the enemy is gone or
 * the animation has played. OnDisable forgets the enemy, so each new showing needs its own
 * SetDialog call.
 */
#include "game/enemies/FlyDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/enemies/SpecialEnemy.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void FlyDialog::Awake() {
    myTF = &transform();
    if (!dialogAni) dialogAni = GetComponent<Animator>();
}

void FlyDialog::OnDisable() {
    parentBiont = nullptr;
}

void FlyDialog::SetDialog(FlyDialogType type, SpecialEnemy* enemy) {
    // The type's number is the index, so dialogTexts must follow the enum's order.
    const size_t i = static_cast<size_t>(type);
    if (RawImage* tx = dialogTX.get()) {
        if (i < dialogTexts.size())
            tx->texture = dialogTexts[i];
        else
            Log::Error("FlyDialog '", name(), "': no dialogTexts entry ", i);
    }
    size_t back = 0;
    // Two types share each background; an unlisted type keeps 0.
    switch (type) {
    case FlyDialogType::KBW:
    case FlyDialogType::KLK:
        back = 0;
        break;
    case FlyDialogType::LD:
    case FlyDialogType::CYB:
        back = 1;
        break;
    case FlyDialogType::LRP:
    case FlyDialogType::DDX:
        back = 2;
        break;
    }
    if (RawImage* bg = dialogBG.get(); bg && back < dialogBacks.size()) bg->texture = dialogBacks[back];
    parentBiont = enemy;
    if (enemy) Place(*enemy);
}

void FlyDialog::Place(const SpecialEnemy& enemy) {
    const Transform* anchor = enemy.DialogPosTF.get();
    const Vector3 at = anchor ? anchor->position() : enemy.bodyCenterV3;
    Camera* main = Camera::main();
    Camera* ui = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    if (!main || !ui) return;
    // Goes from the world to the main camera's screen, then into the UI camera's world; z is fixed
    // at 1.
    const Vector3 onUi = ui->ScreenToWorldPoint(main->WorldToScreenPoint(at));
    transform().SetPosition(Vector3(onUi.x, onUi.y, 1.f));
}

void FlyDialog::Update() {
    const SpecialEnemy* enemy = parentBiont.get();
    if (!enemy || enemy->isDead || !enemy->gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    Place(*enemy);
    const Animator* anim = dialogAni.get();
    // A normalizedTime of 1 means one full play; without an animator the dialog hides on its first
    // Update.
    if (!anim || anim->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f) gameObject().SetActive(false);
}

void FlyDialog::Register(TypeBuilder<FlyDialog>& t) {
    t.field("dialogTX", &FlyDialog::dialogTX)
        .field("dialogBG", &FlyDialog::dialogBG)
        .field("dialogAni", &FlyDialog::dialogAni)
        .field("dialogTexts", &FlyDialog::dialogTexts)
        .field("dialogBacks", &FlyDialog::dialogBacks);
}
