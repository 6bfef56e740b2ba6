#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/modes/BattleObject.h"

#include <vector>

class BattleJudge;

// The controller of one PK duel: it places both tanks and the judge, runs the wait, the roll-in, the flag
// countdown and the fight with its time limit, reads the player's taps, and hands the end to the result panel
// (or to the revive panel when the player's tank falls).
class BattleMode : public eng::Behaviour {
public:
    enum class BattleModeEnum { NULL_ = 0, 等待 = 1, 进场 = 2, 倒计时 = 3, 战斗 = 4, 结算 = 5 };
    // The closing countdown starts when less than this is left of the time limit, in seconds.
    static constexpr float kLastSeconds = 3.f;
    // How far in front of the player the battle's centre lies along the depth axis.
    static constexpr float kCenterDepth = 50.f;

    static BattleMode* mInstance;
    // The same instance under the name the revive panel used first.
    static BattleMode*& self;
    // The controller; logs when there is none.
    static BattleMode* Instance();

    std::vector<eng::Ref<eng::Transform>> playerPoint;
    std::vector<eng::Ref<eng::Transform>> rivalPoint;
    eng::Ref<eng::Transform> judgePoint;
    std::vector<eng::Ref<eng::Transform>> adjustSceneTFs;

    eng::Ref<BattleJudge> battleJudge;
    eng::Ref<BattleObject> battlePlayer;
    eng::Ref<BattleObject> battleRival;

    BattleModeEnum curBattleModeEnum = BattleModeEnum::NULL_;
    bool beRelivePlayer = false;
    bool beUnRelivePlayer = false;
    float curBattleStartWaiteTM = 0.f;
    float curBattleDownTime = 0.f;
    float curBattleTime = 0.f;
    bool beBattleDownTime = false;
    bool beBattleTimeOver = false;
    bool beLastOverTimeAni = false;
    bool beTeach = false;
    bool beEndPK = false;
    bool beStartPKReady = false;
    float curAttackFaceTime = 0.f;
    float lastPlayerHp = 0.f;
    float lastRivalHp = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void SetBattleModeState(BattleModeEnum modeEnum);
    void SetRestart();
    void SetStartPKReady();
    void SetEndPK();
    void SetFaceShow(eng::Transform* facePointTF, int index, bool beRight);
    eng::Vector3 GetBattleCenter() const;
    BattleObject* CreateBattleObj(int roleI, eng::Transform* point);

    // The end test of the fight, each frame in 战斗.
    void CheckBattleSuccess();
    void UpdateShowFace();

    static void Register(eng::TypeBuilder<BattleMode>& t);

private:
    void ReadTap();
    void OpenResult();
    eng::Routine DelayFace(eng::Ref<BattleObject> who, int index, bool beRight, float seconds);
};
