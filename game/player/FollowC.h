#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"

// The companion plane. Only what a trial swap, the HUD's skill buttons and the bullets touch is here so far.
class FollowC : public Biont {
public:
    enum class StateEnum {
        Stand = 0,
        FlyShoot_Ready = 14,
    };

    static FollowC* self;

    int id = 0;
    // Saved level of the plane, for its bullets' damage.
    int level = 1;
    eng::Ref<eng::Transform> jishenTF;
    bool istryfly = false;
    bool iswudi = false;
    bool isFlyControl = false;
    // Keeps its height and stays over the tank (a plane placed in a level scene).
    bool followTank = false;
    StateEnum curState = StateEnum::Stand;
    int skillCalls = 0;
    int flySkillCalls = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetState(StateEnum state) { curState = state; }
    // The companion skill button; the plane's own checks decide whether a skill starts.
    void DoControlSkill() { ++skillCalls; }
    void SetFlySkill() { ++flySkillCalls; }
    void SetFlyControl(bool on) { isFlyControl = on; }

private:
    bool spokeFirstLine_ = false;
};
