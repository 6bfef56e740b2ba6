#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class Biont;

// The plane's volley: every time its object is shown it flashes the muzzles and fires one bullet from each of
// the live plane's shoot points.
class FollowCNormalAttack : public eng::Behaviour {
public:
    eng::PrefabRef bullet;
    std::vector<eng::Ref<eng::GameObject>> gunflower;
    eng::AssetRef<eng::AudioClip> AttackAudioClip;
    eng::Ref<Biont> biont;

    void Awake() override;
    void OnEnable() override;
};
