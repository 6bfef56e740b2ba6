#pragma once
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "game/enemies/MonsterBullet.h"

// Monster9's shot: silent, with an impact effect.
class Monster9Bullet : public MonsterBullet {
public:
    eng::PrefabRef bom;

protected:
    void ShowImpact(const eng::Vector3& pos) override;
};
