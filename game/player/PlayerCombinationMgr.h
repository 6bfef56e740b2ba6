#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Data.h"

#include <vector>

class Player;
class FollowC;

// Owns the combination gauge and the combined form: the transformation (tank jump, plane descent, animation), the
// merge into a combined-form tank, and the break-up that brings the hidden tank and plane back.
class PlayerCombinationMgr : public eng::Behaviour {
public:
    // One combined form.
    struct PlayerCombinationConfig {
        Data::PlayerProperty playerProperty;
        int nomalModeCollectMax = 100;
        float nomalModeUseTime = 15.f;
        int endLessModeCollectMax = 100;
        float endLessModeUseTime = 15.f;
        float jumpStayTime = 2.f;
        float followcOffestY = 2.f;
        // Degrees per frame, not scaled by the frame time.
        float followCRotationSpeed = 3.f;
        float followCDownSpeed = 10.f;
        float delayTransCombinaTM = 0.5f;
    };

    int killBossCollectN = 1;
    int killEnemyCollectN = 1;
    std::vector<PlayerCombinationConfig> combinationConfig;
    // The gauge size of a form missing from combinationConfig.
    int maxCollectN = 100;
    // Not clamped: the display clamps.
    int combinationCollectNum = 0;
    bool beCombinationIng = false;
    int combinationRoleI = 0;
    // 0 waiting for the tank's jump, 1 plane descending, 2 transformation animation, -1 done.
    int transCombinaIndex = 0;
    // The transformation plays, up to the end of the combined form's entry show.
    bool beCombinaAni = false;
    float curJumpStayTime = 0.f;
    float curTransEffectTM = 0.f;
    eng::Vector3 lastFollowCV3;
    eng::Ref<eng::GameObject> followCTransformRoundAni;
    eng::Ref<Player> combPlayer;
    eng::Ref<FollowC> combFollowC;

    // Null, with a debug line, when there is no manager.
    static PlayerCombinationMgr* Instance();
    bool BeCombinationIng() const { return beCombinationIng; }
    int GetCombinationRoleI() const { return combinationRoleI; }
    int GetCombinationCollectN() const { return combinationCollectNum; }
    int GetCombinationCollectMax() const;
    float GetCombinationUseTime() const;
    // Kills and boss hits: the gauge grows only while the current tank is one of the tanks 4 to 6.
    void AddCombinationCollect(int add);
    // In every mode; with beMax the endless gauge of the form is added.
    void SetCombinationCollectN(int index, int add, bool beMax);
    // Gauge emptied, not combined.
    void InitCombination();
    void SetStartTransCombina();
    void ChangePlayerCombination();
    void DisintegrateCombination();

    // The form of a tank role: 4, 5 and 6 give 0, 1 and 2; -1 for the others.
    static int FormOf(int role);
    const PlayerCombinationConfig& Config(int index) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PlayerCombinationMgr>& t);

private:
    // Logs the configuration a level cannot use as it is.
    void CheckConfig() const;
    static PlayerCombinationMgr* mInstance;
};
