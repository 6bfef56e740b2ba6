#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// Copies the engine clock into Tool's cache. It runs before every other update of the frame, so all game code of
// a frame reads the same time.
class ToolUpdate : public eng::Behaviour {
public:
    // The clock must tick in every scene, so by default the object outlives scene loads.
    bool isDontDestroyOnLoad = true;

    void Awake() override;
    void Update() override;

    static void Register(eng::TypeBuilder<ToolUpdate>& t);
};
