/*
 * Turns a boss's health into stacked bars, a bar count and a percentage. showBossHp does the work
 * and also switches the gauge on or off, while OnEnable resets the fills and Update hides the
 * gauge once the last health is zero or less. curhp starts at 0, so a gauge enabled before its
 * first showBossHp call hides itself on its next update.
 */
#include "game/enemies/BossHp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/level/ChapterMgr.h"
#include "game/ui/SpriteNumber.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using namespace eng;

namespace {

void ShowImage(const Ref<Image>& img, bool on) {
    if (Image* i = img.get()) i->gameObject().SetActive(on);
}

void SetFill(const Ref<Image>& img, float fill) {
    if (Image* i = img.get()) i->SetFillAmount(fill);
}

} // namespace

void BossHp::OnEnable() {
    SetFill(hpTop, 1.f);
    SetFill(hpBottom, 1.f);
    const Data* d = Data::self;
    const ChapterMgr* c = ChapterMgr::self;
    ChapterBossEnum chapterBoss = bossEnum;
    if (d && c && d->selectChapterI >= 0 && d->selectChapterI < static_cast<int>(c->chaptersCtrl.size()))
        chapterBoss = c->chaptersCtrl[static_cast<size_t>(d->selectChapterI)].bossEnum;
    SetNamePicture(chapterBoss);
    // The picture set above is the chapter's boss; this flag makes the next showBossHp replace it
    // with the kind it is given, even if bossEnum is unchanged.
    showHp = true;
}

void BossHp::Update() {
    if (curhp <= 0) gameObject().SetActive(false);
}

void BossHp::SetNamePicture(ChapterBossEnum kind) {
    Image* name = bossName.get();
    const int i = static_cast<int>(kind);
    if (name && i >= 0 && i < static_cast<int>(nameImg.size())) name->sprite = nameImg[static_cast<size_t>(i)];
}

int BossHp::HpSpriteIndex(int nums) {
    const int i = nums - 1;
    if (i < 0) return -1;
    // Bars 1 to 6 use entries 0 to 5, then bar 7 returns to entry 3 and bar 8 to entry 4.
    return i < 4 ? i : i % 3 + 3;
}

AssetRef<Sprite> BossHp::getHpSprite(int nums) const {
    const int i = HpSpriteIndex(nums);
    if (i < 0 || i >= static_cast<int>(hpImgs.size())) return {};
    return hpImgs[static_cast<size_t>(i)];
}

void BossHp::showBossHp(int h, int MaxHp, int AllMaxHp, ChapterBossEnum kind) {
    if (kind != bossEnum || showHp) {
        showHp = false;
        bossEnum = kind;
        SetNamePicture(bossEnum);
    }
    // These are divisors below, so a bad value leaves the last drawn health as it was.
    if (MaxHp <= 0 || AllMaxHp <= 0) {
        Log::Debug("Boss属性有误     maxHP = ", MaxHp, ",      AllMaxHp = ", AllMaxHp);
        return;
    }
    hp = h;
    maxHp = MaxHp;
    allMaxHp = AllMaxHp;
    curhp = h;
    if (h <= 0) {
        gameObject().SetActive(false);
    } else if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
        // Enabling runs OnEnable, which puts the chapter's picture back, so the name is set again.
        // The fills it resets are redrawn further down.
        SetNamePicture(bossEnum);
    }

    // 64-bit: a full bar count or a remainder times 100 may not fit an int.
    const int64_t q = static_cast<int64_t>(h) / MaxHp;
    // With 2500 health, bars of 1000 and 5000 in full, q is 2, so bar 3 is on top, rat is 50 and
    // the percentage is 50.
    const int num = static_cast<int>(std::clamp<int64_t>(q + 1, INT_MIN, INT_MAX));
    const int nums = std::max(num, 1);
    if (nums != _lannums) {
        if (RectTransform* holder = hpNum.get()) {
            Transform* t = holder;
            // The callback holds a Ref, not the raw pointer, so a holder that is gone when the
            // first tween ends is skipped.
            Tweens::Scale(*t, 1.2f, 0.2f).OnComplete([ref = Ref<Transform>(t)] {
                if (Transform* back = ref.get()) Tweens::Scale(*back, 1.f, 0.2f);
            });
        }
        _lannums = nums;
    }
    rat = static_cast<int>(std::max<int64_t>(0, (static_cast<int64_t>(h) - q * MaxHp) * 100 / MaxHp));
    const float share = static_cast<float>(h) / static_cast<float>(AllMaxHp) * 100.f;
    // Converting a float outside int's range is undefined, hence the clamp.
    percent = static_cast<int>(std::clamp(share, -2.0e9f, 2.0e9f));
    if (Text* t = hpB.get()) t->text = std::to_string(percent) + "%";

    SpriteNumber* digits = hpLanNums.get();
    if (num < 2) {
        shownBars = 1;
        SetFill(hpBottom, static_cast<float>(rat) / 100.f);
        ShowImage(hpTop, false);
    } else {
        // At full health of 5000 with bars of 1000, num is 6 although bar 6 is empty, so 5 is
        // shown.
        shownBars = percent == 100 && rat == 0 ? num - 1 : num;
        ShowImage(hpTop, true);
        if (Image* top = hpTop.get()) {
            top->SetFillAmount(static_cast<float>(rat) / 100.f);
            top->sprite = getHpSprite(nums);
        }
        if (Image* bottom = hpBottom.get()) {
            bottom->SetFillAmount(1.f);
            bottom->sprite = getHpSprite(nums - 1);
        }
    }
    if (digits) digits->setNumber(shownBars);
}
