/*
 * Keeps one goal group visible and its number current. OnEnable resets the scales, copies the
 * current chapter's settings and calls Draw, which hides every group and shows the one that fits.
 * Update then polls the level's counters each frame; wavenum and targetanimalnum hold the last
 * values drawn, so those two numbers pop only on a change. Endless mode bypasses the chapter data
 * in both paths.
 */
#include "game/level/TopTaskShow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/Data.h"
#include "game/level/TaskShow.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/ui/SpriteNumber.h"

#include <algorithm>

using namespace eng;

namespace {

void Show(const Ref<Transform>& t, bool on) {
    if (Transform* x = t.get()) x->gameObject().SetActive(on);
}

void SetNum(const Ref<SpriteNumber>& n, int v) {
    if (SpriteNumber* s = n.get()) s->setNumber(v);
}

// The number and its first two digit cells back at scale 1.
void ResetScale(const Ref<SpriteNumber>& n) {
    SpriteNumber* s = n.get();
    if (!s) return;
    s->transform().SetLocalScale(Vector3::one());
    const std::vector<Transform*> kids = s->transform().children();
    for (size_t i = 0; i < kids.size() && i < 2; ++i)
        kids[i]->SetLocalScale(Vector3::one());
}

void Pop(const Ref<SpriteNumber>& n) {
    SpriteNumber* s = n.get();
    if (!s) return;
    // The jump to double size comes first, so the 0.4 second tween always has a visible way back
    // to scale 1.
    s->transform().SetLocalScale(Vector3(2.f, 2.f, 2.f));
    Tweens::Scale(s->transform(), 1.f, 0.4f);
}

bool Endless() {
    return Data::self && Data::self->curGameMode == GameMode::无尽模式;
}

} // namespace

void TopTaskShow::OnEnable() {
    // Disabling the object in the middle of a pop could leave a number enlarged, so each enabling
    // starts again from scale 1.
    ResetScale(waveNums);
    ResetScale(targetAnimalNums);
    // This is a copy: later changes to the manager's chapter are not seen until the next enabling,
    // and without a chapter the previous copy stays in use.
    if (const ChapterMgr::ChapterContrl* c = ChapterMgr::self ? ChapterMgr::self->CurChapter() : nullptr)
        chapterContrl = *c;
    Draw();
}

void TopTaskShow::Draw() {
    for (auto* g : {&resuceBossTF, &resuceAnimalAllTF, &resuceAnimalWaveTF, &limitTimeTF, &reachEndTF, &endLessWaveTF})
        Show(*g, false);
    if (Endless()) {
        Show(endLessWaveTF, true);
        SetNum(endLessWaveNum, 1);
        return;
    }
    // Zeroing the remembered values matches the numbers drawn below, so the first non-zero count
    // from the manager registers as a change in Update.
    wavenum = 0;
    targetanimalnum = 0;
    switch (chapterContrl.chapterType) {
    case ChapterTargetType::Resuce_Animal:
        Show(resuceAnimalAllTF, true);
        SetNum(allAnimalNums, 0);
        SetNum(targetAnimalNums, chapterContrl.resuceAnimalNum);
        break;
    case ChapterTargetType::Resuce_Animal_Mode:
        Show(resuceAnimalWaveTF, true);
        SetNum(waveNums, chapterContrl.resuceAnimalModeNums);
        break;
    case ChapterTargetType::Limit_Time:
        Show(limitTimeTF, true);
        if (SpriteNumber* n = limitTimeNum.get(); n && ChapterMgr::self) n->setNumber(ChapterMgr::self->CurLimitTm);
        break;
    case ChapterTargetType::Resuce_Boss:
        Show(resuceBossTF, true);
        if (Transform* t = resuceBossTF.get(); t && taskShow)
            if (Image* img = t->gameObject().GetComponent<Image>())
                img->sprite = taskShow->BossImg(static_cast<int>(chapterContrl.bossEnum));
        break;
    case ChapterTargetType::Reach_End:
        Show(reachEndTF, true);
        break;
    }
}

void TopTaskShow::Update() {
    if (Endless()) {
        const EndLessModeMgr* m = EndLessModeMgr::Instance();
        const int w = m ? m->waveNum : 0;
        // Wave 0 means that no wave has begun yet, and it is shown as 1, the same number Draw puts
        // up.
        SetNum(endLessWaveNum, w == 0 ? 1 : w);
        return;
    }
    ChapterMgr* c = ChapterMgr::self;
    if (!c) return;
    switch (chapterContrl.chapterType) {
    case ChapterTargetType::Limit_Time:
        if (SpriteNumber* n = limitTimeNum.get()) n->setNumber(c->CurLimitTm);
        break;
    case ChapterTargetType::Resuce_Animal_Mode:
        if (c->CurResucedEnemyWaveNum != wavenum) {
            // The current wave counts as still to do: of 5 waves, wave 1 shows 5 and wave 5 shows
            // 1, and a wave number of 6 would give 0 but is held at 1. The subtraction is done in
            // long long so that it cannot overflow before the clamp.
            const long long left =
                static_cast<long long>(chapterContrl.resuceAnimalModeNums) - c->CurResucedEnemyWaveNum + 1;
            SetNum(waveNums, static_cast<int>(std::clamp<long long>(left, 1, INT32_MAX)));
            wavenum = c->CurResucedEnemyWaveNum;
            Pop(waveNums);
        }
        if (Data::self && Data::self->isGameWin) Show(resuceAnimalWaveTF, false);
        break;
    case ChapterTargetType::Resuce_Animal:
        if (c->CurResucedEnemyNum != targetanimalnum) {
            SetNum(allAnimalNums, c->CurResucedEnemyNum);
            targetanimalnum = c->CurResucedEnemyNum;
            Pop(allAnimalNums);
        }
        break;
    default:
        break;
    }
}
