#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// Lets an animation open and close the native ad over its area, on the native-ad channel only.
class AniShowADEvent : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> adContent;

    // Animation events.
    void ShowADNative();
    void HideAdNative();

    // Whether the area is shown and the channel shows native ads.
    static bool CanShowNative(const eng::Ref<eng::Transform>& area);
    // The animation events of both receivers.
    static void ShowNativeOver(const eng::Ref<eng::Transform>& area);
    static void HideNativeOver(const eng::Ref<eng::Transform>& area);

    static void Register(eng::TypeBuilder<AniShowADEvent>& t);
};
