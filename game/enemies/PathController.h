#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/PathInterpolator.h"

#include <functional>
#include <vector>

// The settings of a path template and its list of nodes (every transform under SplineRoot). Starting it sets
// up the interpolator on the same object from the nodes' current world poses.
class PathController : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> SplineRoot;
    PathEnum pathEnum = PathEnum::Path_Curve;
    eng::Ref<eng::Transform> myTF;
    // Timetable mode (Duration for the whole path) instead of speed mode.
    bool BeMoveTime = false;
    float Speed = 5.f;
    float Duration = 10.f;
    eOrientationMode OrientationMode = eOrientationMode::NODE;
    eWrapMode WrapMode = eWrapMode::ONCE;
    bool AutoStart = true;
    bool AutoClose = true;
    bool HideOnExecute = true;
    eng::Ref<eng::Transform> parentTargetTF;
    eng::Ref<PathInterpolator> mSplineInterp;
    std::vector<eng::Ref<eng::Transform>> mTransforms;
    bool BeRotationTargetPath = false;

    void Awake() override;

    void SetTargetParent(eng::Transform* parentT, bool beTargerPath);
    void SetStartPathMove();
    void SetStop(bool stop);
    void SetOnEndCallback(std::function<void()> callback);
    void SetOnPointCallBack(std::function<void(PathPointItem&)> callback);

    static void Register(eng::TypeBuilder<PathController>& t);

private:
    void FollowSpline();
    void SetupSplineInterpolator(PathInterpolator& interp, const std::vector<eng::Transform*>& nodes);
};
