#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

// The plane's automatic gun in the fly section: a volley from every fire point each CurFireCD seconds (or bursts of
// SecondShootNum volleys with a pause between), each shot a bullet type picked by weight and scattered around its
// fire point; shots at the edge of the spread may be tilted outwards.
class FlyShoot : public eng::Behaviour {
public:
    // Normal leaves the sprite turned with the tilted bullet; Special turns it back so it stays level.
    enum class TiltType { Normal = 0, Special = 1 };

    struct BulletType {
        eng::PrefabRef BulletObj;
        float creatMutiple = 1.f;
        bool isCanTitle = false;
        float titleAngle = 0.f;
        TiltType titleType = TiltType::Normal;
    };

    std::vector<BulletType> Bullets;
    std::vector<eng::Ref<eng::Transform>> FirePoint;
    eng::Ref<eng::Transform> myTF;
    float bulletCreatRadius = 0.f;
    float bulletCreatTitleHeigh = 0.f;
    int CurBulletNumber = 0;
    float delayTm = 0.f;
    float CurFireCD = 0.05f;
    bool IsSecondShootType = false;
    int SecondShootNum = 0;
    float SecondShootIntervalTm = 0.f;
    float CurSecondIntervalTm = 0.f;
    int CurSecondShootNum = 0;
    float tempFireCd = 0.f;
    eng::AssetRef<eng::AudioClip> AttackAudioClip;
    // Volleys fired, for the trace and tests.
    int volleys = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The weighted pick: a type's weight is its share of [0, 1]; what is left over falls to type 0.
    int getBulletType() const;
    // One bullet of type num at the fire point's position oriPos.
    void creatBullet(int num, const eng::Vector3& oriPos);
};
