#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The companion tank's skill object: each showing plays its sound and muzzle burst and launches one shell.
class FollowTSkill : public eng::Behaviour {
public:
    eng::PrefabRef bullet;
    eng::Ref<eng::GameObject> skillpoint;
    eng::Ref<eng::GameObject> baozhaparticle;
    eng::AssetRef<eng::AudioClip> AttackAudioClip;
    // The shell of the last launch; cleared when it ends.
    eng::Ref<eng::GameObject> bulletobj;
    bool isfinshdown = false;

    void OnEnable() override;
    static void Register(eng::TypeBuilder<FollowTSkill>& t);
};
