#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/GameStateEnum.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/SetInCanvas.h"

#include <functional>
#include <string>
#include <vector>

// The root of the user interface, on an object kept across scene loads: owns the canvas every panel lives
// under, finds or loads panels by template name, runs the back-key stack, and carries what widgets and actors
// share (the UI camera, the loading panel, the toast layer, the level music, two level flags).
class UiMgr : public eng::Behaviour {
public:
    // Who speaks a dialogue line.
    enum class DialogueType { Player = 0, FollowT = 1, FollowC = 2, Enemy = 3 };
    // The kind of a level dialogue.
    enum class DialogueEnum { StartDia = 0, EndDia = 1, BossDia = 2, TriggerDia = 3 };
    struct DialogueOfRole {
        DialogueType speaker = DialogueType::Player;
        std::string word;
    };
    struct SkillAudio {
        std::vector<eng::AssetRef<eng::AudioClip>> audioClips;
    };
    // The colour sets of digit pictures.
    enum class NumSpriteEnum {
        Yellow = 0,
        Red = 1,
        White = 2,
        Green = 3,
        CoinsNum = 4,
        RMBNum = 5,
        LevelNum = 6,
        LvNum = 7,
        HurtNum = 8,
        PowerNum = 9,
        RMB_YellowNum = 10,
        HeartNum = 11,
        BossHp = 12,
        WaveNum = 13,
        HitNum = 14,
        TargetNum = 15,
        ChapterNum = 16,
        RMB_Blue = 17,
        DistanceNum = 18,
        EndLessWaveNum = 19,
        EndLessWaveNum1 = 20,
        PKDownCount = 21,
    };

    static std::string UiResPath;
    static UiMgr* self;

    eng::Ref<eng::GameObject> uiCanvas;
    eng::Ref<eng::RectTransform> uiCanvasTF;
    // The back-key stack; the last entry is the top.
    std::vector<std::function<void()>> PanelAction;
    GameStateEnum curGameState = GameStateEnum::ST_GamePanel;
    eng::Ref<PanelLoading> panelLoading;
    eng::Ref<PanelShowTips> panelShowTips;
    std::vector<SkillAudio> playerSkillAudios;
    eng::AssetRef<eng::AudioClip> gameBgAudio;
    eng::AssetRef<eng::AudioClip> BossBgAudio;
    eng::Ref<eng::Camera> UICamera;
    bool isNonShowHpTF = false;
    bool IsPlayerInSkill = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The direct child of the canvas with exactly this name, else a new copy of the template of that name
    // from the resource root placed under the canvas (its name carries the copy suffix, so the next call
    // makes another copy); null when there is neither.
    eng::Transform* GetPanel(const std::string& panelName);
    // Leaving the title screen for a level: hides every panel on the UI canvas but the loading panel, the toasts
    // and, with keepTeach, the tutorial overlay.
    void HideMenuPanels(bool keepTeach = false);
    // A UI position at an anchor of the canvas, offset by offestV3.
    eng::Vector3 SetPosInCanvas(SetInCanvas setIn, const eng::Vector3& offestV3);
    // No sprite disables the image; a sprite enables it and shows the sprite.
    static void SetSpriteCustom(eng::Image* im, const eng::AssetRef<eng::Sprite>& sp);
    // Scales x and y of each transform by the screen's aspect ratio against 16:9; a missing list is ignored.
    void SetAdjustScene(const std::vector<eng::Ref<eng::Transform>>* tfs);
    // Greys out every image of the tree.
    void setShadowColor(eng::Transform* _trans, bool beshadowchild);
    // From the vehicle selection to the chapter map, loading the world pool's scene first when needed.
    void loadGameData(bool beShowGoal, bool beShowEndlessGoal);
    // Loads a scene behind the loading panel.
    eng::Routine loadChapterScene(std::string str_name);
    // Loads the scene "Data", binds its world pool and opens the chapter map.
    eng::Routine LoadDataScene();
    void SetGameState(GameStateEnum newStateEnum, bool change);

    static void Register(eng::TypeBuilder<UiMgr>& t);
};
