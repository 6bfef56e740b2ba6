#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

// The HUD's combination button: shows the gauge and then the use time left, runs the button's states and ends the
// combined form when its time is up; in the early chapters a finger points at a full gauge now and then.
class CombinationLab : public eng::Behaviour {
public:
    enum class CombinationType { 聚气中 = 0, 聚气满 = 1, 使用中 = 2 };

    CombinationType combinationType = CombinationType::聚气中;
    eng::Ref<eng::Image> combinationProgressImg;
    eng::Ref<eng::GameObject> unFinishShowObj;
    eng::Ref<eng::GameObject> finishShowObj;
    eng::Ref<eng::GameObject> transformAni;
    float curUseTime = 0.f;
    bool beInShowDelay = false;
    bool beShowTeach = false;
    float showTime = 0.f;
    float showDelay = 0.f;
    eng::Ref<eng::Transform> myTF;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The button's state change; true only when the use starts (the transformation begins). A form whose use time
    // is 0 is refused, so a use can never end before its merge.
    bool SetCombinationType(CombinationType combType);
    // The gauge or the use time left, 0..1.
    float Fill() const { return fill_; }

    static void Register(eng::TypeBuilder<CombinationLab>& t);

private:
    void SetFill(float f);
    void EndUse();
    void UpdateHint();
    void ResetHint();
    float fill_ = 0.f;
};
