/*
 * Turns animation events into calls on the ad controller for a native ad over a given area. The
 * instance events pass their own area to static helpers, which hold the whole rule and can
 * therefore serve another receiver too. Showing and hiding pass the same test first.
 */
#include "game/services/AniShowADEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/services/ADControl.h"

bool AniShowADEvent::CanShowNative(const eng::Ref<eng::Transform>& area) {
    const eng::Transform* t = area.get();
    // The null test comes first because the area may be unset or already destroyed; an inactive
    // parent also makes it fail.
    return t && t->gameObject().activeInHierarchy() && ADControl::BeShowVIVOAD();
}

void AniShowADEvent::ShowNativeOver(const eng::Ref<eng::Transform>& area) {
    if (!CanShowNative(area)) return;
    if (!ADControl::instance) {
        eng::Log::Warning("AniShowADEvent: no ad controller for the native ad");
        return;
    }
    ADControl::instance->ShowNative(ADControl::kAnimationNativePosition, area.get(), [](bool) {});
}

void AniShowADEvent::HideNativeOver(const eng::Ref<eng::Transform>& area) {
    // A hide is forwarded only while the area is still active in the hierarchy.
    if (!CanShowNative(area)) return;
    if (ADControl::instance) ADControl::instance->HideNative();
}

void AniShowADEvent::ShowADNative() {
    ShowNativeOver(adContent);
}

void AniShowADEvent::HideAdNative() {
    HideNativeOver(adContent);
}

void AniShowADEvent::Register(eng::TypeBuilder<AniShowADEvent>& t) {
    t.field("adContent", &AniShowADEvent::adContent)
        .method("ShowADNative", &AniShowADEvent::ShowADNative)
        .method("HideAdNative", &AniShowADEvent::HideAdNative);
}
