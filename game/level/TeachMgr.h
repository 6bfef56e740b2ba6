#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

// Tutorial steps; the value is also the index of the step's saved counter. 12 is not used.
enum class TeachEnum {
    Teach_Null = 0,
    Teach_Move = 1,
    Teach_Attack = 2,
    Teach_Word1 = 3,
    Teach_Tank1_Skill = 4,
    Teach_YSQ = 5,
    Teach_Dead_UP = 6,
    Teach_FreeUp = 7,
    Teach_SaveAnimal1 = 8,
    Teach_SaveAnimal2 = 9,
    Teach_TryRole1 = 10,
    Teach_TryRole2 = 11,
    Teach_UpLV_Back = 13,
    Teach_Relive_Free = 14,
    Teach_FlyModelSkill = 15,
    Teach_FlyModelMove = 16,
    Teach_FlyMoveWord = 17,
    Teach_EndLess = 18,
    教学_对战模式 = 19,
    教学_对战点击屏幕 = 20,
};

// How a step ends; only Limit_Time is treated apart.
enum class TeachLimit { Click_Btn = 0, Click_Scene = 1, Limit_Time = 2 };

// Where a step's text shows.
enum class TeachDialogEnum {
    Dialog_Null = 0,
    Dialog_Nomal_Da = 1,
    Dialog_Role1 = 2,
    Dialog_Role2 = 3,
    Dialog_Nomal_Er = 4
};

// Directions of the tutorial's pointing finger.
enum class TeachFingerDic { F_LeftDown = 0, F_RightDown = 1, F_LeftUp = 2, F_RightUp = 3 };

// One step record of the tutorial table. Several records may share a step, one per chapter.
struct TeachControl {
    TeachEnum teachEnum = TeachEnum::Teach_Null;
    // 1-based chapter number; -1 any chapter.
    int teachChaperI = -1;
    // Times the step may be shown; -1 unlimited.
    int teachMaxTime = 1;
    TeachLimit teachLimit = TeachLimit::Click_Btn;
    std::string teachWord;
    bool beTeachBtn = false;
    // Written when the step opens: the taught button and its parent before the step.
    eng::Ref<eng::Transform> teachBtn;
    eng::Ref<eng::Transform> teachBtnParent;
    float limitTime = 0.f;
    float clickDelayTime = 0.f;
    bool beTeachFinger = false;
    bool beStopTime = false;
    TeachFingerDic fingerDic = TeachFingerDic::F_LeftDown;
    eng::Vector3 fingerPos;
    bool beFingerLight = false;
    TeachDialogEnum dialogEnum = TeachDialogEnum::Dialog_Null;
    eng::Vector2 dialogPos;
    bool bePlayAudio = false;
    eng::AssetRef<eng::AudioClip> audioClip_teach;

    static void Register(eng::TypeBuilder<TeachControl>& t);
};

// The tutorial's step table and its saved counters, which decide whether a step may still be shown. A scene
// component kept across scenes; the counters are static so that the save state can load and write them before
// the table has woken.
class TeachMgr : public eng::Behaviour {
public:
    static constexpr int kTeachCount = 30;
    // Counter values: 0 never shown, n > 0 shown n times, -2 finished for good.
    static constexpr int kFinished = -2;

    static TeachMgr* self;
    // Element i belongs to TeachEnum i; saved under "teachTimes" + (i + 1).
    static std::vector<int> saveTeachItemTimes;
    // Calls of the loader and the saver, for the save state's checks.
    static int loadCalls;
    static int saveCalls;

    std::vector<TeachControl> teachControl;

    void Awake() override;
    void OnDestroy() override;

    static int getTeachTimes(TeachEnum teachEnum);
    // -2 marks the step finished; any other value is added to its counter. Then every counter is written; the
    // store is flushed by the next full save.
    static void setTeachTimes(TeachEnum teachEnum, int timenum);
    // A level played to its end, won or lost, leaves the opening steps (and chapter 5's fly steps) behind.
    static void FinishLevelEndSteps(int chapterI);
    static void SaveTeachItemTimes();
    static void GetTeachItemTimes();

    // The first record that lets the step show in this 1-based chapter now, or null (valid for the caller's call).
    static TeachControl* CheckTeach(TeachEnum teachenum, int chapterI);
    // Whether the step is over for good; false when the table does not know the step.
    static bool CheckTeachOver(TeachEnum teachenum);

    static void Register(eng::TypeBuilder<TeachMgr>& t);
};
