#include "game/core/ToolUpdate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Tool.h"

using namespace eng;

void ToolUpdate::Awake() {
    if (isDontDestroyOnLoad) Object::DontDestroyOnLoad(&gameObject());
    // Readers between the wake and the first update see this engine's clock, not whatever the cache held.
    Update();
}

void ToolUpdate::Update() {
    Tool::deltaTime = Time::deltaTime();
    Tool::unscaledDeltaTime = Time::unscaledDeltaTime();
    Tool::frameCount = static_cast<float>(Time::frameCount());
    Tool::time = Time::time();
    Tool::unscaledTime = Time::unscaledTime();
    Tool::timeScale = Time::timeScale();
}

void ToolUpdate::Register(TypeBuilder<ToolUpdate>& t) {
    t.field("isDontDestroyOnLoad", &ToolUpdate::isDontDestroyOnLoad).order(-1000);
}
