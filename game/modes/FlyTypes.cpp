/*
 * Binds the classes of the fly mode, and the members listed for them, to text names in the
 * engine's type registry. Each registration passes the type's name and a lambda, and the lambda
 * hands the builder pairs of a member name and a member pointer. RegisterFlyTypes is the entry
 * point: it runs the two helpers of the unnamed namespace, first the one for the section's scene,
 * waves and HUD, then the one for guns, bullets and the skill craft. No state is kept here; the
 * results go into TypeRegistry and EnumTable.
 */
#include "game/modes/FlyTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/FlyEnemyWave.h"
#include "game/modes/FlyEnemyWaveCreat.h"
#include "game/modes/FlyRunPanel.h"
#include "game/modes/FlyShoot.h"
#include "game/modes/FlyShootBullet.h"
#include "game/modes/FlyShootCollider.h"
#include "game/modes/FlyShootModel.h"
#include "game/modes/FlySkillBullet.h"
#include "game/modes/FlySkillObj.h"
#include "game/player/BulletMovePath.h"

using namespace eng;

namespace {

// The compiler checks the member pointers but not the strings. Renaming a member in C++ leaves its
// registered name as it was, and whatever looks the member up by text depends on that string
// staying the same. Spellings such as "brackGround" and "cameraDeepth" are therefore part of the
// names and can't be tidied on one side alone.
void RegisterSection() {
    TypeRegistry::Register<FlyShootModel>("FlyShootModel", [](TypeBuilder<FlyShootModel>& t) {
        t.field("targetPos", &FlyShootModel::targetPos)
            .field("flyEnemyWave", &FlyShootModel::flyEnemyWave)
            .field("brackGround", &FlyShootModel::brackGround)
            .field("flyCloud", &FlyShootModel::flyCloud)
            .field("adjustSceneTFs", &FlyShootModel::adjustSceneTFs)
            .field("cameraDeepth", &FlyShootModel::cameraDeepth)
            .field("thisCamera", &FlyShootModel::thisCamera)
            .field("BrackGroundCamera", &FlyShootModel::BrackGroundCamera)
            .field("TeachCamera", &FlyShootModel::TeachCamera)
            .field("cameraLimitY", &FlyShootModel::cameraLimitY)
            .field("cameraYArea", &FlyShootModel::cameraYArea)
            .field("cameraLimitZ", &FlyShootModel::cameraLimitZ)
            .field("cameraZArea", &FlyShootModel::cameraZArea)
            .field("beShootWithoutBoss", &FlyShootModel::beShootWithoutBoss)
            .method("SetChangeFlyBackGround", &FlyShootModel::SetChangeFlyBackGround);
    });
    TypeRegistry::Register<FlyEnemyWave>("FlyEnemyWave", [](TypeBuilder<FlyEnemyWave>& t) {
        t.field("enemyCreatWaves", &FlyEnemyWave::enemyCreatWaves);
    });
    TypeRegistry::Register<FlyEnemyWaveCreat>("FlyEnemyWaveCreat", [](TypeBuilder<FlyEnemyWaveCreat>& t) {
        t.field("waitTime", &FlyEnemyWaveCreat::waitTime).field("enemyCreats", &FlyEnemyWaveCreat::enemyCreats);
    });
    TypeRegistry::Register<FlyRunPanel>("FlyRunPanel", [](TypeBuilder<FlyRunPanel>& t) {
        t.field("flyStart", &FlyRunPanel::flyStart)
            .field("flyStartAni", &FlyRunPanel::flyStartAni)
            .field("flyBossComeWarn", &FlyRunPanel::flyBossComeWarn)
            .field("flyBossComeWarnAni", &FlyRunPanel::flyBossComeWarnAni);
    });
    TypeRegistry::Register<FlyShootCollider>("FlyShootCollider", [](TypeBuilder<FlyShootCollider>& t) {
        t.field("flyShootModel", &FlyShootCollider::flyShootModel);
    });
}

void RegisterWeapons() {
    // The numbers are typed in by hand and nothing here compares them with the enum declarations.
    // Inserting or reordering an enumerator means changing these tables as well, or a name such as
    // "Special" would go on standing for 1.
    EnumTable<FlyShoot::TiltType>::Set({{"Normal", 0}, {"Special", 1}});
    EnumTable<BulletPathEnum>::Set({{"ShootLine", 0}, {"ShootTrackStart", 1}, {"ShootTrackAlways", 2}});
    TypeRegistry::Register<BulletMovePath>("BulletMovePath", [](TypeBuilder<BulletMovePath>& t) {
        t.field("pathEnum", &BulletMovePath::pathEnum)
            .field("moveSpeed", &BulletMovePath::moveSpeed)
            .field("moveAspeed", &BulletMovePath::moveAspeed);
    });
    // A nested type gets a registration of its own, under a name with a dot where C++ writes a
    // double colon. Registering FlyShoot does not cover it, so a field added to BulletType belongs
    // in this list.
    TypeRegistry::Register<FlyShoot::BulletType>("FlyShoot.BulletType", [](TypeBuilder<FlyShoot::BulletType>& t) {
        t.field("BulletObj", &FlyShoot::BulletType::BulletObj)
            .field("creatMutiple", &FlyShoot::BulletType::creatMutiple)
            .field("isCanTitle", &FlyShoot::BulletType::isCanTitle)
            .field("titleAngle", &FlyShoot::BulletType::titleAngle)
            .field("titleType", &FlyShoot::BulletType::titleType);
    });
    TypeRegistry::Register<FlyShoot>("FlyShoot", [](TypeBuilder<FlyShoot>& t) {
        t.field("Bullets", &FlyShoot::Bullets)
            .field("FirePoint", &FlyShoot::FirePoint)
            .field("myTF", &FlyShoot::myTF)
            .field("bulletCreatRadius", &FlyShoot::bulletCreatRadius)
            .field("bulletCreatTitleHeigh", &FlyShoot::bulletCreatTitleHeigh)
            .field("delayTm", &FlyShoot::delayTm)
            .field("CurFireCD", &FlyShoot::CurFireCD)
            .field("IsSecondShootType", &FlyShoot::IsSecondShootType)
            .field("SecondShootNum", &FlyShoot::SecondShootNum)
            .field("SecondShootIntervalTm", &FlyShoot::SecondShootIntervalTm)
            .field("AttackAudioClip", &FlyShoot::AttackAudioClip);
    });
    TypeRegistry::Register<FlyShootBullet>("FlyShootBullet", [](TypeBuilder<FlyShootBullet>& t) {
        t.field("bulletTF", &FlyShootBullet::bulletTF)
            .field("DeadEffect", &FlyShootBullet::DeadEffect)
            .field("hurtt", &FlyShootBullet::hurtt)
            .field("movePath", &FlyShootBullet::movePath);
    });
    TypeRegistry::Register<FlySkillBullet>("FlySkillBullet", [](TypeBuilder<FlySkillBullet>& t) {
        t.field("moveSpeed", &FlySkillBullet::moveSpeed)
            .field("attackDamage", &FlySkillBullet::attackDamage)
            .field("hurtt", &FlySkillBullet::hurtt)
            .field("deathTF", &FlySkillBullet::deathTF)
            .field("myTF", &FlySkillBullet::myTF);
    });
    // Only the tuning values and object references of the craft are listed. Its progress, such as
    // curMoveTime, BeTracker and TrackerBiont, starts from the defaults in the class, and
    // curTrackDelayTime comes in through SetInit. attackDamage is left out too, although
    // FlySkillBullet registers its own, so on the craft it starts at 0. A new member that only
    // tracks the running state should likewise stay off the list.
    TypeRegistry::Register<FlySkillObj>("FlySkillObj", [](TypeBuilder<FlySkillObj>& t) {
        t.field("bulletObj", &FlySkillObj::bulletObj)
            .field("ShootBulletAllTime", &FlySkillObj::ShootBulletAllTime)
            .field("shootBulletDelayTime", &FlySkillObj::shootBulletDelayTime)
            .field("topAni", &FlySkillObj::topAni)
            .field("backAni", &FlySkillObj::backAni)
            .field("myTF", &FlySkillObj::myTF)
            .field("moveSpeed", &FlySkillObj::moveSpeed)
            .field("moveTime", &FlySkillObj::moveTime)
            .field("moveTrackSpeed", &FlySkillObj::moveTrackSpeed)
            .field("attack", &FlySkillObj::attack)
            .field("addAttack", &FlySkillObj::addAttack)
            .field("hurtt", &FlySkillObj::hurtt)
            .field("DeadEffect", &FlySkillObj::DeadEffect)
            .field("DeadAudioClip", &FlySkillObj::DeadAudioClip);
    });
}

} // namespace

// A type added to either helper is picked up without a change here; a new helper has to be called
// from this function to have any effect.
void RegisterFlyTypes() {
    RegisterSection();
    RegisterWeapons();
}
