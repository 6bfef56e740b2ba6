#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

// The full-screen loading panel. Its bar climbs by a fixed step per frame toward the engine's load progress, so it
// always moves smoothly and ends at 100%. Two modes: any named scene (a routine the caller waits for), and once per
// run the world pool's scene "Data" on the way to the chapter map.
class PanelLoading : public eng::Behaviour {
public:
    static PanelLoading* Self;

    eng::Ref<eng::Image> progressImg;
    eng::Ref<eng::Text> progressNum;
    eng::Ref<eng::Transform> particle_load;
    eng::Ref<eng::Transform> particle_end;
    eng::Vector3 disPoint;
    eng::Vector3 initPoint;
    bool beLoadGamePool = false;
    float loadprogress = 0.f;
    std::shared_ptr<eng::AsyncOperation> SceneAsyncOperation_loadpool;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void openPanel();
    void exitPanel();
    // Loads the scene behind the bar and hides the panel when the bar is full.
    eng::Routine StartLoadScene(std::string sceneName);
    eng::Routine LoadScene(std::string sceneName);
    void SetLoadGamePool();

    static void Register(eng::TypeBuilder<PanelLoading>& t);

private:
    void SetProgress(float value);
    void PoolStep();
    eng::Routine LoadPool();
};
