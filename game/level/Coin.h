#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace eng {
class Collider;
}

// A coin a defeated enemy throws out: it arcs up and sideways, lands back at its height, then sinks or falls
// until the tank touches it or its time is over. Pooled: it resets itself each time it is shown.
class Coin : public eng::Behaviour {
public:
    enum class CoinEnum { GoldCoin = 0, SilverCoin = 1 };

    CoinEnum _coinEnum = CoinEnum::SilverCoin;
    eng::Ref<eng::Transform> ThisTF;
    eng::AssetRef<eng::AudioClip> coinAC;
    // Sideways throw distance along z and rise of the arc.
    float ExplodeRadiusMin = 1.5f;
    float ExplodeRadiusMax = 3.5f;
    float ExplodeHighMin = 1.5f;
    float ExplodeHighMax = 3.f;
    float MoveTm = 1.f;
    // Lifetime from the start of the throw.
    float WaitForMoveTm = 3.5f;
    float MoveSpeed = 0.5f;
    float acceleration = 2.f;
    float curMoveSpeed = 0.f;
    eng::Vector3 tarPos;
    float tempWaitTm = 0.f;
    bool IsCanCoinMove = false;
    bool stayForMove = false;
    bool isDestroy = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // Starts the throw; the enemy's drop calls it right after taking the coin from the pool.
    void CoinExplode();
    // Starts the fall unless the throw still runs.
    void SetCoinMove();
    // What the coin is worth to the tank: 3 for gold, 1 for silver.
    int Value() const { return _coinEnum == CoinEnum::GoldCoin ? 3 : 1; }
};
