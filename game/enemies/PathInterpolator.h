#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/enemies/PathPointItem.h"

#include <functional>
#include <vector>

// Shape of a path between its nodes.
enum class PathEnum { Path_Line = 0, Path_Curve = 1 };
// NODE: the actor keeps its own facing; TANGENT: it turns with the path.
enum class eOrientationMode { NODE = 0, TANGENT = 1 };
enum class eWrapMode { ONCE = 0, LOOP = 1 };
// AUTO: the end nodes are repeated; EXPLICIT: the caller gives them; AUTOCLOSED: a closed loop.
enum class eEndPointsMode { AUTO = 0, EXPLICIT = 1, AUTOCLOSED = 2 };
enum class PathState { ST_Stop = 0, ST_Reset = 1, ST_ASpeed = 2, ST_Once = 3, ST_Loop = 4 };

// Moves its own object along a uniform Catmull-Rom curve (or straight segments) through a list of nodes, at a
// speed or on a timetable, and optionally turns it by squad interpolation of the nodes' rotations. Nodes may
// carry point items: waits, speed changes, acceleration and callbacks to the actor.
class PathInterpolator : public eng::Behaviour {
public:
    struct SplineNode {
        eng::Vector3 Point;
        eng::Quaternion Rot;
        // Seconds from the path's start.
        float Time = 0.f;
        // Ease-in end and ease-out start of the segment that starts here.
        eng::Vector2 EaseIO;
        eng::Ref<PathPointItem> pointItem;

        SplineNode() = default;
        SplineNode(const eng::Vector3& p, const eng::Quaternion& q, float t, const eng::Vector2& io)
            : Point(p), Rot(q), Time(t), EaseIO(io) {}
        SplineNode(const eng::Vector3& p, const eng::Quaternion& q, float t, const eng::Vector2& io,
                   PathPointItem* item)
            : Point(p), Rot(q), Time(t), EaseIO(io), pointItem(item) {}
        SplineNode(const SplineNode&) = default;
        SplineNode& operator=(const SplineNode&) = default;
    };

    eEndPointsMode mEndPointsMode = eEndPointsMode::AUTO;
    std::vector<SplineNode> mNodes;
    PathEnum pathEnum = PathEnum::Path_Curve;
    eng::Ref<eng::Transform> parentTargetTF;
    float Speed = 0.f;
    bool mRotations = false;
    bool mMoveTime = false;
    float ASpeed = 0.f;
    // Seconds of acceleration left; -1 without end.
    float ASpeedTime = 0.f;
    float curASpeedTime = 0.f;
    bool BeSetStop = false;
    // Seconds of waiting left; -1 stops for good.
    float StopTime = 0.f;
    bool BeStopOnAniTime = false;
    float StopOnAniTime = 1.f;
    std::string StopOnAniName;
    eng::Ref<eng::Animator> mAnimator;
    PathState curPathState = PathState::ST_Reset;
    std::function<void()> mOnEndCallback;
    std::function<void(PathPointItem&)> onPointCallBack;
    float mCurrentTime = 0.f;
    int mCurrentIdx = 1;
    float moveRat = 0.f;

    void Update() override;

    void Reset();
    void AddPoint(const eng::Vector3& pos, const eng::Quaternion& quat, float timeInSeconds,
                  const eng::Vector2& easeInOut, PathPointItem* pointItem = nullptr);
    void SetAutoCloseMode(float joiningPointTime);
    void SetExplicitMode();
    void StartInterpolation(std::function<void()> endCallback, bool bRotations, eWrapMode mode, bool bMoveTime,
                            float bSpeed, eng::Transform* parentTF);
    void SetStartPathInter(float bSpeed, eng::Transform* parentTF);

    void SetSpeed(float speed) { Speed = speed; }
    void SetPathEnum(PathEnum e) { pathEnum = e; }
    void SetTargetParent(eng::Transform* parentTF) { parentTargetTF = parentTF; }
    void SetStop(bool stop) { BeSetStop = stop; }
    void SetOnEndCallback(std::function<void()> callback) { mOnEndCallback = std::move(callback); }
    void SetOnPointCallBack(std::function<void(PathPointItem&)> callback) { onPointCallBack = std::move(callback); }

    // The path's point at path time t (0 and up).
    eng::Vector3 GetHermiteAtTime(float t) const;
    // The speed of this frame after waits and acceleration; 0 while paused or waiting.
    float GetSpeed();

    static void Register(eng::TypeBuilder<PathInterpolator>& t);

private:
    void SetInput();
    void UpdateMoveSpeed();
    void UpdateMoveTime();
    // Moves on to the next segment; true when a path that runs once has ended.
    bool CheckCurrentEnd();
    void CheckPointItem(int i);
    void UpdateRotations(float t);
    eng::Vector3 GetHermiteInternal(int idx, float t) const;
    eng::Vector3 GetHermiteLine(int idx, float t) const;
    eng::Vector3 SegmentPoint(int idx, float t) const;
    // A point just froze the mover, or a callback took the path away: the frame's step ends.
    bool Halted() const;
};
