#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <string>

// Animation events that play a sound, and open or close the native ad over an area like AniShowADEvent. The
// events carry the clip as its resource path.
class AniSoundEvent : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> adContent;

    void EventPoint(std::string clip);
    // The clip is not used.
    void ShowADNative(std::string clip);
    void HideAdNative(std::string clip);

    static void Register(eng::TypeBuilder<AniSoundEvent>& t);
};
