#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The endless mode manager. Only the enemy strength level of the run, the distance count and the station are
// here so far.
class EndLessModeMgr : public eng::Behaviour {
public:
    int curEnemyLevel = 1;
    // The current wave of the run.
    int waveNum = 0;
    // Metres moved in the run.
    float moveDistance = 0.f;
    // z where the current distance count started.
    float playerPosZ = 0.f;
    // The current supply station; the go-right hint waits while it is active.
    eng::Ref<eng::GameObject> stationObj;
    bool playerComeIn = false;

    // Logs "mInstance is not Exist" and answers null when there is no manager.
    static EndLessModeMgr* Instance();

    // The tank has driven in: the distance count starts from its z.
    void SetPlayerComeIn();
    // A wave's room was cleared; obj is the road section of that wave.
    void SetMissionOver(eng::GameObject* obj) { missionOverObj = obj; }
    eng::Ref<eng::GameObject> missionOverObj;
    // Readies a new run.
    void Init();

    void Awake() override;
    void OnDestroy() override;

private:
    static EndLessModeMgr* mInstance;
};
