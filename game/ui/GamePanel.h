#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/enemies/BossHp.h"
#include "game/ui/HitAniType.h"

#include <string>
#include <vector>

class CombinationLab;
class GameDoubleHit;
class GoRight;
class Joystick;
class PanelBattlePlay;
class TaskShow;

// The heads-up display of every level: the only path from the player's fingers to the tank while it is open. It
// feeds the joystick and the attack button to the tank every frame, counts the skill cooldowns down, runs the
// skill, combination and pause buttons, and shows what the level reports (boss, waves, combo praise, the fly and
// PK layouts, the win).
class GamePanel : public eng::Behaviour {
public:
    static GamePanel* self;
    static const std::string panelName;

    eng::Ref<eng::GameObject> nomalPanel;
    eng::Ref<eng::GameObject> flyShootPanel;
    eng::Ref<PanelBattlePlay> battlePanel;
    eng::Ref<eng::GameObject> attackBtn;
    eng::Ref<eng::Transform> BossComePanel;
    std::vector<eng::Ref<eng::Image>> playerSkillCDTmImage;
    std::vector<eng::Ref<eng::Button>> playerSkillBtn;
    eng::AssetRef<eng::AudioClip> BossComeAudio;
    bool isAttackBtnDown = false;
    float attackBtnCD = 1.f;
    float tempAttackBtnCD = 0.f;
    std::vector<float> playerSkillCD;
    std::vector<float> playerSkillIsInCD;
    std::vector<float> followCSkillCD;
    std::vector<float> followCSkillIsInCD;
    std::vector<float> followCFlySkilCD;
    std::vector<float> followCFlyShillIsInCD;
    eng::Ref<TaskShow> taskShow;
    eng::Ref<Joystick> joystick;
    eng::Ref<GameDoubleHit> gameDoubleHit;
    eng::Ref<GoRight> goRightAni;
    eng::Ref<BossHp> bossHp;
    eng::Ref<eng::Transform> skillTipAni;
    eng::Ref<eng::GameObject> taskTopShow;
    eng::Ref<eng::GameObject> pauseObj;
    eng::Ref<CombinationLab> combinationLab;
    eng::Ref<eng::GameObject> btnCombination;
    eng::Ref<eng::RectTransform> btnCombinationTF;
    eng::Ref<eng::GameObject> btnCombinationBG;
    eng::Ref<eng::RawImage> transformSkillImg;
    std::vector<std::string> transformSkillImgs;
    bool beTeachFlySkill = false;
    bool beTeachMove = false;
    eng::Vector3 initPos;
    float minSkillCD = 0.f;
    bool beStoryDialog = false;
    bool beGameWinAni = false;
    bool beShowSkillTipAni = false;
    int tipSkillIndex = -1;
    float showSkillTipAniTime = 0.f;
    bool beShowFreeTeach = false;
    float freeTeachDelayTime = 0.f;
    eng::Vector3 initBtnTransformPos;
    bool beTeachBtnTransform = false;
    bool beHasTeachBtnTransform = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Found by name, it may go without ever waking.
    ~GamePanel() override;

    static void OpenPanel();
    // True when the HUD exists and is shown.
    static bool bePanelActive();

    // Opening, cooldowns and per-frame input.
    void GetSkillCD();
    void ShowSkillCD();
    bool CheckShowBtnCombination();
    void AttackBtnDown();
    void AttackBtnUp();
    void SetAttack();
    // Releases the on-screen joystick.
    void SetJoySticMove();
    void SetFreeTeachClose();
    void SetDisAppear();
    void SetAppear();

    // Skill buttons, combination, pause and return.
    void SetReleaseSkills(int i);
    void SetFollowCReleaseSkills(int i);
    void SetFlySkill();
    void BtnCombination();
    void showSkillTipAni();
    void setShowSkillTipAni();
    bool SetTeachBtnTransform(bool beTeach);
    void setStartTaskAni();
    // Opens the pause panel and pauses the game.
    void stopGame();
    void GoBackCapter();

    // Displays and win.
    void showGameWin();
    void showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum);
    void SetShowBossCome();
    void showAnimalWavesNear(int wavenums, int maxwave);
    void showHitAni(HitAniType aniType, const eng::AssetRef<eng::AudioClip>& clip);
    void showGoRightAni(bool show);
    void SetFlyPanel(bool befly);
    void SetFlyStart();
    void SetFlyBossComeWarn();
    void SetShowCardTip(bool beShow);
    void ShowBattleHp(bool bePlayer, int curHp, int maxHp);

private:
    // Ends the combined form's use and puts the skill buttons back.
    friend class CombinationLab;
    void Opening();
    void RebuildSkillCD();
    void BindButtons();
    void showFreeTeach();
    bool SkillBtnShown(int i) const;
    bool SkillBtnEnabled(int i) const;
    void SetSkillBtnShown(int i, bool on);
    void SetFill(int i, float fill);
    eng::Routine GoBackRoutine();
    bool bound_ = false;
};
