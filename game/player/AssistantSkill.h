#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/Bullet.h"

// A one-shot assistant effect: the heal kind raises the hero's HP by a fraction of his maximum when shown.
class AssistantSkill : public eng::Behaviour {
public:
    using SelfType = Bullet::SelfType;
    enum class SkillType { RecoverHpWithMultiple = 0, SetDefense = 1, SetStun = 2 };

    SelfType selfType = SelfType::Player;
    SkillType skillType = SkillType::RecoverHpWithMultiple;
    float baseNum = 0.f;
    float addNumWithLevel = 0.f;
    float ShieldReceiveDamage = 0.f;
    float ShieldReceiveDamageAddWithLevel = 0.f;
    float totalNum = 0.3f;

    void OnEnable() override;
    void SetSkill(SkillType type, float Num);
    static void Register(eng::TypeBuilder<AssistantSkill>& t);
};
