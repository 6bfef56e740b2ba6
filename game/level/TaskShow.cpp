/*
 * Switches the HUD's task widgets on when the level calls for them, and after a win decides which
 * panel comes next. OnEnable starts with them hidden, and each request then shows its own widget,
 * skipping one that is absent. The game mode splits both ends of a level: endless has its own
 * start object, win animation and treasure panel, while chapters use TaskStart and ChapterWinBack.
 */
#include "game/level/TaskShow.h"

#include "engine/core/Waits.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/CardControlEffect.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/ChapterMgr.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/TaskEndLessWave.h"
#include "game/level/TaskStart.h"
#include "game/level/TaskTip.h"
#include "game/level/TipRewardRole.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PageLog.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/GamePanel.h"
#include "game/ui/GameWinAni.h"

using namespace eng;

namespace {

template <class T> void Hide(const Ref<T>& r) {
    if (T* c = r.get()) c->gameObject().SetActive(false);
}

bool Endless() {
    return Data::self && Data::self->curGameMode == GameMode::无尽模式;
}

void LogPage(LogmentPathEnum page) {
    if (Logment::self)
        Logment::self->setPageGoto(PageLog(PageEnum::Page_Change, LogmentMgr::GetLogmentPathName(page), page));
}

} // namespace

void TaskShow::OnEnable() {
    Hide(winAni);
    Hide(taskStart);
    Hide(taskTip);
    Hide(cardControlEffect);
    Hide(taskEndLessWave);
    if (GameObject* o = taskEndLessStart.get()) o->SetActive(false);
    Hide(tipRewardRole);
    Hide(endLessWinAni);
}

AssetRef<Sprite> TaskShow::BossImg(int i) const {
    if (i < 0 || i >= static_cast<int>(resuceBossImg.size())) return {};
    return resuceBossImg[static_cast<size_t>(i)];
}

// The endless branch plays the start sound here; for a chapter, TaskStart plays it. Without a
// current chapter no banner shows.
void TaskShow::setStartTask() {
    ++startTaskCalls;
    if (Endless()) {
        if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_TargetApp);
        if (GameObject* o = taskEndLessStart.get()) o->SetActive(true);
        return;
    }
    const ChapterMgr::ChapterContrl* c = ChapterMgr::self ? ChapterMgr::self->CurChapter() : nullptr;
    if (TaskStart* t = taskStart.get(); t && c) t->ShowTaskStart(*c);
}

// The counts are stored even when the layout has no tip to show them.
void TaskShow::showAnimalWavesNear(int wavenums, int maxwave) {
    waveNums = wavenums;
    maxWave = maxwave;
    if (TaskTip* t = taskTip.get()) t->showTaskTip(wavenums, maxwave);
}

void TaskShow::SetEndLessWaveStart(int num) {
    StartRoutine(EndLessWaveStart(num));
}

// Waves after the first still wait a frame, so their banner is not up yet when SetEndLessWaveStart
// returns.
Routine TaskShow::EndLessWaveStart(int num) {
    if (num == 1)
        co_await WaitSeconds{6.5f};
    else
        co_await NextFrame{};
    if (TaskEndLessWave* w = taskEndLessWave.get()) w->SetShowEndLessWave(num);
}

void TaskShow::ShowTipRewardRole() {
    if (TipRewardRole* t = tipRewardRole.get()) t->SetShowTipRewardRole();
}

void TaskShow::showGameWinAni() {
    // Read once and captured below, so the result matches the animation that was played even if
    // the mode changes meanwhile.
    const bool endless = Endless();
    GameWinAni* ani = endless ? endLessWinAni.get() : winAni.get();
    // The animation can outlast this component; the callback asks the Ref again and does nothing
    // if it is gone.
    Ref<TaskShow> me(this);
    auto back = [me, endless] {
        TaskShow* t = me.get();
        if (!t) return;
        ++t->winAniEnds;
        if (endless)
            PanelEndLessGetTreasure::OpenPanel();
        else
            t->ChapterWinBack();
    };
    // Without an animation the result follows at once, so a missing widget cannot hold up the end
    // of the level.
    if (ani)
        ani->showWinAni(back);
    else
        back();
}

void TaskShow::ChapterWinBack() {
    // The player has left the level while the animation played.
    if (!GamePanel::bePanelActive()) return;
    Data* d = Data::self;
    if (!d) return;
    // Either source is enough to allow offers. Each offer below also has its own chapter and
    // purchase conditions.
    const bool offers = ShowGiftBox::beShowTryRoleBuy() || (InitSet::self && InitSet::self->popUpPayment);
    // After the first chapter (index 0). An opened offer ends the routing here, so this call opens
    // neither the closing dialogue nor the success panel.
    if (d->selectChapterI == 0 && offers && !PanelGiftRole1CJ::CheckBuy()) {
        LogPage(LogmentPathEnum::Path_CJHT);
        PanelGiftRole1CJ::OpenPanel(true, false);
        return;
    }
    // After the third chapter (index 2). The size test must come before the read of entry 5, since
    // a shorter list has no such entry.
    if (d->selectChapterI == 2 && offers && d->_savePlayers.size() > 5 && d->_savePlayers[5].level <= 0 &&
        !d->saveVip3) {
        LogPage(LogmentPathEnum::Path_Vip3);
        PanelVip_ZhiZun::OpenPanel(true, false);
        return;
    }
    // The success panel opens from here only when no closing dialogue did.
    if (!PanelStoryDialog::OpenPanel(d->selectChapterI, DialogPath::Path_ChapterEnd)) PanelGameSuccess::OpenPanel();
}
