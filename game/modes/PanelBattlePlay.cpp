/*
 * Fills and animates the fight display of a PK. OnEnable reads the rival from BattleModeManager
 * and the player's tank from Data, writes names, tank pictures and stars, and hides the banners.
 * During the fight callers push health through ShowHp and faces through ShowFace. ShowReady and
 * ShowSuccess start a banner and clear its "over" flag; Update watches the animation, then raises
 * the flag and hides the banner, so a caller can poll the flag to know when to go on.
 */
#include "game/modes/PanelBattlePlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/garage/RoleCostData.h"
#include "game/modes/BattleModeManager.h"
#include "game/modes/PkDownCountAni.h"
#include "game/services/TarvicManager.h"
#include "game/ui/LabelHp.h"

#include <string>

using namespace eng;

namespace {

template <class T> void ShowOf(const Ref<T>& r, bool on) {
    if (T* c = r.get()) c->gameObject().SetActive(on);
}

// An index outside the list leaves the image with the sprite it already has.
void SetSprite(const Ref<Image>& img, const std::vector<std::string>& names, int i) {
    Image* im = img.get();
    if (im && i >= 0 && i < static_cast<int>(names.size()))
        im->sprite = AssetRef<Sprite>(names[static_cast<size_t>(i)]);
}

// Gives 0 when the table is missing or the index is out of range, so OnEnable then picks the first
// star picture.
int StarOf(int roleI) {
    const RoleCostData* table = RoleCostData::self;
    if (!table || roleI < 0 || roleI >= static_cast<int>(table->tankProperty.size())) return 0;
    return table->tankProperty[static_cast<size_t>(roleI)].starLv;
}

// Whether a banner's one-shot has played to its end.
bool Ended(const Ref<Animator>& r) {
    // A missing animator counts as finished, so nothing waits on it. normalizedTime is 1 when a
    // clip has played through once, whatever its length.
    Animator* a = r.get();
    return !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.f;
}

// Shows a banner and plays its clip from the start, also when it was still showing.
void Restart(Animator& a) {
    // A hidden banner only needs switching on. One still showing is rewound to time 0, as an
    // animation already at its end would make the next Update report it over at once.
    if (!a.gameObject().activeSelf()) {
        a.gameObject().SetActive(true);
        return;
    }
    const std::string state = a.GetCurrentAnimatorStateInfo(0).name;
    if (!state.empty()) a.Play(state, 0, 0.f);
}

} // namespace

void PanelBattlePlay::Awake() {
    SetControlPhoneBack();
}

// Runs on each activation, so a new rival is picked up by hiding and showing the panel. Without
// rival data it returns at once and leaves texts, banners and flags as they were. As it hides both
// banners, ShowReady and ShowSuccess have to be called after the panel is active.
void PanelBattlePlay::OnEnable() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    if (!mgr || !mgr->mRivalData) return;
    const BattleObjData& rival = *mgr->mRivalData;
    const Data* d = Data::self;
    const Constant* c = Constant::self;
    const int me = d ? d->curPlayerI : 0;
    if (Text* t = playerName.get()) t->text = TarvicManager::GetNickName();
    if (Text* t = rivalName.get()) t->text = rival.name;
    if (c) {
        SetSprite(playerTankName, c->tankNamesImg, me);
        SetSprite(playerStarLV, c->starLvImg, StarOf(me));
        SetSprite(rivalTankName, c->tankNamesImg, rival.roleI);
        SetSprite(rivalLV, c->starLvImg, StarOf(rival.roleI));
    }
    ShowOf(downCountAni, false);
    ShowOf(pkReady, false);
    ShowOf(pkSuccess, false);
    bePkReadyOver = false;
    bePkSuccessOver = false;
}

void PanelBattlePlay::Update() {
    // Hiding the banner also makes this branch run once per showing. The flag stays true until the
    // next ShowReady or OnEnable.
    if (Animator* a = pkReady.get(); a && a->gameObject().activeSelf() && Ended(pkReady)) {
        bePkReadyOver = true;
        a->gameObject().SetActive(false);
    }
    if (Animator* a = pkSuccess.get(); a && a->gameObject().activeSelf() && Ended(pkSuccess)) {
        bePkSuccessOver = true;
        a->gameObject().SetActive(false);
    }
}

// bePlayer picks the side for both the stored numbers and the bar: ShowHp(false, 40, 100) sets
// rivalHp to 40 and rivalMaxHp to 100. The values are stored even when that side has no label, and
// they are not clamped.
void PanelBattlePlay::ShowHp(bool bePlayer, float curHp, float maxHp) {
    (bePlayer ? playerHp : rivalHp) = curHp;
    (bePlayer ? playerMaxHp : rivalMaxHp) = maxHp;
    if (LabelHp* l = (bePlayer ? playerHpLab : rivalHpLab).get()) l->ShowHp(curHp, maxHp);
}

void PanelBattlePlay::ShowReady() {
    // Cleared before the banner starts, so a caller polling the flag does not see the result of an
    // earlier showing.
    bePkReadyOver = false;
    if (Animator* a = pkReady.get()) {
        Restart(*a);
    } else {
        // No banner to wait for.
        bePkReadyOver = true;
    }
}

void PanelBattlePlay::ShowSuccess() {
    bePkSuccessOver = false;
    if (Animator* a = pkSuccess.get()) {
        Restart(*a);
    } else {
        // As in ShowReady, a missing banner is over at once, so that a caller waiting for the flag
        // is not held up.
        bePkSuccessOver = true;
    }
}

// The position is not used; the face appears at pkFaceTF, mirrored in x for the rival. A bad index
// returns before anything changes, so the face on show stays.
void PanelBattlePlay::ShowFace(Vector3, int index, bool bePlayer) {
    if (index < 0 || index >= static_cast<int>(pkFaces.size())) return;
    if (Transform* t = pkFaceTF.get()) t->SetLocalScale(bePlayer ? Vector3::one() : Vector3(-1.f, 1.f, 1.f));
    // Clears the previous face first, which keeps one face visible at a time. If the chosen entry
    // is null, none is shown and curFaceAnimator stays null.
    Hide();
    if (Animator* a = pkFaces[static_cast<size_t>(index)].get()) {
        a->gameObject().SetActive(true);
        curFaceAnimator = a;
    }
}

void PanelBattlePlay::Hide() {
    for (const Ref<Animator>& f : pkFaces)
        ShowOf(f, false);
    curFaceAnimator = nullptr;
}

// The "over" flags, the last health values and curFaceAnimator are left out because they are set
// while the panel runs.
void PanelBattlePlay::Register(TypeBuilder<PanelBattlePlay>& t) {
    t.base<PanelBase>()
        .field("playerName", &PanelBattlePlay::playerName)
        .field("rivalName", &PanelBattlePlay::rivalName)
        .field("playerTankName", &PanelBattlePlay::playerTankName)
        .field("rivalTankName", &PanelBattlePlay::rivalTankName)
        .field("playerStarLV", &PanelBattlePlay::playerStarLV)
        .field("rivalLV", &PanelBattlePlay::rivalLV)
        .field("playerHpLab", &PanelBattlePlay::playerHpLab)
        .field("rivalHpLab", &PanelBattlePlay::rivalHpLab)
        .field("downCountAni", &PanelBattlePlay::downCountAni)
        .field("pkReady", &PanelBattlePlay::pkReady)
        .field("pkSuccess", &PanelBattlePlay::pkSuccess)
        .field("pkFaces", &PanelBattlePlay::pkFaces)
        .field("pkFaceTF", &PanelBattlePlay::pkFaceTF);
}
