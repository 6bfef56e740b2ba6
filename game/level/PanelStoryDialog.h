#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/StoryDialogMgr.h"
#include "game/ui/PanelBase.h"

#include <vector>

class DoDialogAni;

// The story dialogue panel: the speakers' portraits and one line at a time with typewriter text, the game held
// from the first line until after the last. A tap completes a typing line, the next tap moves on; a line left
// alone moves on after its time. The end of some moments starts what follows them (the level-clear screen, the
// fly section).
class PanelStoryDialog : public PanelBase {
public:
    static constexpr const char* panelName = "PanelStoryDialog";
    static PanelStoryDialog* self;

    // One speaker slot: its portrait and its text.
    struct DialogTF {
        eng::Ref<eng::Transform> dialogRole;
        eng::Ref<DoDialogAni> dialogText;
        static void Register(eng::TypeBuilder<DialogTF>& t);
    };

    // Every opening asked for, played or not.
    struct Request {
        int chapterI;
        DialogPath path;
    };
    static std::vector<Request> requests;

    // Indexed by DialogRole.
    std::vector<DialogTF> dialogDetailsTF;
    // The full-screen tap area.
    eng::Ref<eng::GameObject> btnTouch;
    // The dialogue playing: its index in the table, -1 none.
    int stroyDialogI = -1;
    // The line shown; -1 none.
    int dialogListIndex = -1;
    // The tap has completed the typing of the current line.
    bool beChangeNext = false;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Plays the dialogue of the 0-based chapter (or -1) and moment; true when one started.
    static bool OpenPanel(int chapterI, DialogPath path);
    static bool bePanelActive();
    bool openPanel(int chapterI, DialogPath path);
    void ShowNextDialogIndex();
    void BtnTouch();

    static void Register(eng::TypeBuilder<PanelStoryDialog>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    StroyDialog* Playing();
    DoDialogAni* TextOf(const DialogDetails& line);
    eng::Routine LineTimer(int index, float seconds);
    static void EndAction(DialogPath path);

    bool pauseHeld_ = false;
    bool woke_ = false;
    DialogPath playingPath_ = DialogPath::Path_Null;
};
