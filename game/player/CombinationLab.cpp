/*
 * Polls PlayerCombinationMgr in Update and turns what it reads into a fill and a state. The state
 * goes round from 聚气中 to 聚气满 to 使用中 and back; Update makes the first and last steps, while the
 * middle one has to be asked for through SetCombinationType. The steps check fill_ for exactly 0
 * or 1, so the fill must be set before the state. EndUse breaks up the combination and puts the
 * HUD's skill buttons back. The finger hint runs after this on the same frame and sees the new
 * state.
 */
#include "game/player/CombinationLab.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/level/PanelTeach.h"
#include "game/level/TeachMgr.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/GamePanel.h"

#include <algorithm>

using namespace eng;

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* go = o.get()) go->SetActive(on);
}
} // namespace

void CombinationLab::Awake() {
    myTF = &transform();
}

void CombinationLab::OnEnable() {
    SetFill(0.f);
    curUseTime = 0.f;
    Show(transformAni, false);
    Show(unFinishShowObj, true);
    Show(finishShowObj, false);
    ResetHint();
    // Shown afresh, the hint is not in its pause.
    beInShowDelay = false;
}

// Clamping gives exact end values, which the equality tests in SetCombinationType need: 7
// collected of 5 is 1.4 and becomes 1.
void CombinationLab::SetFill(float f) {
    fill_ = std::clamp(f, 0.f, 1.f);
    if (Image* img = combinationProgressImg.get()) img->SetFillAmount(fill_);
}

void CombinationLab::Update() {
    PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
    Data* d = Data::self;
    if (m && combinationType == CombinationType::聚气中) {
        const int max = m->GetCombinationCollectMax();
        // 3 collected of 12 fills a quarter; a maximum of 0 counts as full and avoids the
        // division.
        const float f = max != 0 ? static_cast<float>(m->GetCombinationCollectN()) / static_cast<float>(max) : 1.f;
        SetFill(f);
        if (fill_ >= 1.f) {
            SetFill(1.f);
            SetCombinationType(CombinationType::聚气满);
            Show(transformAni, true);
        }
    } else if (m && combinationType == CombinationType::使用中) {
        const float t = m->GetCombinationUseTime();
        if (t <= 0.f) {
            EndUse();
        } else {
            const bool frozen = (d && (d->isGameWin || d->isEndLessReward || d->BeBossComeCamera));
            // Time is added only while the combined form is active, outside its animation and not
            // frozen, so these spells cost no use time. With t at 20 and 5 seconds used, the fill
            // is 0.75.
            if (m->BeCombinationIng() && !m->beCombinaAni && !frozen) {
                curUseTime += Time::deltaTime();
                SetFill(1.f - curUseTime / t);
            }
            using S = Player::StateEnum;
            Player* comb = Player::self;
            const bool busy = comb && (comb->curStateType == S::SpecialAttack || comb->curStateType == S::Skill ||
                                       comb->curStateType == S::SkillPre || comb->curStateType == S::SkillEnd);
            // A special attack or skill under way is allowed to finish: the fill stays clamped at
            // 0 and the test is made again on the next frame.
            if (fill_ <= 0.f && m->BeCombinationIng() && !(d && (d->isGameWin || d->BeBossComeCamera)) && !busy)
                EndUse();
        }
    }
    UpdateHint();
}

void CombinationLab::EndUse() {
    // The fill goes to 0 first, since the step back to 聚气中 is refused otherwise.
    SetFill(0.f);
    if (PlayerCombinationMgr* m = PlayerCombinationMgr::Instance()) m->DisintegrateCombination();
    SetCombinationType(CombinationType::聚气中);
    GamePanel* hud = GamePanel::self;
    Data* d = Data::self;
    // By here the combination and the state are done with, so a missing HUD only skips the
    // buttons.
    if (!hud) return;
    // The player index is checked against the list before use; when it doesn't fit, the slot keeps
    // its old cooldown length.
    if (!hud->playerSkillCD.empty() && d && d->curPlayerI >= 0 &&
        d->curPlayerI < static_cast<int>(d->PlayerPropertys.size())) {
        const auto& skills = d->PlayerPropertys[static_cast<size_t>(d->curPlayerI)].SkillPropertys;
        if (!skills.empty()) hud->playerSkillCD[0] = skills[0].SkillCD;
    }
    if (!hud->playerSkillIsInCD.empty()) hud->playerSkillIsInCD[0] = 0.f;
    hud->SetSkillBtnShown(0, true);
    hud->SetSkillBtnShown(1, true);
    hud->SetSkillBtnShown(3, false);
}

// Takes only the step to the next state, under that step's own condition, and leaves the state
// alone for any other request. Two of the steps return false even when they succeed, so callers
// must read combinationType to learn whether those happened.
bool CombinationLab::SetCombinationType(CombinationType combType) {
    if (combinationType == CombinationType::聚气中 && combType == CombinationType::聚气满 && fill_ == 1.f) {
        combinationType = combType;
        Show(unFinishShowObj, false);
        Show(finishShowObj, true);
        return false;
    }
    if (combinationType == CombinationType::聚气满 && combType == CombinationType::使用中) {
        PlayerCombinationMgr* m = PlayerCombinationMgr::Instance();
        Player* tank = Player::self;
        if (!m || !tank || !tank->CheckCanTransComb()) return false;
        Data* d = Data::self;
        const int form = d ? PlayerCombinationMgr::FormOf(d->curPlayerI) : -1;
        const int keep = m->combinationRoleI;
        // The use time is asked for with the current player's form put in as the role, as the
        // merge hasn't happened yet. The old role is put back before the result is acted on, so a
        // refusal leaves the manager as it was.
        if (form >= 0) m->combinationRoleI = form;
        const bool timed = m->GetCombinationUseTime() > 0.f;
        m->combinationRoleI = keep;
        if (!timed) return false;
        combinationType = combType;
        Show(transformAni, false);
        // EndUse leaves this clock as it stands; without the reset a second use would start with
        // the first one's time already spent.
        curUseTime = 0.f;
        m->SetStartTransCombina();
        return true;
    }
    if (combinationType == CombinationType::使用中 && combType == CombinationType::聚气中 && fill_ == 0.f) {
        combinationType = combType;
        Show(unFinishShowObj, true);
        Show(finishShowObj, false);
        return false;
    }
    return false;
}

// Starts a full new pause, so the finger can come 5 seconds after the last call at the earliest.
void CombinationLab::ResetHint() {
    beInShowDelay = true;
    beShowTeach = false;
    showTime = 0.f;
    showDelay = 0.f;
}

// Alternates 5 seconds of finger with 5 seconds of pause while the gauge is full, up to
// savePassChapterI 5. Other states reset the pause on each frame, so it starts to count once the
// gauge has filled.
void CombinationLab::UpdateHint() {
    Data* d = Data::self;
    if (!d || d->savePassChapterI > 5) return;
    PanelTeach* teach = PanelTeach::self;
    const float dt = Time::deltaTime();
    // The finger is shared with other teaching steps; its parent tells whether it is at this
    // button now.
    const bool fingerHere = teach && teach->beShowFreeTeach && teach->freeTeachParent.get() == &transform();
    const bool fingerElsewhere = teach && teach->beShowFreeTeach && !fingerHere;
    if (PanelTeach::bePanelActive() || fingerElsewhere) {
        ResetHint();
        return;
    }
    GamePanel* hud = GamePanel::self;
    if (combinationType != CombinationType::聚气满 || (hud && hud->beTeachBtnTransform)) {
        ResetHint();
        // Takes the finger away only when it is here, so another step's finger stays.
        if (fingerHere) teach->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
        return;
    }
    if (beInShowDelay) {
        showDelay += dt;
        if (showDelay >= 5.f) {
            showDelay = 0.f;
            beInShowDelay = false;
            beShowTeach = false;
        }
        return;
    }
    if (!beShowTeach) {
        beShowTeach = true;
        showTime = 0.f;
        if (teach) teach->SetFreeTeach(&transform(), Vector3(-40.f, 50.f, 0.f), true, TeachFingerDic::F_LeftDown);
    }
    showTime += dt;
    if (showTime >= 5.f) {
        beInShowDelay = true;
        beShowTeach = false;
        if (teach) teach->SetFreeTeach(nullptr, Vector3::zero(), false, TeachFingerDic::F_LeftDown);
    }
}

void CombinationLab::Register(TypeBuilder<CombinationLab>& t) {
    t.field("combinationProgressImg", &CombinationLab::combinationProgressImg)
        .field("unFinishShowObj", &CombinationLab::unFinishShowObj)
        .field("finishShowObj", &CombinationLab::finishShowObj)
        .field("transformAni", &CombinationLab::transformAni);
}
