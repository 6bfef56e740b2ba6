#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeBuilder.h"

#include <string>

// The full-screen loading panel. Only what the panel manager needs is here so far: showing and hiding it, a
// scene load behind it, and the start of the pool-scene mode (recorded).
class PanelLoading : public eng::Behaviour {
public:
    static PanelLoading* Self;

    bool beLoadGamePool = false;
    float loadprogress = 0.f;
    int setLoadGamePoolCalls = 0;

    void Awake() override;
    void OnDestroy() override;

    void openPanel();
    void exitPanel();
    // Loads the scene asynchronously and hides the panel once it is active.
    eng::Routine StartLoadScene(std::string sceneName);
    void SetLoadGamePool();

    static void Register(eng::TypeBuilder<PanelLoading>&) {}
};
