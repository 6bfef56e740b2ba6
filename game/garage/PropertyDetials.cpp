/*
 * Draws a role's figures in two columns, one for its present level and one for the level after it.
 * showDetials chooses the levels and has FillColumn look up attack and power in RoleCostData, work
 * out durability from Data and scale the bars. At the maximum level the second column gives way to
 * the max-level mark.
 */
#include "game/garage/PropertyDetials.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/RoleCostData.h"

#include <string>

using namespace eng;

namespace {

void Show(const Ref<Transform>& tf, bool show) {
    if (Transform* t = tf.get()) t->gameObject().SetActive(show);
}

// Durability grows in a straight line: base 1000 with 50 per level gives 1150 at level 3, so level
// 1 already includes one step. Both parts are widened before the multiplication, which keeps a
// large product from overflowing int. Without a property record the result is 0.
long long HpAt(RoleType type, int roleI, int lv) {
    const Data* d = Data::self;
    const Data::PlayerProperty* p = d ? d->GetPlayerProperty(type, roleI) : nullptr;
    return p ? static_cast<long long>(p->BaseHp) + static_cast<long long>(p->HpAddWithLevel) * lv : 0;
}

// A share of the scale's top, 0 when there is no top to share.
float Share(long long v, long long top) {
    // 300 of 1200 gives 0.25. Nothing is clamped here, so a value above the top gives a share
    // above 1.
    return top > 0 ? static_cast<float>(static_cast<double>(v) / static_cast<double>(top)) : 0.f;
}

} // namespace

void PropertyDetials::Register(TypeBuilder<PropertyDetials>& t) {
    t.field("sortCompent", &PropertyDetials::sortCompent)
        .field("roleNowTF", &PropertyDetials::roleNowTF)
        .field("nowAttackFill", &PropertyDetials::nowAttackFill)
        .field("nowAttackNum", &PropertyDetials::nowAttackNum)
        .field("nowWearFill", &PropertyDetials::nowWearFill)
        .field("nowWearNum", &PropertyDetials::nowWearNum)
        .field("nowPowerNum", &PropertyDetials::nowPowerNum)
        .field("roleNextTF", &PropertyDetials::roleNextTF)
        .field("nextAttackFill", &PropertyDetials::nextAttackFill)
        .field("nextAttackNum", &PropertyDetials::nextAttackNum)
        .field("nextWearFill", &PropertyDetials::nextWearFill)
        .field("nextWearNum", &PropertyDetials::nextWearNum)
        .field("nextPowerNum", &PropertyDetials::nextPowerNum)
        .field("maxLevelTF", &PropertyDetials::maxLevelTF);
}

// The sound belongs to the block being enabled; a redraw through showDetials does not repeat it.
void PropertyDetials::OnEnable() {
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_UpLV_Down);
}

void PropertyDetials::FillColumn(RoleType type, int roleI, int lv, const Ref<Image>& attackFill,
                                 const Ref<Text>& attackNum, const Ref<Image>& wearFill, const Ref<Text>& wearNum,
                                 const Ref<SpriteNumber>& powerNum) {
    const RoleCostData* table = RoleCostData::self;
    if (!table) return;
    // The last index of the type sets the top of both bars, so the scale relies on that role being
    // the strongest. The tops are taken at the maximum level, which keeps the bars of different
    // roles comparable.
    const int last = (type == RoleType::T_Tank ? Data::MaxPlayer : Data::MaxFollowC) - 1;
    const long long attackMax = table->getRoleAttack(type, last, table->MaxLevel);
    const long long hpMax = HpAt(type, last, table->MaxLevel);
    const int attack = table->getRoleAttack(type, roleI, lv);
    const long long hp = HpAt(type, roleI, lv);
    if (Image* f = attackFill.get()) f->SetFillAmount(Share(attack, attackMax));
    if (Text* t = attackNum.get()) t->text = std::to_string(attack);
    if (Image* f = wearFill.get()) f->SetFillAmount(Share(hp, hpMax));
    if (Text* t = wearNum.get()) t->text = std::to_string(hp);
    if (SpriteNumber* n = powerNum.get()) n->setNumber(table->getRoleFight(type, roleI, lv));
}

void PropertyDetials::showDetials(RoleType roleType, int roleI) {
    if (SortCompent* sort = sortCompent.get()) sort->showSort(roleType, roleI);
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(roleType, roleI) : nullptr;
    const int saved = rec ? rec->level : 0;
    // A role not yet owned is shown as if at level 1, with level 2 as its next column.
    const int lv = saved <= 0 ? 1 : saved;
    FillColumn(roleType, roleI, lv, nowAttackFill, nowAttackNum, nowWearFill, nowWearNum, nowPowerNum);
    const int maxLevel = RoleCostData::self ? RoleCostData::self->MaxLevel : 0;
    // With a maximum of 10, a saved level of 9 compares 9 with 10, while a saved 10 shows the mark
    // instead. Without RoleCostData the maximum is 0, so this branch is taken and no next column
    // is filled.
    if (saved >= maxLevel) {
        Show(maxLevelTF, true);
        Show(roleNextTF, false);
        return;
    }
    Show(maxLevelTF, false);
    Show(roleNextTF, true);
    FillColumn(roleType, roleI, lv + 1, nextAttackFill, nextAttackNum, nextWearFill, nextWearNum, nextPowerNum);
}
