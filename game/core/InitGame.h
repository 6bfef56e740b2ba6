#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

// The start-up loader under the UI canvas: plays the intro once per installation, fills its bar while it loads
// "UIScene" and then "Clear", binds the pools and the tutorial panel, opens the title screen and goes away.
class InitGame : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> animation1TF;
    eng::Ref<eng::Transform> animation2TF;
    eng::Ref<eng::Animator> animation1;
    eng::Ref<eng::Animator> animation2;
    eng::Ref<eng::Transform> progress;
    eng::Ref<eng::Image> progaressIma;
    eng::Ref<eng::Text> ProgressText;
    eng::Ref<eng::Transform> particle_load;
    eng::Ref<eng::Transform> particle_end;
    eng::Ref<eng::Transform> progressparticle;
    eng::Ref<eng::Transform> btnBack;
    bool ShowAniAgain = false;
    bool skipShowAnim = false;

    bool beCanClick = false;
    int loadState = 0;
    bool beShowAnimation = false;
    eng::Vector3 initPoint;
    eng::Vector3 disPoint;
    std::shared_ptr<eng::AsyncOperation> SceneAsyncOperation;
    bool beUpdateLoad = false;
    bool beStartLoadUiScene = false;
    bool beLoadUiScene = false;
    bool beStartLoadClear = false;
    bool beLoadClear = false;
    float DisplayProgress = 0.05f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The skip button.
    virtual void BtnBack();

    static void Register(eng::TypeBuilder<InitGame>& t);

protected:
    // Where the older loader Init differs.
    // Whether the intro was seen (or is to be skipped).
    virtual bool IntroSeen() const;
    // The bar's start without the intro: held still for a moment.
    virtual void HoldBarAtStart();
    virtual void ReportStep(int step);
    // One frame of state 4's loading.
    virtual void AdvanceLoad();

    eng::Routine LoadScene(std::string name);
    void ShowProgress();

private:
    eng::Routine EnableClickLater();
    eng::Routine EnableLoadLater();
    void FinishLoad();
    static void SetShown(const eng::Ref<eng::Transform>& t, bool shown);
    static bool PartOver(const eng::Ref<eng::Animator>& a);
};
