/*
 * Plays a story dialogue line by line while the game is paused. An open request is looked up in
 * StoryDialogMgr, and a dialogue found there takes the pause and shows its first line. Timers and
 * taps both move on through the same step function, which past the last line clears the state,
 * gives back the pause, hides the panel and runs the follow-up for the path. The flag pauseHeld_
 * pairs each pause taken with one release, whichever way the dialogue ends.
 */
#include "game/level/PanelStoryDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/ChapterMgr.h"
#include "game/level/DoDialogAni.h"
#include "game/player/FollowC.h"
#include "game/ui/GamePanel.h"

using namespace eng;

PanelStoryDialog* PanelStoryDialog::self = nullptr;
std::vector<PanelStoryDialog::Request> PanelStoryDialog::requests;

void PanelStoryDialog::DialogTF::Register(TypeBuilder<DialogTF>& t) {
    t.field("dialogRole", &DialogTF::dialogRole).field("dialogText", &DialogTF::dialogText);
}

void PanelStoryDialog::Register(TypeBuilder<PanelStoryDialog>& t) {
    t.base<PanelBase>()
        .field("dialogDetailsTF", &PanelStoryDialog::dialogDetailsTF)
        .field("btnTouch", &PanelStoryDialog::btnTouch)
        .method("BtnTouch", &PanelStoryDialog::BtnTouch);
}

void PanelStoryDialog::Awake() {
    self = this;
    woke_ = true;
    AddEventListener({btnTouch});
}

void PanelStoryDialog::OnDisable() {
    // Hidden from outside in the middle of a dialogue: the hold goes with it.
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    // At -1 a tap is ignored and a leftover line timer no longer matches its index, so neither can
    // revive the hidden dialogue.
    dialogListIndex = -1;
}

void PanelStoryDialog::OnDestroy() {
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    if (self == this) self = nullptr;
}

bool PanelStoryDialog::OpenPanel(int chapterI, DialogPath path) {
    // Recorded before the lookup, so requests that end up showing nothing are in the list as well.
    requests.push_back({chapterI, path});
    if (!FindPanel(self, panelName)) return false;
    const bool played = self->openPanel(chapterI, path);
    // A panel that has never been shown has not woken and would not let go of `self` when destroyed: it is
    // looked up again next time instead.
    if (!played && !self->woke_) self = nullptr;
    return played;
}

bool PanelStoryDialog::bePanelActive() {
    return IsShown(self);
}

// The dialogue is kept as an index and looked up on each use, so a table that has shrunk or gone
// gives null instead of a stale pointer.
StroyDialog* PanelStoryDialog::Playing() {
    StoryDialogMgr* mgr = StoryDialogMgr::self;
    if (!mgr || stroyDialogI < 0 || stroyDialogI >= static_cast<int>(mgr->storyDialog.size())) return nullptr;
    return &mgr->storyDialog[static_cast<size_t>(stroyDialogI)];
}

bool PanelStoryDialog::openPanel(int chapterI, DialogPath path) {
    StoryDialogMgr* mgr = StoryDialogMgr::self;
    StroyDialog* d = mgr ? mgr->beShowDialog(chapterI, path) : nullptr;
    if (!d) {
        // A dialogue already playing stays; only an idle panel is put away.
        if (!pauseHeld_) gameObject().SetActive(false);
        return false;
    }
    if (pauseHeld_) {
        // One dialogue at a time: the one playing ends here without its follow-up.
        StopAllRoutines();
    } else {
        TimeScale::SetPause(true);
        pauseHeld_ = true;
    }
    gameObject().SetActive(true);
    dialogListIndex = -1;
    for (DialogTF& slot : dialogDetailsTF) {
        if (slot.dialogRole) slot.dialogRole->gameObject().SetActive(false);
        if (slot.dialogText) slot.dialogText->gameObject().SetActive(false);
    }
    d->beShow = true;
    // The distance from the start of the table is the index: an entry two places in gives 2. This
    // needs beShowDialog to return a pointer into that same vector.
    stroyDialogI = static_cast<int>(d - mgr->storyDialog.data());
    playingPath_ = d->dialogPath;
    ShowNextDialogIndex();
    return true;
}

DoDialogAni* PanelStoryDialog::TextOf(const DialogDetails& line) {
    const int slot = static_cast<int>(line.roleType);
    if (slot < 0 || slot >= static_cast<int>(dialogDetailsTF.size())) return nullptr;
    return dialogDetailsTF[static_cast<size_t>(slot)].dialogText.get();
}

void PanelStoryDialog::ShowNextDialogIndex() {
    ++dialogListIndex;
    StroyDialog* d = Playing();
    // With three lines the index runs 0, 1, 2 and then 3, which fails this test and ends the
    // dialogue. A dialogue that can no longer be found ends the same way, so the pause is not left
    // on.
    if (d && dialogListIndex >= 0 && dialogListIndex < static_cast<int>(d->dialogList.size())) {
        beChangeNext = false;
        for (DialogTF& slot : dialogDetailsTF)
            if (slot.dialogRole) slot.dialogRole->gameObject().SetActive(false);
        const DialogDetails& line = d->dialogList[static_cast<size_t>(dialogListIndex)];
        const int s = static_cast<int>(line.roleType);
        if (s >= 0 && s < static_cast<int>(dialogDetailsTF.size())) {
            DialogTF& slot = dialogDetailsTF[static_cast<size_t>(s)];
            if (slot.dialogRole) slot.dialogRole->gameObject().SetActive(true);
            if (slot.dialogText) slot.dialogText->SetDialogStr(line.dialogTx);
        }
        if (line.dialogAudioClip && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(line.dialogAudioClip);
        StartRoutine(LineTimer(dialogListIndex, line.delaytime));
        return;
    }
    // Past the last line.
    const DialogPath path = playingPath_;
    dialogListIndex = -1;
    stroyDialogI = -1;
    playingPath_ = DialogPath::Path_Null;
    StopAllRoutines();
    if (pauseHeld_) TimeScale::SetPause(false);
    pauseHeld_ = false;
    gameObject().SetActive(false);
    EndAction(path);
}

Routine PanelStoryDialog::LineTimer(int index, float seconds) {
    if (Data::self) {
        co_await Data::self->GameDelayTime(seconds);
    } else {
        co_await WaitRealSeconds{seconds};
    }
    if (dialogListIndex == index) ShowNextDialogIndex();
}

void PanelStoryDialog::EndAction(DialogPath path) {
    switch (path) {
    case DialogPath::Path_ChapterEnd:
        PanelGameSuccess::OpenPanel();
        break;
    case DialogPath::Path_FlySky:
        if (ChapterMgr::self) ChapterMgr::self->ShowFlyShootModel();
        break;
    // PanelTeach::StartFlySection takes the same steps when no dialogue opens for this path; the
    // two have to stay alike.
    case DialogPath::Path_FlyMoveTeach:
        if (FollowC* plane = FollowC::self) plane->SetState(FollowC::StateEnum::FlyShoot_Ready);
        if (GamePanel* hud = GamePanel::self) {
            hud->SetFlyPanel(true);
            hud->SetFlyStart();
        }
        break;
    default:
        break;
    }
}

void PanelStoryDialog::OnButtonClick(GameObject* go) {
    if (go && go == btnTouch.get()) BtnTouch();
}

void PanelStoryDialog::BtnTouch() {
    if (dialogListIndex < 0) return;
    StroyDialog* d = Playing();
    // The first tap on a line still being typed completes it and sets beChangeNext; the next tap
    // moves on. A line whose text is finished, or that has no text widget, moves on at the first
    // tap.
    if (!beChangeNext && d && dialogListIndex < static_cast<int>(d->dialogList.size())) {
        DoDialogAni* text = TextOf(d->dialogList[static_cast<size_t>(dialogListIndex)]);
        if (text && text->showDialogAni) {
            text->SetDialogOver();
            beChangeNext = true;
            return;
        }
    }
    ShowNextDialogIndex();
}
