#include "game/level/StoryDialogMgr.h"

int StoryDialogMgr::loadCalls = 0;
int StoryDialogMgr::saveCalls = 0;
int StoryDialogMgr::setInitCalls = 0;

void StoryDialogMgr::GetDialogFlag() {
    ++loadCalls;
}

void StoryDialogMgr::SaveDialogFlag() {
    ++saveCalls;
}

void StoryDialogMgr::SetInit() {
    ++setInitCalls;
}
