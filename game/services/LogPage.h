#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <string>

// Marks a counted page: shown while enabled, reported to LogPageManager.
class LogPage : public eng::Behaviour {
public:
    // Must be positive; the editor sets it per page.
    int pageId = 0;
    // A label for the editor; the logic does not read it.
    std::string CN_Name;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<LogPage>& t);
};
