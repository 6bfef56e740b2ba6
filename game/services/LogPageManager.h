#pragma once
#include "engine/core/Behaviour.h"

// The page-show counter.
class LogPageManager : public eng::Behaviour {
public:
    static LogPageManager* Instance();
    void Add(int pageId);
    void Flush();
};
