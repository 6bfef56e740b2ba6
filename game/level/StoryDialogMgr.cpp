/*
 * Chooses the story dialogue for a chapter and moment, and keeps in GamePrefs which ones are over
 * for good. Two marks block a record: beShow, which SetInit clears, and the saved flag at the
 * record's own index. SetShowDialogFlag turns the first into the second, so it has to run before
 * SetInit wipes the marks it reads. Loading, saving and SetInit are static and also work with no
 * table present.
 */
#include "game/level/StoryDialogMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"

#include <string>

using namespace eng;

StoryDialogMgr* StoryDialogMgr::self = nullptr;
std::vector<int> StoryDialogMgr::beShowDialogFlag;
int StoryDialogMgr::loadCalls = 0;
int StoryDialogMgr::saveCalls = 0;
int StoryDialogMgr::setInitCalls = 0;

namespace {

// The index is the record's place in the table, so moving a record gives it another record's saved
// flag.
std::string Key(size_t i) {
    return "beShowDialogFlag" + std::to_string(i);
}

// Reads only as many keys as there are flags; while the vector is empty it reads nothing. A
// missing key counts as 0, not seen.
void ReadFlags() {
    for (size_t i = 0; i < StoryDialogMgr::beShowDialogFlag.size(); ++i)
        StoryDialogMgr::beShowDialogFlag[i] = GamePrefs::GetInt(Key(i), 0);
}

} // namespace

void DialogDetails::Register(TypeBuilder<DialogDetails>& t) {
    t.field("roleType", &DialogDetails::roleType)
        .field("dialogTx", &DialogDetails::dialogTx)
        .field("delaytime", &DialogDetails::delaytime)
        .field("dialogAudioClip", &DialogDetails::dialogAudioClip);
}

void StroyDialog::Register(TypeBuilder<StroyDialog>& t) {
    t.field("chapterI", &StroyDialog::chapterI)
        .field("dialogPath", &StroyDialog::dialogPath)
        .field("dialogList", &StroyDialog::dialogList)
        .field("BeShowAgain", &StroyDialog::BeShowAgain);
}

void StoryDialogMgr::Register(TypeBuilder<StoryDialogMgr>& t) {
    t.field("storyDialog", &StoryDialogMgr::storyDialog);
}

void StoryDialogMgr::Awake() {
    self = this;
    beShowDialogFlag.assign(storyDialog.size(), 0);
    // The save state may have loaded before the table woke: read the flags now that their number is known.
    ReadFlags();
    Object::DontDestroyOnLoad(&gameObject());
}

void StoryDialogMgr::OnDestroy() {
    // A second instance that goes away must not clear the flags of the one now in self.
    if (self != this) return;
    self = nullptr;
    // The flags belong to the table: without it there is nothing to save under its keys.
    beShowDialogFlag.clear();
}

StroyDialog* StoryDialogMgr::beShowDialog(int chapterI, DialogPath path) {
    if (InitSet::self && InitSet::self->beCancleDialog) return nullptr;
    for (size_t i = 0; i < storyDialog.size(); ++i) {
        StroyDialog& d = storyDialog[i];
        const int flag = i < beShowDialogFlag.size() ? beShowDialogFlag[i] : 0;
        // Records are 1-based and the argument 0-based: index 0 finds records with chapterI 1, and
        // -1 finds those with 0. The first match in table order wins. The lookup does not set
        // beShow itself.
        if (d.chapterI == chapterI + 1 && d.dialogPath == path && flag == 0 && !d.beShow) return &d;
    }
    return nullptr;
}

void StoryDialogMgr::SetShowDialogFlag(int chapterI) {
    // The write below uses the table's index, so there must be a flag for each record first.
    if (beShowDialogFlag.size() < storyDialog.size()) beShowDialogFlag.resize(storyDialog.size(), 0);
    for (size_t i = 0; i < storyDialog.size(); ++i) {
        const StroyDialog& d = storyDialog[i];
        if (d.chapterI == chapterI + 1 && d.beShow && !d.BeShowAgain) beShowDialogFlag[i] = 1;
    }
    SaveDialogFlag();
}

void StoryDialogMgr::GetDialogFlag() {
    ++loadCalls;
    ReadFlags();
}

void StoryDialogMgr::SaveDialogFlag() {
    ++saveCalls;
    for (size_t i = 0; i < beShowDialogFlag.size(); ++i)
        GamePrefs::SetInt(Key(i), beShowDialogFlag[i]);
}

void StoryDialogMgr::SetInit() {
    ++setInitCalls;
    if (self)
        for (StroyDialog& d : self->storyDialog)
            d.beShow = false;
}
