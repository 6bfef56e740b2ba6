/*
 * Builds the scene the flying boss needs and starts its ground or sky copy. A test gets a fly
 * section first, then spawns a copy from the object pool, and the SetBossFlyInSky call picks the
 * phase that copy plays. The waiting helpers step the world until a condition holds and report a
 * timeout as false or null. Player::self, Data::self and the pool must exist before the free
 * functions are called, which the level fixture's start takes care of.
 */
#include "tests/game/enemies/BossFlyFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/enemies/MovePathControl.h"
#include "game/level/CameraMgr.h"
#include "game/player/FollowT.h"

using namespace eng;

FlyShootModel* MakeFlySection(TestWorld& w) {
    // Created only when the level has none, so an existing companion tank is not replaced.
    if (!FollowT::self) w.Create("FollowT")->AddComponent<FollowT>();
    GameObject* go = w.Create("FlyShootModel");
    FlyShootModel* fly = go->AddComponent<FlyShootModel>();
    GameObject* target = w.Create("FlyTarget", &go->transform());
    const Vector3 tank = Player::self->transform().position();
    target->transform().SetPosition(tank + Vector3(0.f, 6.f, 0.f));
    fly->targetPos = &target->transform();
    GameObject* bg = w.Create("BrackGroundCamera", &go->transform());
    bg->SetActive(false);
    fly->BrackGroundCamera = bg;
    // The fallback sizes apply without a camera manager. The area is centred on the tank along z
    // but starts at its height: with the tank at 0 and sizes 30 and 16, z runs from -15 to 15 and
    // y from 0 to 16.
    const float zArea = CameraMgr::self ? CameraMgr::self->TheCameraZArea : 30.f;
    const float yArea = CameraMgr::self ? CameraMgr::self->TheCameraYArea : 16.f;
    fly->cameraLimitZ = tank.z - zArea * 0.5f;
    fly->cameraZArea = zArea;
    fly->cameraLimitY = tank.y;
    fly->cameraYArea = yArea;
    return fly;
}

BossFly* SpawnSkyBoss(const Vector3& at) {
    GameObject* go = Data::self->objectPool->SetSpawn(PrefabRef("Enemys/Bosses/BossFly"), at);
    BossFly* boss = go ? go->GetComponent<BossFly>() : nullptr;
    if (!boss) return nullptr;
    AddMovePath p;
    p.movePath = PrefabRef("Paths/BossFlyPath_Sky");
    // The path goes in before the sky phase starts, so the boss has one to follow by then.
    if (MovePathControl* m = go->GetComponent<MovePathControl>()) m->SetInit({p});
    boss->SetBossFlyInSky(true);
    return boss;
}

void BossFlyFixture::SetUp() {
    StartPlayWithoutTargets();
    ASSERT_FALSE(HasFatalFailure());
    // A static count outlives a test, so a room held by an earlier one would carry over.
    BossFly::escapedRoomBossNum = 0;
    // The section controller stands in the scene; the companion tank is there to be put on standby.
    fly = MakeFlySection(w);
}

BossFly* BossFlyFixture::SpawnGround(float dz) {
    const Vector3 at = Player::self->transform().position() + Vector3(0.f, 2.5f, dz);
    GameObject* go = data->objectPool->SetSpawn(PrefabRef("Enemys/Bosses/BossFly"), at);
    BossFly* boss = go ? go->GetComponent<BossFly>() : nullptr;
    if (boss) boss->SetBossFlyInSky(false);
    return boss;
}

BossFly* BossFlyFixture::SpawnSky(const Vector3& at) {
    return SpawnSkyBoss(at);
}

BossFly* BossFlyFixture::SkyInFight() {
    BossFly* boss = SpawnSky(Player::self->transform().position() + Vector3(0.f, 8.f, 8.f));
    if (!boss || !RunUntilState(boss, BossFlyState::T_SkyMove, 6.f)) return nullptr;
    return boss;
}

bool BossFlyFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    // The cast cuts off a part frame and the extra one makes up for it: half a second at 60 steps
    // a second allows about 31 frames.
    return w.RunUntil(done, static_cast<int>(seconds / w.step()) + 1);
}

bool BossFlyFixture::RunUntilState(BossFly* boss, BossFlyState state, float seconds) {
    Ref<BossFly> b = boss;
    return RunUntil([b, state] { return b && b->curEnemyState == state; }, seconds);
}

BossFly* BossFlyFixture::GroundInFight() {
    BossFly* boss = SpawnGround();
    if (!boss) return nullptr;
    Ref<BossFly> b = boss;
    const bool ok = RunUntil(
        [b] { return b && b->BeLandGasAgain && b->curEnemyState == BossFlyState::T_LandIdle && !b->BeInvincible; });
    return ok ? boss : nullptr;
}

FollowC::StateEnum BossFlyFixture::PlaneState() {
    return FollowC::self->curStateType;
}

bool BossFlyFixture::PlaneFlyControl() {
    return FollowC::self->BeControlMove;
}

int BossFlyFixture::Played(const std::string& clip) {
    return AudioRecorder::Get()->Count(clip, AudioEventKind::OneShot);
}
