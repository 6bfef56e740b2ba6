/*
 * Draws the duel's HP bar from the values last passed to ShowHp. That call sets the front fill and
 * the percentage at once, while lastHp holds the lagging value behind the back bar. Update moves
 * lastHp toward curHp and redraws through ShowHp until the two meet.
 */
#include "game/ui/LabelHp.h"

#include "engine/core/TypeBuilder.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <string>

using namespace eng;

void LabelHp::OnEnable() {
    if (Image* im = hpImg.get()) im->SetFillAmount(1.f);
    if (Image* im = hpBackImg.get()) im->SetFillAmount(1.f);
    if (Text* t = hpNum.get()) t->text = "100%";
    lastHp = -1.f;
}

void LabelHp::ShowHp(float _curHp, float _maxHp) {
    if (lastHp == -1.f) lastHp = _curHp;
    maxHp = _maxHp;
    curHp = _curHp;
    const float ratio = curHp / maxHp;
    // A sliver stays visible while any HP is left.
    if (Image* im = hpImg.get()) im->SetFillAmount(ratio < 0.005f && curHp != 0.f ? 0.005f : ratio);
    if (Image* im = hpBackImg.get()) im->SetFillAmount(lastHp / maxHp);
    // A zero maximum gives NaN or an infinite percent.
    if (Text* t = hpNum.get()) t->text = std::to_string(eng::Mathf::TruncToInt(curHp / maxHp * 100.f)) + "%";
}

void LabelHp::Update() {
    if (lastHp == -1.f || lastHp == curHp) return;
    lastHp = std::max(lastHp - 5.f, 0.f);
    // Stops the fall at the current HP: from 100 down to 88, the back bar goes 95, 90, 88.
    if (lastHp < curHp) lastHp = curHp;
    ShowHp(curHp, maxHp);
}

void LabelHp::Register(eng::TypeBuilder<LabelHp>& t) {
    t.field("hpImg", &LabelHp::hpImg).field("hpNum", &LabelHp::hpNum).field("hpBackImg", &LabelHp::hpBackImg);
}
