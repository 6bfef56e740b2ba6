#include "game/enemies/EnemyBullet.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/Biont.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/player/BulletSpeed.h"

using namespace eng;

void EnemyBullet::Update() {
    transform().Translate(Vector3(0.f, 0.f, -BulletSpeed::attackspeed * Tool::deltaTime), Space::Self);
}

void EnemyBullet::OnTriggerEnter(Collider& other) {
    Hit(other.gameObject());
}

void EnemyBullet::OnCollisionEnter(Collision& collision) {
    if (collision.gameObject) Hit(*collision.gameObject);
}

void EnemyBullet::Hit(GameObject& other) {
    if (!gameObject().activeInHierarchy()) return;
    // The shooters' own side neither stops nor takes the shot.
    if (Data* d = Data::self; d && other.layer() == d->enemyLayer) return;
    const std::string name = other.name();
    Log::Debug(name);
    if (Biont* b = other.GetComponent<Biont>())
        b->SetReceiveAttack(Damage, Vector3::zero(), false, HurtType::Red, 0.f, HurtEffectType::Normal);
    Pool::SetRecycleOrDestroy(&gameObject());
    Log::Debug(name);
}
