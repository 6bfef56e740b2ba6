#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Biont.h"

// The companion plane. Only what a trial swap, the HUD's skill buttons and the bullets touch is here so far, and
// its part in a level's start: it keeps beside the tank and speaks the level's first line once the tank has
// driven in.
class Player;

class FollowC : public Biont {
public:
    enum class StateEnum {
        Stand = 0,
        FlyShoot_Ready = 14,
        FlyShoot_Idle = 15,
    };

    static FollowC* self;

    int id = 0;
    // Saved level of the plane, for its bullets' damage.
    int level = 1;
    eng::Ref<eng::Transform> jishenTF;
    bool istryfly = false;
    bool iswudi = false;
    bool isFlyControl = false;
    StateEnum curState = StateEnum::Stand;
    int skillCalls = 0;
    // Where the plane keeps from the tank, and where its speech bubble shows from the plane.
    eng::Vector3 followOffset{0.f, 7.f, 0.f};
    eng::Vector3 fixdlgpos{0.f, 2.f, 0.f};
    // The first line has been spoken.
    bool isdlged = false;
    int flySkillCalls = 0;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetState(StateEnum state) { curState = state; }
    // The state change without the transition check; refused only when dead.
    void EtoSetState(StateEnum state) {
        if (!isDead) curState = state;
    }
    // The fly gun object.
    eng::Ref<eng::GameObject> flyShoot;
    int flyComeInShows = 0;
    // Spawns the plane's fly-in effect where it is.
    void ShowFlyComeInAni() { ++flyComeInShows; }
    // The companion skill button; the plane's own checks decide whether a skill starts.
    void DoControlSkill() { ++skillCalls; }
    void SetFlySkill() { ++flySkillCalls; }
    void SetFlyControl(bool on) { isFlyControl = on; }
    // The damage the plane deals by ramming: its role's collision damage at its saved level.
    int GetColliderDamage() const;
    // The tank the plane follows.
    void setPlayerself(Player* player);
    eng::Ref<Biont> playerself;
    // Brings the destroyed plane back with full HP.
    void relife();
    // While set the plane's own per-frame logic pauses (boss entrances).
    bool isstandby = false;
    void setisstandby(bool standby) { isstandby = standby; }
};
