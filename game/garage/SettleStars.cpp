/*
 * Runs one timed routine per earned star, each playing its sound, showing the star and then
 * spawning a particle effect from the shared pool.
 */
#include "game/garage/SettleStars.h"

#include "engine/content/Prefab.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"

using namespace eng;

namespace {

Routine Wait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

} // namespace

void SettleStars::showStars(int count) {
    // Stars still pending from an earlier call would otherwise light up in the new row.
    StopAllRoutines();
    for (const auto& s : starsTF)
        if (GameObject* g = s.get()) g->SetActive(false);
    for (int i = 0; i < count && i < static_cast<int>(starsTF.size()); ++i)
        StartRoutine(RevealStar(i));
}

Routine SettleStars::RevealStar(int i) {
    // Star 0 appears after 0.1 seconds, star 1 after 0.3 and star 2 after 0.5, each effect 0.1
    // later.
    co_await Wait(0.1f + 0.2f * static_cast<float>(i));
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && i < static_cast<int>(s->E_Settle_Star.size()))
        s->SetPlayEffectAC(s->E_Settle_Star[i]);
    // The index needs no check here because showStars starts routines only within starsTF.
    if (GameObject* g = starsTF[i].get()) g->SetActive(true);
    co_await Wait(0.1f);
    if (!StarsParticle) co_return;
    Pool* pool = Data::self ? Data::self->uiPool.get() : nullptr;
    Transform* at = i < static_cast<int>(particlePos.size()) ? particlePos[i].get() : nullptr;
    // Without a pool or a position the star still shows, just without its effect.
    if (pool && at) pool->SetSpawn(StarsParticle, at->position(), Quaternion::identity(), nullptr, true);
}

void SettleStars::Register(TypeBuilder<SettleStars>& t) {
    t.field("starsTF", &SettleStars::starsTF)
        .field("particlePos", &SettleStars::particlePos)
        .field("StarsParticle", &SettleStars::StarsParticle);
}
