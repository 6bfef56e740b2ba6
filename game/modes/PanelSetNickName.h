#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// The nickname panel. Only what the server bridge reaches is here so far: the answers it is given are kept.
class PanelSetNickName : public eng::Behaviour {
public:
    static PanelSetNickName* self;

    // The answers UpdateNickNameBack received, oldest first.
    std::vector<bool> nickNameBacks;

    static bool bePanelActive();
    void UpdateNickNameBack(bool success);

    void Awake() override;
    void OnDestroy() override;
};
