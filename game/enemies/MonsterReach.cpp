/*
 * Tests whether two capsules are close enough along z for an attack.
 */
#include "game/enemies/MonsterReach.h"

#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/Enemy.h"

#include <cmath>

bool MonsterInReach(const Enemy& self, const Biont& target) {
    const eng::CapsuleCollider* mine = self.thisCapsuleCollider.get();
    const eng::CapsuleCollider* theirs = const_cast<Biont&>(target).GetCapsuleCollider();
    if (!mine || !theirs) return false;
    const eng::Vector3 me = self.transform().position();
    const eng::Vector3 it = target.transform().position();
    const float dy = (mine->center.y - theirs->center.y) + (me.y - it.y);
    const float r = mine->radius + theirs->radius;
    // Treats the capsules as circles: radii 3 and 2 with a vertical offset of 3 give sqrt(25 - 9)
    // = 4. The fabs keeps the root real when the offset exceeds r.
    const float reach = std::sqrt(std::fabs(r * r - dy * dy));
    const float sign = self.isfaceRight ? -1.f : 1.f;
    const float fe = me.z + sign * mine->center.z;
    const float ft = it.z + sign * theirs->center.z;
    // Truncation makes a gap of 5.9 pass a limit of 5.1.
    return std::trunc(std::fabs(fe - ft)) <= std::trunc(std::fabs(reach + self.canAttackDis));
}
