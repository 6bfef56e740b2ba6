#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/enemies/AddMovePath.h"
#include "game/enemies/ChangeAnimaType.h"
#include "game/enemies/MovePathInformation.h"

#include <memory>
#include <vector>

class ObjectBase;
class PathController;
class PathPointItem;

// Runs a path-moving actor along its list of spline paths, one after another: the actor copies each path's
// motion, drifts along the level axis, reacts to the paths' point markers and disappears after the last one.
class MovePathControl : public eng::Behaviour {
public:
    std::vector<AddMovePath> movePath;
    float moveSpeed = 0.f;
    eng::Ref<eng::Transform> myTF;
    eng::Ref<ObjectBase> myObjBase;
    int movePathI = 0;
    eng::Ref<eng::GameObject> curPathObj;
    eng::Ref<PathController> curPathCon;
    // The free motion while no path runs (homing after a tracker point).
    std::unique_ptr<MovePathInformation> movePathCon;
    // The path point at the previous frame; zero until the actor is attached.
    eng::Vector3 lastPathPos;
    bool beTargetDead = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Takes these paths and starts the running one (the first after the actor was shown).
    void SetInit(const std::vector<AddMovePath>& paths);
    void SetPathControl();
    void SetStop(bool stop);
    // Switches the path object off (back to the path pool) and forgets it.
    void SetPathEnd();
    void SetTargetDead();
    void SetMovePath(std::unique_ptr<MovePathInformation> path);
    void CheckChangeAnimaPoint(const ChangeAnimaType* animaType, float animaTime);
    bool BeMoveInScreen() const { return true; }

    static void Register(eng::TypeBuilder<MovePathControl>& t);

private:
    void OnPathEnd();
    void OnPathPoint(PathPointItem& item);
    eng::Vector3 CapsuleOffset() const;
};
