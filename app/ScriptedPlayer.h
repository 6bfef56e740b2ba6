#pragma once
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// Plays a level the way a person does: only by touching the HUD and tapping the buttons of the panels it
// shows. It reads the scene to decide where to drive and which button to press, and never calls the game to win.
class ScriptedPlayer {
public:
    // Ended: an endless run reached its results and the player left them.
    enum class Outcome { Playing, Won, Lost, Ended };

    struct Options {
        // Touch nothing during play, decline the revive and leave from the fail panel.
        bool standStill = false;
        // In an endless run: leave through the pause screen once this many chests were opened (0: play on until
        // the tank falls for good).
        int endlessWaves = 0;
        // Where the results send the player: the garage, or the endless goal again.
        bool endlessAgain = false;
        // A win counts once the level-clear screen is up: the closing dialogue before it is tapped through.
        bool untilClearScreen = false;
    };

    ScriptedPlayer();
    explicit ScriptedPlayer(Options options);

    // Looks at the screen and moves the fingers; call once per frame, before the frame is stepped.
    void Tick();
    // Lifts every finger still down.
    void Release();

    Outcome outcome() const { return outcome_; }
    bool over() const { return outcome_ != Outcome::Playing; }
    // The panels it answered, in order (for logs and tests).
    const std::vector<std::string>& answered() const { return answered_; }
    // Skill buttons it pressed.
    int skillTaps() const { return skillTaps_; }
    // Endless chests seen to their end, and supply panels answered.
    int chestsOpened() const { return chests_; }
    int suppliesAnswered() const { return supplies_; }
    // Taps on the PK duel's screen.
    int duelTaps() const { return duelTaps_; }

private:
    bool AnswerPanels();
    // The endless run's own panels and the way out of it; true when it took this look.
    bool AnswerEndless();
    // A gift or VIP offer is closed, as a player who does not buy closes it.
    bool DeclineOffers();
    void TapBackKey(const char* panel);
    // Taps a panel's button once per look; true when the panel was shown.
    bool Answer(const char* panel, eng::GameObject* button);
    void Drive();
    // The PK start's repair tip: repairs when the coins cover it (fetching the video's coins first when offered),
    // else leaves it; false when the tip is not shown.
    bool AnswerPkRepair();
    // In a PK duel: taps the battlefield at a steady pace; false outside a duel.
    bool TapDuel();
    void HoldStick(float direction);
    void LiftStick();
    void HoldAttack();
    void LiftAttack();
    void UseSkills();
    // In the fly section: drags a finger so the plane lines up with the nearest enemy ahead. False outside it.
    bool SteerPlane();
    void LiftFlyFinger();
    // Direction to drive: +1 right, -1 left, 0 to hold still.
    float ChooseDirection() const;
    // True while the tank gives ground because the fight has stalled.
    bool WatchStall();
    // The win screen's route has been taken since the player began.
    bool WinRouteTaken() const;

    Options options_;
    Outcome outcome_ = Outcome::Playing;
    std::vector<std::string> answered_;
    bool stickDown_ = false;
    eng::Vector2 stickAt_;
    float stickDirection_ = 0.f;
    bool attackDown_ = false;
    eng::Vector2 attackAt_;
    // Frames to wait before the next tap, so a button is pressed once per look rather than every frame.
    int tapCooldown_ = 0;
    // The phone's back key was pressed in the last tick and is let go in this one.
    bool backKeyDown_ = false;
    int skillTaps_ = 0;
    bool flyDown_ = false;
    eng::Vector2 flyAt_;
    // Enemies' summed health at the last look, frames it has not moved, frames left of giving ground.
    long long lastEnemyHealth_ = 0;
    int stallFrames_ = 0;
    int backOffFrames_ = 0;
    int duelTaps_ = 0;
    int duelCooldown_ = 0;
    // The win route's counters when the player began.
    int successOpens_ = 0;
    int giftOpens_ = 0;
    int vipOpens_ = 0;
    // Endless run: the chest shown at the last look, chests and supply panels seen, the way out taken.
    bool chestShown_ = false;
    bool supplyShown_ = false;
    int chests_ = 0;
    int supplies_ = 0;
    bool leaving_ = false;
    bool leftResults_ = false;
};
