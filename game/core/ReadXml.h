#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/PlayerConfigue.h"
#include "game/core/PlayerSkillConfigue.h"
#include "game/core/WeaponConfigue.h"

#include <string>
#include <vector>

// Loads the role, weapon and skill tables from their XML resources when it wakes.
//
// Each table's document element carries the table's values as attributes and its direct children named
// "level" one level each, in order:
//   AllDatas/RoleDatas/role_1        root MaxAngle, AngleAddWithCombo, MinDistanceOfTank; level Hp, Damage
//   AllDatas/WeaponDatas/Weapon_1..5 root id, name; level hurt, attack_speed
//   AllDatas/SkillDatas/Skill_1..3   root costAngle, skillCD, SkillType; level Damage, StunTm, ShieldTm,
//                                    ShieldReceiveDamage
// Every attribute is required. Whole numbers are an optional sign and digits (MinDistanceOfTank and StunTm too);
// attack_speed and skillCD are decimal fractions.
class ReadXml : public eng::Behaviour {
public:
    static ReadXml* self;
    // One record: the role table.
    static std::vector<PlayerConfigue> All_Player_Datas;
    // Five records, weapons 1 to 5.
    static std::vector<WeaponConfigue> All_Weapon_Datas;
    // Three records, skills 1 to 3.
    static std::vector<PlayerSkillConfigue> All_PlayerSkill_Datas;

    static constexpr int WeaponTableCount = 5;
    static constexpr int SkillTableCount = 3;

    void Awake() override;
    void OnDestroy() override;

    // Clears and refills the three lists. A missing or malformed table is logged as an error naming it and ends
    // the loading there: the records read before it stay, the rest are not loaded. False in that case.
    static bool loadXML();

    // A record by index; one that did not load reads as the record's defaults.
    static const PlayerConfigue& GetPlayerConfigue(int index = 0);
    static const WeaponConfigue& GetWeaponConfigue(int index);
    static const PlayerSkillConfigue& GetPlayerSkillConfigue(int index);

    static const std::string RolePath;
    static const std::string WeaponPathPrefix;
    static const std::string SkillPathPrefix;

    static void Register(eng::TypeBuilder<ReadXml>& t);
};
