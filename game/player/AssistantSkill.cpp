/*
 * Applies its effect from OnEnable and hides its object in the same call, so one showing is one
 * use.
 */
#include "game/player/AssistantSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "game/player/Player.h"

using namespace eng;

void AssistantSkill::OnEnable() {
    SetSkill(skillType, totalNum);
}

// The amount is the field totalNum, not the argument: 0.3 means 30 percent of maximum HP.
void AssistantSkill::SetSkill(SkillType type, float) {
    if (type == SkillType::RecoverHpWithMultiple && selfType == SelfType::Player)
        if (Player* hero = Player::self) hero->SetRecoverHp(totalNum);
    // Reached by the other kinds too; hiding lets the next SetActive(true) run OnEnable again.
    gameObject().SetActive(false);
}

void AssistantSkill::Register(TypeBuilder<AssistantSkill>& t) {
    using A = AssistantSkill;
    t.field("selfType", &A::selfType)
        .field("skillType", &A::skillType)
        .field("baseNum", &A::baseNum)
        .field("addNumWithLevel", &A::addNumWithLevel)
        .field("ShieldReceiveDamage", &A::ShieldReceiveDamage)
        .field("ShieldReceiveDamageAddWithLevel", &A::ShieldReceiveDamageAddWithLevel)
        .field("totalNum", &A::totalNum);
}
