#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

// The emitter on the player's weapon objects: while its object is active it fires bullets at a fixed interval,
// optionally in bursts, choosing among bullet kinds by weight and scattering their start points.
class PlayerFire : public eng::Behaviour {
public:
    enum class TiltType { Normal = 0, Special = 1 };
    struct BulletType {
        eng::PrefabRef BulletObj;
        eng::Ref<eng::Transform> Point;
        float creatMutiple = 1.f;
        bool isCanTitle = false;
        float titleAngle = 0.f;
        TiltType titleType = TiltType::Normal;
    };

    std::vector<BulletType> Bullets;
    bool isMoreBulletCreat = false;
    eng::Ref<eng::Transform> FirePoint;
    eng::Ref<eng::Transform> myTF;
    float bulletCreatRadius = 0.f;
    float bulletCreatTitleHeigh = 0.f;
    float delayTm = 0.f;
    float CurFireCD = 0.05f;
    bool IsSecondShootType = false;
    int SecondShootNum = 3;
    float SecondShootIntervalTm = 1.f;
    float tempFireCd = 0.f;
    float CurSecondIntervalTm = 0.f;
    int CurSecondShootNum = 0;
    eng::AssetRef<eng::AudioClip> AttackAudioClip;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The kind for a draw r in [0, 1]: the first whose weight covers what is left of r, else kind 0.
    int ChooseKind(float r) const;
    // Spawns one bullet of kind k from origin o.
    void CreateBullet(int k, eng::Transform* o);
};
