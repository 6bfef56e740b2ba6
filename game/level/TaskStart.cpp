/*
 * Fills and shows the goal banner for one chapter, then takes it down when its animation is over.
 * ShowTaskStart turns the object on, leaves one goal marker visible with its number or boss
 * picture, and has ShowTaskWord fill the text slots. Update then waits for the animator, hides the
 * object and tells GamePanel to show the card tip.
 */
#include "game/level/TaskStart.h"

#include "game/core/SoundEffectMgr.h"
#include "game/level/TaskShow.h"
#include "game/services/ADControl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/SpriteNumber.h"

#include <cmath>

using namespace eng;

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
} // namespace

// One of the two contents is on at a time; the choice is made anew at each enabling.
void TaskStart::OnEnable() {
    const bool ad = ADControl::BeShowVIVOAD();
    Show(adContent, ad);
    Show(nomalContent, !ad);
}

void TaskStart::Update() {
    Animator* a = myAnimator.get();
    // A normalized time of 1 is one full pass of the state. With no animator the banner closes at
    // the first update.
    if (a && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f) return;
    gameObject().SetActive(false);
    // Hiding the object stops its updates, so this is asked once per showing.
    if (GamePanel::self) GamePanel::self->SetShowCardTip(true);
}

void TaskStart::ShowTaskStart(const ChapterMgr::ChapterContrl& c) {
    gameObject().SetActive(true);
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_TargetApp);
    // The banner is reused, so the previous goal's marker has to go before the new one is shown.
    for (auto* m : {&task_ResuceAnimals, &task_ResuceAnimalWave, &task_LimitTime, &task_ResuceBoss, &task_ReachEnd})
        Show(*m, false);
    switch (c.chapterType) {
    case ChapterTargetType::Resuce_Animal:
        Show(task_ResuceAnimals, true);
        if (SpriteNumber* n = resuceAnimalsNum.get()) n->setNumber(c.resuceAnimalNum);
        break;
    case ChapterTargetType::Resuce_Animal_Mode:
        Show(task_ResuceAnimalWave, true);
        if (SpriteNumber* n = resuceAnimalWaveNum.get()) n->setNumber(c.resuceAnimalModeNums);
        break;
    case ChapterTargetType::Limit_Time:
        Show(task_LimitTime, true);
        if (SpriteNumber* n = limitTimeNum.get()) n->setNumber(c.limitTime);
        break;
    case ChapterTargetType::Resuce_Boss:
        Show(task_ResuceBoss, true);
        if (Image* img = resuceBossImg.get(); img && taskShow)
            img->sprite = taskShow->BossImg(static_cast<int>(c.bossEnum));
        break;
    case ChapterTargetType::Reach_End:
        Show(task_ReachEnd, true);
        break;
    }
    ShowTaskWord(c);
}

void TaskStart::ShowTaskWord(const ChapterMgr::ChapterContrl& c) {
    const size_t offset = c.chapterType == ChapterTargetType::Resuce_Boss ? 2u * static_cast<size_t>(c.bossEnum) : 0u;
    for (const TaskWord& w : taskWords) {
        if (w.chapterType != c.chapterType) continue;
        for (size_t j = 0; j < taskWordTX.size(); ++j) {
            Text* tx = taskWordTX[j].get();
            if (!tx) continue;
            const size_t line = j + offset;
            // A slot with no line is hidden, so it cannot keep old text: with one line and offset
            // 0, slot 1 goes off.
            const bool has = j < w.taskwords.size() && line < w.taskwords.size();
            tx->gameObject().SetActive(has);
            if (has) tx->text = w.taskwords[line];
        }
    }
}
