#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ChannelID.h"

#include <vector>

// Shows some objects only on one channel family and others only off it, once, when it wakes.
class UIShowOnChannel : public eng::Behaviour {
public:
    ChannelID channelID = ChannelID::通用;
    std::vector<eng::Ref<eng::GameObject>> showUIObjList;
    std::vector<eng::Ref<eng::GameObject>> unShowUIObjList;

    void Awake() override;

    static void Register(eng::TypeBuilder<UIShowOnChannel>& t);
};
