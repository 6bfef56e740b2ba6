#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/Role.h"

#include <vector>

class SpriteNumber;

// A role's name picture, star grade, level line and combat power, which counts up to its new value in about 50
// frames and pulses when it rose.
class SortCompent : public eng::Behaviour {
public:
    eng::Ref<eng::Image> starLvImg;
    eng::Ref<eng::Image> sortNameImg;
    // One level text per star grade; only one shows.
    std::vector<eng::Ref<eng::Text>> roleLvTX;
    eng::Ref<SpriteNumber> fightNum;
    eng::Ref<eng::Transform> fightUpAni;
    eng::Ref<eng::Transform> fightLineAni;
    int lastfightnum = 0;
    int disfightnum = 0;
    int nextfightnum = 0;
    eng::TweenHandle tweenfightani;
    bool showfightani = false;

    void Start() override;
    void Update() override;

    void showSort(RoleType roleType, int roleI);
    void hideTransform();
    // The level line: the saved level, or 1 for a role not owned.
    static std::string LevelLine(int level, int maxLevel);

    static void Register(eng::TypeBuilder<SortCompent>& t);

private:
    void Pulse(int step);
    eng::Routine HideLineLater();
    eng::RoutineHandle lineRoutine_;
};
