/*
 * Defines the bullet's update, contact callbacks and hit helper, with empty bodies.
 */
#include "game/enemies/EnemyBullet.h"

void EnemyBullet::Update() {}
void EnemyBullet::OnTriggerEnter(eng::Collider&) {}
void EnemyBullet::OnCollisionEnter(eng::Collision&) {}
void EnemyBullet::Hit(eng::GameObject&) {}
