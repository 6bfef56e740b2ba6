/*
 * Starts the fly skill by playing its arrival sound, showing this object and spawning one pooled
 * craft per addFlySkills entry. Positions come from the limits and area of FlyShootModel, so
 * without that section nothing is spawned.
 */
#include "game/player/FollowCFlySkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/modes/FlyShootModel.h"
#include "game/modes/FlySkillObj.h"

using namespace eng;

void FollowCFlySkill::Awake() {
    myTF = &transform();
}

void FollowCFlySkill::SetFlySkill() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_FlySkillCome);
    gameObject().SetActive(true);
    FlyShootModel* fly = FlyShootModel::self;
    Data* d = Data::self;
    if (!fly || !d || !d->objectPool || !flySkillObj) {
        if (!fly) Log::Warning("FollowCFlySkill: no fly-shooting section; the fly skill has no area to spawn in");
        return;
    }
    const float x = transform().position().x;
    for (const AddFlySkill& e : addFlySkills) {
        // A fraction is measured from the area's limit: a z limit of -10, a z area of 20 and a
        // fraction of 0.25 give -5. The x stays that of this object.
        const Vector3 at(x, fly->cameraLimitY + fly->cameraYArea * e.CreatPositionOfViewY,
                         fly->cameraLimitZ + fly->cameraZArea * e.CreatPositionOfViewX);
        GameObject* copy = d->objectPool->SetSpawn(flySkillObj, at);
        // Each copy gets its delay after the spawn, since a reused one may still hold another
        // entry's value.
        if (FlySkillObj* o = copy ? copy->GetComponent<FlySkillObj>() : nullptr)
            o->curTrackDelayTime = e.TrackDelayTime;
    }
}
