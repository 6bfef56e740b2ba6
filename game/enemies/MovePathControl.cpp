/*
 * Leads an actor along a list of paths, one after another. Each entry spawns a pooled path object,
 * and Update copies that object's movement to the actor until its end callback starts the next
 * entry or, after the last, removes the actor. A path point can hand the flight over to a tracker
 * held in movePathCon. SetInit must follow OnEnable, which clears the current path and the index.
 */
#include "game/enemies/MovePathControl.h"

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/Tool.h"
#include "game/enemies/BossFly.h"
#include "game/enemies/MoveTracker.h"
#include "game/enemies/ObjectBase.h"
#include "game/enemies/PathController.h"
#include "game/enemies/SpecialEnemy.h"
#include "game/player/FollowC.h"

using namespace eng;

void MovePathControl::Awake() {
    myTF = &transform();
    myObjBase = GetComponent<ObjectBase>();
}

void MovePathControl::OnEnable() {
    movePathI = 0;
    beTargetDead = false;
    curPathObj = nullptr;
    curPathCon = nullptr;
    movePathCon.reset();
    lastPathPos = Vector3::zero();
}

// The path object is separate from the actor, so it has to be switched off along with it.
void MovePathControl::OnDisable() {
    movePathCon.reset();
    SetPathEnd();
}

// Paths run through the capsule centre, not the actor's origin. With an offset of 2 in y, a path
// at height 10 puts the actor at 8.
Vector3 MovePathControl::CapsuleOffset() const {
    const ObjectBase* ob = myObjBase.get();
    return ob ? ob->capsuleColliderCenterV3 : Vector3::zero();
}

void MovePathControl::SetInit(const std::vector<AddMovePath>& paths) {
    movePath = paths;
    if (movePath.empty()) {
        Log::Warning("MovePathControl '", name(), "': no path given; the actor only drifts");
        return;
    }
    // A valid index is kept, so a new list continues at the current position and not at its start.
    if (movePathI < 0 || movePathI >= static_cast<int>(movePath.size())) movePathI = 0;
    SetPathControl();
}

void MovePathControl::SetPathControl() {
    if (movePathI < 0 || movePathI >= static_cast<int>(movePath.size())) return;
    const AddMovePath& entry = movePath[movePathI];
    if (entry.movePath.path().empty() && !entry.movePath.get()) {
        Log::Debug("小怪路径为空，请检查");
        return;
    }
    Pool* pool = Data::self ? Data::self->pathPool.get() : nullptr;
    if (!pool) {
        Log::Error("MovePathControl '", name(), "': no path pool to spawn \"", entry.movePath.path(), "\" from");
        return;
    }
    GameObject* obj = pool->SetSpawn(entry.movePath, myTF->position() + CapsuleOffset(),
                                     Quaternion::Euler(entry.startAngle), nullptr, true);
    PathController* con = obj ? obj->GetComponentInChildren<PathController>() : nullptr;
    if (!con) {
        Log::Error("MovePathControl '", name(), "': path \"", entry.movePath.path(), "\" has no PathController");
        // Nothing refers to this object yet, so it is switched off here or it would stay active.
        if (obj) obj->SetActive(false);
        return;
    }
    curPathObj = obj;
    curPathCon = con;
    moveSpeed = entry.moveSpeed;
    // Either the path's tangent mode or the entry's own flag makes the actor turn with the path,
    // and a turning actor is mirrored along z.
    const bool turns = con->OrientationMode == eOrientationMode::TANGENT || entry.BeRotationTargetPath;
    myTF->SetLocalScale(turns ? Vector3(1.f, 1.f, -1.f) : Vector3(1.f, 1.f, 1.f));
    con->SetTargetParent(myTF.get(), turns);
    con->SetStartPathMove();
    // The path object may outlive this actor: the callbacks hold it by handle.
    Ref<MovePathControl> me(this);
    con->SetOnEndCallback([me] {
        if (MovePathControl* c = me.get()) c->OnPathEnd();
    });
    con->SetOnPointCallBack([me](PathPointItem& item) {
        if (MovePathControl* c = me.get()) c->OnPathPoint(item);
    });
}

// Halts only a running path; a tracker and the z drift carry on.
void MovePathControl::SetStop(bool stop) {
    if (PathController* con = curPathCon.get(); con && curPathObj) con->SetStop(stop);
}

void MovePathControl::SetPathEnd() {
    GameObject* obj = curPathObj.get();
    // The handles are cleared first, so code that runs during the switch-off already finds no
    // path.
    curPathObj = nullptr;
    curPathCon = nullptr;
    if (obj) obj->SetActive(false);
}

void MovePathControl::SetTargetDead() {
    SetPathEnd();
    beTargetDead = true;
}

// Takes ownership and frees the former movement. It is used only while no path object is active.
void MovePathControl::SetMovePath(std::unique_ptr<MovePathInformation> path) {
    movePathCon = std::move(path);
}

void MovePathControl::Update() {
    // Stays set until the next OnEnable, so a dead actor no longer moves.
    if (beTargetDead) return;
    if (const ObjectBase* ob = myObjBase.get(); ob && ob->isDead) {
        SetPathEnd();
        beTargetDead = true;
        return;
    }
    Transform& me = *myTF;
    PathController* con = curPathCon.get();
    if (curPathObj && con) {
        const Vector3 p = con->transform().position();
        // Zero marks that no path position has been read yet, so the first frame puts the actor on
        // the path. Later frames add only the path's own movement, which preserves the drift
        // below: a path step of -1 and a drift of -0.5 move the actor by -1.5.
        if (lastPathPos == Vector3::zero())
            me.SetPosition(p - CapsuleOffset());
        else
            me.SetPosition(me.position() + (p - lastPathPos));
        lastPathPos = p;
        if (con->BeRotationTargetPath) me.SetLocalRotation(con->transform().rotation());
    } else if (movePathCon) {
        movePathCon->Update();
    }
    // Added on top of a path or a tracker alike, and the sole movement when there is neither.
    if (moveSpeed != 0.f) {
        Vector3 p = me.position();
        p.z += moveSpeed * Tool::deltaTime;
        me.SetPosition(p);
    }
}

void MovePathControl::OnPathEnd() {
    SetPathEnd();
    ++movePathI;
    // With two entries the index goes from 0 to 1 and starts the second path; at 2 the list is
    // done and the actor leaves.
    if (movePathI < static_cast<int>(movePath.size())) {
        SetPathControl();
        return;
    }
    if (ObjectBase* ob = myObjBase.get())
        ob->SetDisappear();
    else
        gameObject().SetActive(false);
}

void MovePathControl::OnPathPoint(PathPointItem& item) {
    if (item.BeTracker) {
        // The path must go first, because Update prefers it to movePathCon. The index does not
        // advance.
        SetPathEnd();
        auto tracker = std::make_unique<MoveTracker>(item.pathTracker);
        tracker->SetInit(myTF.get(), FollowC::self ? &FollowC::self->transform() : nullptr);
        movePathCon = std::move(tracker);
    }
    if (item.BeChangeAni) CheckChangeAnimaPoint(&item.changeAnimaType, item.animaTime);
    if (item.BeSpecialDialogAni)
        if (auto* special = dynamic_cast<SpecialEnemy*>(myObjBase.get())) special->SetDialogAni();
}

// A SpecialEnemy takes precedence; the BossFly component is looked up only for other actors.
void MovePathControl::CheckChangeAnimaPoint(const ChangeAnimaType* animaType, float animaTime) {
    if (!animaType) return;
    if (auto* special = dynamic_cast<SpecialEnemy*>(myObjBase.get())) {
        special->SetAnimaParam(animaType->nomalEnemyST);
        special->SpecialAnimaTime = animaTime;
    } else if (BossFly* boss = GetComponent<BossFly>()) {
        boss->SetAnimaParam(animaType->bossFlyST);
        switch (animaType->bossFlyST) {
        case BossFlyState::T_Attack1:
        case BossFlyState::T_Attack2:
        case BossFlyState::T_Happy1:
        case BossFlyState::T_Happy2:
            // Attack and happy poses are played on the spot. After a switch to a tracker there is
            // no path left to stop.
            if (PathController* con = curPathCon.get()) con->SetStop(true);
            break;
        default:
            break;
        }
    }
}

// Only the path list is registered; the index, handles and last position are run-time state.
void MovePathControl::Register(TypeBuilder<MovePathControl>& t) {
    t.field("movePath", &MovePathControl::movePath);
}
