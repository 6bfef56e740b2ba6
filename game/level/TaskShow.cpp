#include "game/level/TaskShow.h"

#include "game/core/Data.h"
#include "game/ui/GameWinAni.h"

void TaskShow::showGameWinAni() {
    ++winAniCalls;
    const bool endless = Data::self && Data::self->curGameMode == GameMode::无尽模式;
    GameWinAni* ani = endless ? endLessWinAni.get() : winAni.get();
    eng::Ref<TaskShow> me(this);
    auto back = [me] {
        if (TaskShow* t = me.get()) ++t->winAniEnds;
    };
    if (ani)
        ani->showWinAni(back);
    else
        back();
}
