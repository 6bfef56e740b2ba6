/*
 * Receives animation events that carry a string: one plays the clip named by it, the others pass
 * this object's area to the static helpers of AniShowADEvent, so both receivers follow one rule
 * for native ads.
 */
#include "game/services/AniSoundEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/AniShowADEvent.h"

#include <utility>

void AniSoundEvent::EventPoint(std::string clip) {
    // The string becomes an asset reference for the sound manager; with no manager alive the event
    // passes silently.
    if (SoundEffectMgr* sound = SoundEffectMgr::self)
        sound->SetPlayEffectAC(eng::AssetRef<eng::AudioClip>(std::move(clip)));
}

void AniSoundEvent::ShowADNative(std::string) {
    AniShowADEvent::ShowNativeOver(adContent);
}

void AniSoundEvent::HideAdNative(std::string) {
    AniShowADEvent::HideNativeOver(adContent);
}

void AniSoundEvent::Register(eng::TypeBuilder<AniSoundEvent>& t) {
    t.field("adContent", &AniSoundEvent::adContent)
        .method("EventPoint", &AniSoundEvent::EventPoint)
        .method("ShowADNative", &AniSoundEvent::ShowADNative)
        .method("HideAdNative", &AniSoundEvent::HideAdNative);
}
