/*
 * Makes the audio components and clip loading available by type; the listener reset is needed
 * because its state is static and would otherwise carry over between engines.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void RegisterAudioTypes() {
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<AudioListener>("AudioListener");
    Resources::RegisterLoader<AudioClip>(&AudioClip::LoadFromResources);
    AudioListener::Reset();
}

} // namespace eng
