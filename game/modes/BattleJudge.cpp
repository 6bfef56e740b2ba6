/*
 * Steps the judge through its states from the animator's progress. SetState records the state and
 * passes its number to the animator; Update waits for the flag clip to finish, starts the run and
 * signals the duel, then moves the object until the run clip ends and switches it off. Awake
 * stores the scale that OnEnable restores, so it has to run first.
 */
#include "game/modes/BattleJudge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/modes/BattleMode.h"
#include "game/modes/BattleModeManager.h"

using namespace eng;

void BattleJudge::Awake() {
    myTF = &transform();
    if (!myAnimator) myAnimator = GetComponentInChildren<Animator>(true);
    initScale = transform().localScale();
}

void BattleJudge::OnEnable() {
    // Undoes the mirroring of an earlier run, which would otherwise flip back on the next one.
    transform().SetLocalScale(initScale);
    SetState(BattleJudgeState::待机);
}

void BattleJudge::SetState(BattleJudgeState state) {
    if (state == BattleJudgeState::跑走 && !beAwayRight) {
        const Vector3 s = transform().localScale();
        transform().SetLocalScale(Vector3(-s.x, s.y, s.z));
    }
    judgeState = state;
    if (Animator* a = myAnimator.get()) a->SetInteger("StateI", static_cast<int>(state));
}

void BattleJudge::Update() {
    Animator* a = myAnimator.get();
    const AnimatorStateInfo info = a ? a->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    if (judgeState == BattleJudgeState::挥旗) {
        // Without an animator the flag is down at once.
        if (!a || (info.IsName("DaoJiShi") && info.normalizedTime >= 1.f)) {
            // The state changes before the signal, so SetStartPKReady is called once per flag
            // wave.
            SetState(BattleJudgeState::跑走);
            if (BattleMode* m = BattleMode::mInstance) m->SetStartPKReady();
        }
    } else if (judgeState == BattleJudgeState::跑走) {
        // The animator may still report the previous clip just after the switch, and its finished
        // time must not end the run.
        if (!a || !info.IsName("PaoZou")) {
            if (!a) gameObject().SetActive(false);
            return;
        }
        // The judge stays in place for the first tenth of the clip.
        if (info.normalizedTime >= 0.1f) {
            const BattleModeManager* mgr = BattleModeManager::mInstance;
            const float speed = mgr ? mgr->battleJudgeAwaySpeed : 0.f;
            transform().SetPosition(transform().position() + transform().forward() * (speed * Time::deltaTime()));
        }
        if (info.normalizedTime >= 1.f) gameObject().SetActive(false);
    }
}

void BattleJudge::Register(TypeBuilder<BattleJudge>& t) {
    t.field("beAwayRight", &BattleJudge::beAwayRight).field("myAnimator", &BattleJudge::myAnimator);
}
