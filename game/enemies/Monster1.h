#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/enemies/LandEnemy.h"

namespace eng {
class Animator;
}
class SkyEnemy;

// The basic ground monster. Its template's monstertype says how it enters a fight: placed on the ground, by a
// jump or a parachute (subclasses), or carried by a balloon (a second enemy component on the same object, which
// flies first and hands over to this one once it has landed). Its damage comes from its attack animation's events.
class Monster1 : public LandEnemy {
public:
    enum class MonsterType { nomal = 0, ballonUptype = 1, ballonDowntype = 2, jump = 3, jiangluosan = 4 };

    eng::Ref<eng::Transform> Model;
    MonsterType monstertype = MonsterType::nomal;
    eng::Ref<eng::Transform> zhuajieffect;

    eng::Vector3 getbodyCenterV3() override;
    void stopcurAni() override;
    bool iscanReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                            HurtEffectType hurtEffectType) override;
    bool selfinit() override;
    // Starts the entry show of a jump or parachute monster; nothing here.
    virtual void ToDoEnterShow() {}

    // The balloon of the matching class on this object or an ancestor, or null (also for ground kinds).
    SkyEnemy* GetBalloon() const;
    bool IsBalloonKind() const {
        return monstertype == MonsterType::ballonUptype || monstertype == MonsterType::ballonDowntype;
    }
    // The entry flags every family member clears after the state's own: "isjumpinsky", "isentershow",
    // "isskylog" and the float "log".
    static void ClearEntryFlags(eng::Animator* animator);
};
