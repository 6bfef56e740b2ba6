#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// The in-level HUD. Only what the central state and the panel manager call is here so far: the rebuild of its
// skill cooldowns, the release of its joystick and attack button, and the pause; calls are counted.
class GamePanel : public eng::Behaviour {
public:
    static GamePanel* self;

    int getSkillCDCalls = 0;
    int setJoySticMoveCalls = 0;
    int attackBtnUpCalls = 0;
    int stopGameCalls = 0;

    void Awake() override;
    void OnDestroy() override;

    // True when the HUD exists and is shown.
    static bool bePanelActive();

    void GetSkillCD() { ++getSkillCDCalls; }
    // Releases the on-screen joystick.
    void SetJoySticMove() { ++setJoySticMoveCalls; }
    void AttackBtnUp() { ++attackBtnUpCalls; }
    // Opens the pause panel and pauses the game.
    void stopGame() { ++stopGameCalls; }

    static void Register(eng::TypeBuilder<GamePanel>&);
};
