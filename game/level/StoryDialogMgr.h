#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

// The moment of a level a story dialogue belongs to.
enum class DialogPath {
    Path_Null = 0,
    Path_ChapterStart = 1,
    Path_ChapterEnd = 2,
    Path_OrvaneProvocation = 3,
    Path_FlySky = 4,
    Path_OrvaneEscape = 5,
    Path_OrvaneAppear = 6,
    Path_FlyMoveTeach = 7,
    Path_EndLessStart = 8,
    Path_PKStart = 9,
};

// The speaker of a line; also the index of its slot on the dialogue panel.
enum class DialogRole { Role_BRN = 0, Role_TMB = 1, Role_VST = 2, Role_Pellum = 3, Role_JQR = 4, Role_Orvane = 5 };

// One line of a dialogue.
struct DialogDetails {
    DialogRole roleType = DialogRole::Role_BRN;
    std::string dialogTx;
    // The line moves on by itself after this many seconds.
    float delaytime = 5.f;
    eng::AssetRef<eng::AudioClip> dialogAudioClip;

    static void Register(eng::TypeBuilder<DialogDetails>& t);
};

// One dialogue of the table: a chapter's moment and its lines.
struct StroyDialog {
    // 1-based chapter; 0 for the endless and duel dialogues, asked for with chapter index -1.
    int chapterI = 0;
    DialogPath dialogPath = DialogPath::Path_Null;
    std::vector<DialogDetails> dialogList;
    // Never marked as seen for good.
    bool BeShowAgain = false;
    // Shown in the current level attempt.
    bool beShow = false;

    static void Register(eng::TypeBuilder<StroyDialog>& t);
};

// The story dialogue table and its seen-for-good flags, saved as "beShowDialogFlag" + record index. A scene
// component kept across scenes; the flags are static so the save state can load and write them.
class StoryDialogMgr : public eng::Behaviour {
public:
    static StoryDialogMgr* self;
    // One per record of the table; 1 = seen for good.
    static std::vector<int> beShowDialogFlag;
    // Calls of the loader, the saver and the attempt's reset, for the save state's checks.
    static int loadCalls;
    static int saveCalls;
    static int setInitCalls;

    std::vector<StroyDialog> storyDialog;

    void Awake() override;
    void OnDestroy() override;

    // The dialogue to play now for the 0-based chapter (or -1) and moment, or null (valid for the caller's call).
    StroyDialog* beShowDialog(int chapterI, DialogPath path);
    // Marks as seen for good the dialogues of the chapter shown in this attempt (unless they may show again),
    // then saves.
    void SetShowDialogFlag(int chapterI);

    static void GetDialogFlag();
    static void SaveDialogFlag();
    // Clears the shown-in-this-attempt mark of every dialogue.
    static void SetInit();

    static void Register(eng::TypeBuilder<StoryDialogMgr>& t);
};
