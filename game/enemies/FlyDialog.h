#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "game/enemies/FlyDialogType.h"

#include <string>
#include <vector>

class SpecialEnemy;

// The speech bubble of a special enemy: follows its anchor on screen and goes after one play of its animation,
// or as soon as its enemy is gone.
class FlyDialog : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> dialogTX;
    eng::Ref<eng::RawImage> dialogBG;
    eng::Ref<eng::Animator> dialogAni;
    // Text textures by FlyDialogType.
    std::vector<std::string> dialogTexts;
    // Three background textures.
    std::vector<std::string> dialogBacks;
    eng::Ref<eng::Transform> myTF;
    eng::Ref<SpecialEnemy> parentBiont;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void SetDialog(FlyDialogType type, SpecialEnemy* enemy);

    static void Register(eng::TypeBuilder<FlyDialog>& t);

private:
    void Place(const SpecialEnemy& enemy);
};
