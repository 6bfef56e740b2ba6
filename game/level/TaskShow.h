#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

#include <vector>

class CardControlEffect;
class GameWinAni;
class TaskEndLessWave;
class TaskStart;
class TaskTip;
class TipRewardRole;

// The HUD's task display: the goal banner at the start, the waves tip, the endless banners and the win
// animations, after which it routes the player on (offers, the closing dialogue, the level-clear screen, or the
// endless chest). The endless widgets may be missing from a layout.
class TaskShow : public eng::Behaviour {
public:
    eng::Ref<TaskStart> taskStart;
    eng::Ref<TaskTip> taskTip;
    eng::Ref<GameWinAni> winAni;
    eng::Ref<GameWinAni> endLessWinAni;
    eng::Ref<CardControlEffect> cardControlEffect;
    eng::Ref<TaskEndLessWave> taskEndLessWave;
    eng::Ref<eng::GameObject> taskEndLessStart;
    eng::Ref<TipRewardRole> tipRewardRole;
    // Boss name pictures by ChapterBossEnum.
    std::vector<eng::AssetRef<eng::Sprite>> resuceBossImg;

    int startTaskCalls = 0;
    int winAniEnds = 0;
    int waveNums = 0;
    int maxWave = 0;

    void OnEnable() override;

    void setStartTask();
    void showAnimalWavesNear(int wavenums, int maxwave);
    // The endless wave banner: 6.5 s after the first wave is loaded, at once for later ones.
    void SetEndLessWaveStart(int num);
    void ShowTipRewardRole();
    // Plays the win animation of the mode; its end hands over to the level's result.
    void showGameWinAni();

    // The boss picture of kind i, or an empty sprite.
    eng::AssetRef<eng::Sprite> BossImg(int i) const;

private:
    eng::Routine EndLessWaveStart(int num);
    void ChapterWinBack();
};
