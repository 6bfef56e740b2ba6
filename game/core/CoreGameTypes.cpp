#include "game/core/CoreGameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/services/Logment.h"

using namespace eng;

void RegisterCoreGameTypes() {
    TypeRegistry::Register<Data::SkillProperty>("Data.SkillProperty", [](TypeBuilder<Data::SkillProperty>& t) {
        t.field("SkillCD", &Data::SkillProperty::SkillCD).field("SkillAudioClip", &Data::SkillProperty::SkillAudioClip);
    });
    TypeRegistry::Register<Data::PlayerProperty>("Data.PlayerProperty", [](TypeBuilder<Data::PlayerProperty>& t) {
        using P = Data::PlayerProperty;
        t.field("BaseHp", &P::BaseHp)
            .field("HpAddWithLevel", &P::HpAddWithLevel)
            .field("BaseDamage", &P::BaseDamage)
            .field("DamageAddWithLevel", &P::DamageAddWithLevel)
            .field("ColliderDamage", &P::ColliderDamage)
            .field("ColliderDamageAddWithLevel", &P::ColliderDamageAddWithLevel)
            .field("MinDamagePercent", &P::MinDamagePercent)
            .field("MaxDamagePercent", &P::MaxDamagePercent)
            .field("MaxAngry", &P::MaxAngry)
            .field("AngleAddWithCombo", &P::AngleAddWithCombo)
            .field("SkillPropertys", &P::SkillPropertys);
    });
    EnumTable<BuildChannnel>::Set({{"通用", 0},
                                   {"QH_360", 1},
                                   {"百度", 2},
                                   {"悠悠村", 3},
                                   {"咪咕", 4},
                                   {"V_4399", 5},
                                   {"安智", 6},
                                   {"OPPO广告", 7},
                                   {"VIVO广告", 8}});
    EnumTable<VersionType>::Set({{"Nomal", 0}, {"Edition1", 1}, {"Edition2", 2}});
    TypeRegistry::Register<InitSet>("InitSet");
    TypeRegistry::Register<Data>("Data");
    TypeRegistry::Register<Logment>("Logment");
}
