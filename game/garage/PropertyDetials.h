#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RoleType.h"
#include "game/garage/SortCompent.h"
#include "game/ui/SpriteNumber.h"

// A role's attack, durability and combat power now and at the next level, as numbers and fill bars scaled
// against the strongest role of its type at the maximum level.
class PropertyDetials : public eng::Behaviour {
public:
    eng::Ref<SortCompent> sortCompent;
    eng::Ref<eng::Transform> roleNowTF;
    eng::Ref<eng::Image> nowAttackFill;
    eng::Ref<eng::Text> nowAttackNum;
    eng::Ref<eng::Image> nowWearFill;
    eng::Ref<eng::Text> nowWearNum;
    eng::Ref<SpriteNumber> nowPowerNum;
    eng::Ref<eng::Transform> roleNextTF;
    eng::Ref<eng::Image> nextAttackFill;
    eng::Ref<eng::Text> nextAttackNum;
    eng::Ref<eng::Image> nextWearFill;
    eng::Ref<eng::Text> nextWearNum;
    eng::Ref<SpriteNumber> nextPowerNum;
    eng::Ref<eng::Transform> maxLevelTF;

    void OnEnable() override;
    void showDetials(RoleType roleType, int roleI);

    static void Register(eng::TypeBuilder<PropertyDetials>& t);

private:
    void FillColumn(RoleType roleType, int roleI, int lv, const eng::Ref<eng::Image>& attackFill,
                    const eng::Ref<eng::Text>& attackNum, const eng::Ref<eng::Image>& wearFill,
                    const eng::Ref<eng::Text>& wearNum, const eng::Ref<SpriteNumber>& powerNum);
};
