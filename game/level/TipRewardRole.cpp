/*
 * SetShowTipRewardRole picks the first reward not yet owned, and on its early even waves fills in
 * the countdown and the picture and switches the tip on. Update then watches the animation and
 * switches the animator's object off after one full play, with beShowAni linking the two.
 */
#include "game/level/TipRewardRole.h"

#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/ui/SpriteNumber.h"

void TipRewardRole::Update() {
    eng::Animator* a = tipRewardRoleAni.get();
    if (!beShowAni || !a || a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.f) return;
    beShowAni = false;
    a->gameObject().SetActive(false);
}

void TipRewardRole::SetShowTipRewardRole() {
    Data* d = Data::self;
    EndLessModeMgr* m = EndLessModeMgr::Instance();
    if (!d || !m) return;
    const int w = m->waveNum;
    auto owned = [](const std::vector<Data::SavePlayer>& list, size_t i) {
        return i < list.size() && list[i].level > 0;
    };
    int left = 0;
    size_t picture = 0;
    if (!owned(d->_saveFollowC, 1)) {
        if (w != 2 && w != 4 && w != 6 && w != 8) return;
        // Only four even waves per reward show the tip: wave 2 gives 8 left and wave 8 gives 2,
        // while wave 12 of the second reward gives 8 again.
        left = 10 - w;
        picture = 0;
    } else if (!owned(d->_savePlayers, 4)) {
        if (w != 12 && w != 14 && w != 16 && w != 18) return;
        left = 20 - w;
        picture = 1;
    } else {
        return;
    }
    if (SpriteNumber* n = waveNum.get()) n->setNumber(left);
    gameObject().SetActive(true);
    if (eng::Animator* a = tipRewardRoleAni.get()) a->gameObject().SetActive(true);
    beShowAni = true;
    if (eng::Image* img = roleIMG.get(); img && picture < rewardRoleIMG.size()) img->sprite = rewardRoleIMG[picture];
}
