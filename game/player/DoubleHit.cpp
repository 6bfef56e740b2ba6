/*
 * Shows the combo count as a number that climbs after the real one. Each frame reads the count and
 * asks hitAni for a step; hitAni locks itself with add for 0.15 seconds, which sets the pace of
 * the climb. The particle bursts have flags of their own that delayed calls clear.
 */
#include "game/player/DoubleHit.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Tool.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

namespace {
void Show(const Ref<Transform>& t, bool on) {
    if (Transform* p = t.get()) p->gameObject().SetActive(on);
}
} // namespace

void DoubleHit::OnEnable() {
    add = beShowBack = beShowTop = beShowHit = false;
    hitnums = maxhitnum = curhitnum = 0;
}

void DoubleHit::Update() {
    showDoubleHit();
    showParticleBack();
}

void DoubleHit::showDoubleHit() {
    hitnums = ChapterMgr::self ? ChapterMgr::self->CurEnemyComboNum : 0;
    if (hitnums > 0) {
        Show(HitTF, true);
        // Remembers the last count above zero, so the number can finish climbing after the combo
        // drops to 0.
        maxhitnum = hitnums;
        if (!beShowHit) {
            beShowHit = true;
            curhitnum = 0;
        }
        if (curhitnum < hitnums) hitAni();
        return;
    }
    beShowHit = false;
    if (curhitnum < maxhitnum) {
        hitAni();
    } else {
        maxhitnum = 0;
        curhitnum = 0;
        Show(HitTF, false);
    }
}

void DoubleHit::hitAni() {
    if (add) return;
    add = true;
    ++curhitnum;
    scaletween.Kill(false);
    SpriteNumber* num = hitNum.get();
    if (num) {
        Transform& t = num->transform();
        // The killed tween may have stopped halfway, so the number and its first two children go
        // back to full size before the next pop.
        t.SetLocalScale(Vector3::one());
        for (int i = 0; i < 2 && i < t.childCount(); ++i)
            t.GetChild(i)->SetLocalScale(Vector3::one());
        Transform* target = &t;
        // 7, 10 and 20 pop whole; 23 pops child 1 alone.
        lastPopWhole = !(curhitnum > 10 && curhitnum % 10 != 0);
        if (!lastPopWhole && t.childCount() > 1) target = t.GetChild(1);
        target->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        scaletween = Tweens::Scale(*target, 1.f, 0.3f);
    }
    showParticleTop();
    if (num) num->setNumber(curhitnum);
    Tool::SetCoroutine(
        this, [this] { add = false; }, 0.15f, false);
}

void DoubleHit::showParticleTop() {
    if (beShowTop) return;
    beShowTop = true;
    Show(particle_top, true);
    Tool::SetCoroutine(
        this,
        [this] {
            beShowTop = false;
            Show(particle_top, false);
        },
        0.3f, false);
}

void DoubleHit::showParticleBack() {
    if (beShowBack) return;
    beShowBack = true;
    Show(particle_back, true);
    Tool::SetCoroutine(
        this, [this] { Show(particle_back, false); }, 1.f, false);
    // The burst is hidden after 1 second but may not restart before 3, so it repeats with a pause.
    Tool::SetCoroutine(
        this, [this] { beShowBack = false; }, 3.f, false);
}
