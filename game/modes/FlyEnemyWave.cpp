/*
 * Runs the waves of the fly section one at a time and declares the level won after the last.
 * Update either counts towards the start of the next wave or waits for the running one to report
 * that it is over. Switching a wave's object on is what starts it; the wave then works by itself
 * until its over flag lets the sequence go on.
 */
#include "game/modes/FlyEnemyWave.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/core/Tool.h"
#include "game/modes/FlyEnemyWaveCreat.h"
#include "game/modes/FlyShootModel.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/ui/GamePanel.h"

using namespace eng;

// A false here freezes flyTime as well. Since isGameWin is one of the conditions, the win step in
// Update does not repeat while that flag stays set.
bool FlyEnemyWave::CanRun() {
    const Data* d = Data::self;
    const FlyShootModel* fly = FlyShootModel::self;
    if (!d || d->isGameWin || !d->beFlyModel || d->isGameOver) return false;
    if (!fly || fly->curFlyModelState != FlyModelState::Fly_Run) return false;
    const Player* tank = Player::self;
    const FollowC* plane = FollowC::self;
    return tank && !tank->isDead && plane && !plane->isDead;
}

void FlyEnemyWave::Update() {
    if (!CanRun()) return;
    const int count = static_cast<int>(enemyCreatWaves.size());
    const FlyEnemyWaveCreat* running = curEnemyCreatWave.get();
    const bool runningOver = !running || running->BeCreatWaveOver();
    if (curEnemyWaveIndex < count && runningOver) {
        FlyEnemyWaveCreat* next = enemyCreatWaves[static_cast<size_t>(curEnemyWaveIndex)].get();
        // flyTime grows only between waves: with a waitTime of 2, the wave starts once two seconds
        // have built up after the previous one was over.
        flyTime += Tool::deltaTime;
        if (!next) {
            // A wave that is gone is skipped rather than holding the section forever.
            ++curEnemyWaveIndex;
            flyTime = 0.f;
        } else if (flyTime >= next->waitTime) {
            if (FlyEnemyWaveCreat* prev = curEnemyCreatWave.get(); prev && prev != next)
                prev->gameObject().SetActive(false);
            next->gameObject().SetActive(true);
            curEnemyCreatWave = next;
            flyTime = 0.f;
            ++curEnemyWaveIndex;
        }
        return;
    }
    // An empty list gets here on the first running frame, because having no current wave counts as
    // over.
    if (curEnemyWaveIndex >= count && runningOver) {
        if (Data::self) Data::self->isGameWin = true;
        if (GamePanel* hud = GamePanel::self) hud->showGameWin();
    }
}
