/*
 * Shows one emote out of a set and keeps it over a world anchor as seen on the screen. SetShow
 * picks the animator and the clip; Update then follows the anchor until it is gone.
 */
#include "game/player/FaceAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void FaceAni::Awake() {
    myTF = &transform();
}

void FaceAni::OnEnable() {
    transform().SetLocalScale(Vector3::one());
}

std::string FaceAni::PickName(int index) const {
    const std::vector<std::string>* list = nullptr;
    switch (index) {
    case 0:
        list = &aniNames1;
        break;
    case 1:
        list = &aniNames2;
        break;
    case 2:
        list = &aniNames3;
        break;
    case 3:
        list = &aniNames4;
        break;
    default:
        return {};
    }
    if (list->empty()) return {};
    return (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))];
}

void FaceAni::SetShow(Transform* parentTF, int index, bool beRight) {
    // Comes before the scale is set below: OnEnable puts the scale back to one and would undo the
    // mirroring.
    gameObject().SetActive(true);
    for (const Ref<Animator>& a : faceAnis)
        if (Animator* an = a.get()) an->gameObject().SetActive(false);
    Animator* shown =
        index >= 0 && index < static_cast<int>(faceAnis.size()) ? faceAnis[static_cast<size_t>(index)].get() : nullptr;
    // The animator's object is switched on before Play is called on it further down.
    if (shown) shown->gameObject().SetActive(true);
    worldBiontTF = parentTF;
    transform().SetLocalScale(beRight ? Vector3::one() : Vector3(-1.f, 1.f, 1.f));
    if (shown) shown->Play(PickName(index));
}

void FaceAni::Update() {
    Transform* anchor = worldBiontTF.get();
    Camera* cam = Camera::main();
    Camera* ui = UiMgr::self ? UiMgr::self->UICamera.get() : nullptr;
    if (!anchor || !cam || !ui) return;
    // The anchor goes from the world to the screen through the main camera, then into UI space
    // through the UI camera, with z held at 1.
    const Vector3 screen = cam->WorldToScreenPoint(anchor->position());
    const Vector3 p = ui->ScreenToWorldPoint(screen);
    transform().SetPosition(Vector3(p.x, p.y, 1.f));
}

void FaceAni::Register(TypeBuilder<FaceAni>& t) {
    t.field("faceAnis", &FaceAni::faceAnis);
}
