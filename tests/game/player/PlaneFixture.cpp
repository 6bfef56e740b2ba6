/*
 * Builds on the level fixture to enter a level with a chosen plane, add ground or sky enemies, and
 * observe the plane through its animator, the recorded sounds and the pool. EnterWithPlane comes
 * first, since the other helpers rely on the plane and `data` being there.
 */
#include "tests/game/player/PlaneFixture.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/content/Prefab.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/Pool.h"
#include "game/player/FollowCNormalAttack.h"
#include "game/player/FollowCSkill.h"

#include <set>

using namespace eng;

// The record is written through the beforeLevel hook because it has to be in place before the
// level scene loads, while `data` exists only after the boot. The hook is stored in a member, so
// it captures the index by value.
void PlaneFixture::EnterWithPlane(int planeI, bool withTargets) {
    // The role records as the garage leaves them: the plane owned at level 2 with full durability.
    beforeLevel = [planeI] {
        Data* d = Data::self;
        Data::SavePlayer& rec = d->_saveFollowC[static_cast<size_t>(planeI)];
        rec.level = 2;
        // With base 100 and step 20, level 2 gives 100 + 20 * 2 = 140.
        if (const Data::PlayerProperty* p = d->GetPlayerProperty(RoleType::T_Plane, planeI))
            rec.MaxHp = rec.Hp = p->BaseHp + p->HpAddWithLevel * rec.level;
        d->curFollowCI = planeI;
    };
    Enter();
    ASSERT_NE(plane(), nullptr);
    ASSERT_EQ(plane()->id, planeI);
    // Done before play starts, so the plane does not open on the level's own targets.
    if (!withTargets) HideLevelTargets();
    StartPlay();
    // Arrival alone is not enough: the plane must also be off standby before a test can expect it
    // to act.
    ASSERT_TRUE(w.RunUntil([&] { return plane()->isenteralready && !plane()->isstandby; }, 600));
}

void PlaneFixture::HideLevelTargets() {
    for (const char* n : {"Target0", "Target1", "Target2"})
        if (GameObject* t = GameObject::Find(n)) t->SetActive(false);
    data->curGroundEnemyBionts.clear();
    data->curSkyEnemyBionts.clear();
}

Enemy* PlaneFixture::AddGround(const std::string& name, float z, int hp) {
    Enemy* e = AddTarget(name, z, hp);
    e->gameObject().AddComponent<CapsuleCollider>()->radius = 1.f;
    e->myCapsuleCollider = e->gameObject().GetComponent<CapsuleCollider>();
    ListOnce(e);
    return e;
}

// AddTarget places the enemy at y 0, so it is lifted to `y` afterwards with its z kept.
Enemy* PlaneFixture::AddSky(const std::string& name, float z, float y, int hp) {
    Enemy* e = AddTarget(name, z, hp);
    Vector3 p = e->transform().position();
    p.y = y;
    e->transform().SetPosition(p);
    e->gameObject().AddComponent<CapsuleCollider>()->radius = 1.f;
    e->myCapsuleCollider = e->gameObject().GetComponent<CapsuleCollider>();
    // The enemy may have joined the ground list during AddTarget, so it is taken off there before
    // it goes on the sky list. The loop stops right after the erase, which shifts the later
    // entries.
    auto& ground = data->curGroundEnemyBionts;
    for (size_t i = 0; i < ground.size(); ++i)
        if (ground[i].get() == e) {
            ground.erase(ground.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    data->curSkyEnemyBionts.emplace_back(e);
    return e;
}

bool PlaneFixture::Bool(const char* param) const {
    return plane()->myAnimator->GetBool(param);
}

int PlaneFixture::StateCode() const {
    return plane()->myAnimator->GetInteger("State");
}

// True once the clip has been seen playing and then left. Without `seen`, the frames before the
// animator enters the clip would already count as its end. False if maxFrames run out first.
bool PlaneFixture::RunClip(const char* clip, int maxFrames) {
    bool seen = false;
    return w.RunUntil(
        [&] {
            const AnimatorStateInfo i = plane()->myAnimator->GetCurrentAnimatorStateInfo(0);
            if (i.IsName(clip)) seen = true;
            return seen && !i.IsName(clip);
        },
        maxFrames);
}

int PlaneFixture::Volleys() const {
    // A volley sounds the plane's shot at each of its muzzles in one frame.
    const FollowCNormalAttack* gun = plane() ? plane()->normalAttack.get() : nullptr;
    const AudioRecorder* heard = AudioRecorder::Get();
    // -1 tells "cannot be measured" apart from 0, no shot heard.
    if (!gun || !gun->AttackAudioClip.get() || !heard) return -1;
    // A set keeps one entry per frame: two muzzles sounding in frame 10 and again in frame 22 make
    // four events but two volleys.
    std::set<int64_t> frames;
    for (const AudioEvent& e : heard->events())
        if (e.kind == AudioEventKind::OneShot && e.clip == gun->AttackAudioClip.get()->name) frames.insert(e.frame);
    return static_cast<int>(frames.size());
}

int PlaneFixture::MissilesLaunched() const {
    return plane()->followCskill ? plane()->followCskill->launches : -1;
}

// Counts only active copies, so bullets resting in the pool are left out; a template without a
// pool entry gives 0.
int PlaneFixture::ActiveCopies(const std::string& tpl) const {
    const Pool* pool = data->objectPool.get();
    auto it = pool->targetDic.find(Pool::TemplateKey(PrefabRef(tpl)));
    if (it == pool->targetDic.end()) return 0;
    int n = 0;
    for (const auto& o : pool->targets[static_cast<size_t>(it->second)].spawnObjs)
        if (o && o->activeSelf()) ++n;
    return n;
}
