/*
 * Ends the station lock in two ways: at once on entering Idle1, or from OnStateUpdate when the
 * arrival runs too long.
 */
#include "game/modes/StationAni.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "game/core/Tool.h"
#include "game/modes/EndLessModeMgr.h"

using namespace eng;

void StationAni::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) {
    if (info.IsName("Idle1")) {
        if (EndLessModeMgr* m = EndLessModeMgr::Instance()) m->SetIsStationAni(false);
    } else if (info.IsName("Welcome") || info.IsName("Idle2") || info.IsName("Show")) {
        // Station::Update sets these bools as requests; left true, they would go on asking after
        // the state was reached.
        animator.SetBool("beShow", false);
        animator.SetBool("beIdle2", false);
        animator.SetBool("beWelcome", false);
    }
}

void StationAni::OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) {
    // Other states put the count back to 0, so a later arrival is timed afresh.
    aniTime = info.IsName("Transform") || info.IsName("ComeIn") ? aniTime + Tool::deltaTime : 0.f;
    EndLessModeMgr* m = EndLessModeMgr::Instance();
    if (m && aniTime > m->stationAniCanMove) m->SetIsStationAni(false);
}
