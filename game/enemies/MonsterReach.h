#pragma once

class Biont;
class Enemy;

// The ground enemies' reach test on its own: the vertical offset of the two capsule centres gives the reach,
// and the gap between the two fronts along z is compared with it plus canAttackDis in whole units. Neither the
// view nor which side the target stands on is looked at. False when either capsule is missing.
bool MonsterInReach(const Enemy& self, const Biont& target);
