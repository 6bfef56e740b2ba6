#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/HurtType.h"
#include "game/player/BulletMovePath.h"

class Biont;

// A bullet of the plane's fly gun: it flies along its bullet path at the plane's depth and hurts the first fly
// enemy it touches while in view, filling the plane's rage gauge. It goes back to its pool once out of view.
class FlyShootBullet : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> bulletTF;
    eng::PrefabRef DeadEffect;
    HurtType hurtt = HurtType::NON;
    int attackDamage = 0;
    BulletMovePath movePath;
    eng::Ref<eng::Transform> thisTF;
    float distanceCamera = 0.f;
    eng::Vector3 dir;
    eng::Quaternion localRotation = eng::Quaternion::identity();
    eng::Vector3 eulerAngles;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void addAngryValue();
    void AddBulletEffect(Biont* tfobj);
    bool CheckOutCamera() const;

private:
    void Recycle();
    bool awake_ = false;
};
