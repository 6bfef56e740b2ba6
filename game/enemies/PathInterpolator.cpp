/*
 * Plays a list of nodes as the motion of its own object. The order is Reset, AddPoint for each
 * node, an optional end mode, then StartInterpolation; those setup calls are logged and ignored
 * once a path has started. SetInput completes an AUTO list with an extra node at both ends, so
 * playable segments start at index 1 and end at count minus 3. Update then advances by distance or
 * by time, and each node passed goes through CheckCurrentEnd, which applies its point item, wraps
 * a loop or ends the path. Waits and acceleration from point items take effect through GetSpeed.
 */
#include "game/enemies/PathInterpolator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Biont.h"
#include "game/core/Tool.h"
#include "game/enemies/MathUtils.h"

#include <algorithm>

using namespace eng;

namespace {

// Parameter step of a curve in speed mode: 1000 steps per segment whatever its length.
constexpr float kCurveStep = 0.001f;

} // namespace

// Returns to ST_Reset, the state in which points are accepted. onPointCallBack survives both this
// and the next start, whereas StartInterpolation replaces mOnEndCallback.
void PathInterpolator::Reset() {
    mNodes.clear();
    mRotations = false;
    mEndPointsMode = eEndPointsMode::AUTO;
    mCurrentIdx = 1;
    moveRat = 0.f;
    mCurrentTime = 0.f;
    curPathState = PathState::ST_Reset;
    BeSetStop = false;
}

void PathInterpolator::AddPoint(const Vector3& pos, const Quaternion& quat, float timeInSeconds,
                                const Vector2& easeInOut, PathPointItem* pointItem) {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("Cannot add points after start");
        return;
    }
    mNodes.emplace_back(pos, quat, timeInSeconds, easeInOut, pointItem);
}

void PathInterpolator::SetAutoCloseMode(float joiningPointTime) {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("Cannot change mode after start");
        return;
    }
    mEndPointsMode = eEndPointsMode::AUTOCLOSED;
    // Fewer than two nodes make no loop; starting reports them.
    if (mNodes.size() < 2) return;
    // Copied rather than referenced, because push_back and insert may move the vector's elements.
    const SplineNode first = mNodes.front();
    const Vector3 p0 = first.Point;
    const Vector3 p1 = mNodes[1].Point;
    const Vector3 pn = mNodes.back().Point;
    SplineNode closing(first);
    closing.Time = joiningPointTime;
    mNodes.push_back(closing);
    SplineNode leadIn(first);
    // The two outer nodes make the curve leave and re-enter the first node in the same direction.
    // With p0 at (0,0), p1 at (4,0) and pn at (0,3), the lead-in is (0,4) and the lead-out (3,0),
    // giving tangents (2,-2) at the start and (1.5,-1.5) at the close.
    leadIn.Point = p0 + (pn - p0).normalized() * Vector3::Distance(p1, p0);
    SplineNode leadOut(closing);
    leadOut.Point = p0 + (p1 - p0).normalized() * Vector3::Distance(pn, p0);
    mNodes.insert(mNodes.begin(), leadIn);
    mNodes.push_back(leadOut);
}

void PathInterpolator::SetExplicitMode() {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("Cannot change mode after start");
        return;
    }
    mEndPointsMode = eEndPointsMode::EXPLICIT;
}

void PathInterpolator::StartInterpolation(std::function<void()> endCallback, bool bRotations, eWrapMode mode,
                                          bool bMoveTime, float bSpeed, Transform* parentTF) {
    if (curPathState != PathState::ST_Reset) {
        Log::Error("First reset, add points and then call here");
        return;
    }
    mOnEndCallback = std::move(endCallback);
    Speed = bSpeed;
    ASpeedTime = 0.f;
    mRotations = bRotations;
    mMoveTime = bMoveTime;
    curPathState = mode == eWrapMode::LOOP ? PathState::ST_Loop : PathState::ST_Once;
    parentTargetTF = parentTF;
    SetInput();
    BeSetStop = false;
    StopTime = 0.f;
}

// Prepares the nodes but stays in ST_Reset, so Update moves nothing; the path can then be sampled
// with GetHermiteAtTime.
void PathInterpolator::SetStartPathInter(float bSpeed, Transform* parentTF) {
    Speed = bSpeed;
    curPathState = PathState::ST_Reset;
    mCurrentTime = 0.f;
    mCurrentIdx = 1;
    parentTargetTF = parentTF;
    SetInput();
}

void PathInterpolator::SetInput() {
    // The caller may already have set a running state, but Update ignores lists of fewer than four
    // nodes, so a failed start stays still.
    if (mNodes.size() < 2) {
        Log::Error("Invalid number of points");
        return;
    }
    if (mRotations)
        for (size_t i = 1; i < mNodes.size(); ++i) {
            Quaternion& q = mNodes[i].Rot;
            // q and -q are the same rotation. Picking the sign nearer the previous node keeps the
            // interpolation from turning the long way round.
            if (Quaternion::Dot(mNodes[i - 1].Rot, q) < 0.f) q = Quaternion(-q.x, -q.y, -q.z, -q.w);
        }
    switch (mEndPointsMode) {
    case eEndPointsMode::AUTO: {
        const SplineNode first = mNodes.front();
        const SplineNode last = mNodes.back();
        // The curve needs a neighbour on each side of a segment: A, B, C becomes A, A, B, C, C,
        // whose playable segments are 1 and 2.
        mNodes.insert(mNodes.begin(), first);
        mNodes.push_back(last);
        break;
    }
    case eEndPointsMode::EXPLICIT:
        if (mNodes.size() < 4) Log::Error("Invalid number of points");
        break;
    case eEndPointsMode::AUTOCLOSED:
        break;
    }
}

void PathInterpolator::Update() {
    // The comparison relies on the enum order, with ST_Stop and ST_Reset below the running states.
    if (mNodes.size() < 4 || curPathState <= PathState::ST_Reset) return;
    // An index left past the last segment (a list changed under a running path) has nothing to follow.
    if (mCurrentIdx < 1 || mCurrentIdx > static_cast<int>(mNodes.size()) - 3) return;
    if (mMoveTime)
        UpdateMoveTime();
    else
        UpdateMoveSpeed();
}

// Not a plain getter: each call uses up waiting and acceleration time and may change Speed, so the
// movers call it once per frame.
float PathInterpolator::GetSpeed() {
    if (StopTime == -1.f || BeSetStop) return 0.f;
    if (BeStopOnAniTime) {
        const Transform* actor = parentTargetTF.get();
        const Biont* b = actor ? actor->gameObject().GetComponent<Biont>() : nullptr;
        const Animator* anim = mAnimator.get();
        // Without the actor or its animator there is nothing left to wait for.
        if (b && anim && b->GetCurStateName() == StopOnAniName &&
            anim->GetCurrentAnimatorStateInfo(0).normalizedTime < StopOnAniTime)
            return 0.f;
        BeStopOnAniTime = false;
    }
    const float dt = Tool::deltaTime;
    if (StopTime > 0.f) {
        StopTime -= dt;
        // The frame in which the wait runs out already moves: with 0.02 seconds left and a frame
        // of 0.03, it goes on to return a speed.
        if (StopTime > 0.f) return 0.f;
        StopTime = 0.f;
    }
    if (!(ASpeedTime > 0.f || ASpeedTime == -1.f)) return Speed;
    if (ASpeedTime > 0.f) ASpeedTime = std::max(0.f, ASpeedTime - dt);
    Speed += ASpeed * dt;
    return Speed;
}

// A positive StopTime is not counted, so a timed wait set by a point begins with the next frame's
// GetSpeed.
bool PathInterpolator::Halted() const {
    return StopTime == -1.f || BeStopOnAniTime || !isActiveAndEnabled() || curPathState <= PathState::ST_Reset;
}

void PathInterpolator::UpdateMoveSpeed() {
    const float budget = GetSpeed() * Tool::deltaTime;
    if (budget == 0.f) return;
    Transform& tf = transform();
    float used = 0.f;
    float lastT = 0.f;
    const int count = static_cast<int>(mNodes.size());
    if (pathEnum == PathEnum::Path_Line) {
        // Each pass ends a segment; a loop of zero-length segments must not spin for ever.
        for (int guard = 0; guard < 4 * count + 4; ++guard) {
            const Vector3 a = mNodes[mCurrentIdx].Point;
            const Vector3 b = mNodes[mCurrentIdx + 1].Point;
            const Vector3 p = tf.position();
            const float len = Vector3::Distance(a, b);
            // Steps from the object's own position and carries the surplus over a node. At 9.8 on
            // a segment of length 10 with a budget of 0.5, next lies at 10.3, so the object snaps
            // to b, 0.2 is used and 0.3 remains for the next segment.
            const Vector3 next = p + (b - a).normalized() * (budget - used);
            moveRat = len > 0.f ? Vector3::Distance(next, a) / len : 1.f;
            if (moveRat < 1.f) {
                tf.SetPosition(next);
                lastT = moveRat;
                break;
            }
            used += Vector3::Distance(b, p);
            tf.SetPosition(b);
            moveRat = 0.f;
            lastT = 0.f;
            // True means the end callback has run and may have given this object a new path, so
            // nothing more is touched this frame.
            if (CheckCurrentEnd()) return;
            if (used >= budget || Halted()) break;
        }
    } else {
        // At most one lap per frame: a path whose nodes all coincide would never use up the budget.
        const int maxSteps = static_cast<int>(1.f / kCurveStep) * count;
        for (int steps = 0; steps < maxSteps; ++steps) {
            if (moveRat >= 1.f) {
                moveRat = 0.f;
                if (CheckCurrentEnd()) return;
                // A point callback may have disabled or reset the path, after which the node index
                // can no longer be relied on.
                if (!isActiveAndEnabled() || curPathState <= PathState::ST_Reset) return;
            }
            // Distance along the curve is measured by adding up short chords until the budget is
            // met. On an evenly travelled segment of 10 units a step covers about 0.01, so a
            // budget of 0.1 takes about ten steps.
            moveRat += kCurveStep;
            // Easing shapes only the rotation here; the position uses the raw moveRat, as the
            // budget already sets the pace.
            lastT = MathUtils::Ease(moveRat, mNodes[mCurrentIdx].EaseIO);
            const Vector3 p = GetHermiteInternal(mCurrentIdx, moveRat);
            used += Vector3::Distance(p, tf.position());
            tf.SetPosition(p);
            if (used >= budget || Halted()) break;
        }
    }
    if (isActiveAndEnabled()) UpdateRotations(lastT);
}

void PathInterpolator::UpdateMoveTime() {
    // Only zero matters in this mode: waits and pauses hold the clock, while the pace comes from
    // the node times.
    if (GetSpeed() == 0.f) return;
    mCurrentTime += Time::deltaTime();
    if (mCurrentTime >= mNodes[mCurrentIdx + 1].Time) {
        CheckCurrentEnd();
        if (StopTime == -1.f || BeStopOnAniTime) return;
    }
    if (curPathState == PathState::ST_Stop || !isActiveAndEnabled() || curPathState == PathState::ST_Reset) return;
    const float t0 = mNodes[mCurrentIdx].Time;
    const float span = mNodes[mCurrentIdx + 1].Time - t0;
    // Two nodes at the same time make a segment with no duration: it is already done.
    const float frac = span > 0.f ? (mCurrentTime - t0) / span : 1.f;
    const float f = MathUtils::Ease(frac, mNodes[mCurrentIdx].EaseIO);
    transform().SetPosition(SegmentPoint(mCurrentIdx, f));
    UpdateRotations(f);
}

bool PathInterpolator::CheckCurrentEnd() {
    const int count = static_cast<int>(mNodes.size());
    // Index count - 3 is the last playable segment. Point items are applied on entering nodes 2 to
    // count - 3, so those on the first and final nodes do not fire, nor does wrapping a loop
    // trigger one.
    if (mCurrentIdx < count - 3) {
        ++mCurrentIdx;
        CheckPointItem(mCurrentIdx);
        return false;
    }
    if (curPathState == PathState::ST_Loop) {
        mCurrentTime = 0.f;
        mCurrentIdx = 1;
        return false;
    }
    // Set before the callback runs, so a path restarted from inside it keeps its new state.
    curPathState = PathState::ST_Stop;
    // The final entry is only the outer neighbour, so the path really ends at count - 2.
    const SplineNode end = mNodes[count - 2];
    transform().SetPosition(end.Point);
    if (mRotations) transform().SetRotation(end.Rot);
    // The callback may hand this path object to another actor, which sets it up anew.
    if (auto cb = mOnEndCallback) cb();
    return true;
}

void PathInterpolator::CheckPointItem(int i) {
    PathPointItem* item = mNodes[i].pointItem.get();
    if (!item) return;
    if ((item->BeChangeAni || item->BeSpecialDialogAni || item->BeTracker) && onPointCallBack) {
        // Calls a copy, so the handler may replace onPointCallBack while it is running.
        auto cb = onPointCallBack;
        cb(*item);
    }
    if (item->BeChangeSpeed) Speed = item->Speed;
    if (item->BeASpeed) {
        ASpeed = item->ASpeed;
        ASpeedTime = item->ASpeedTime;
        curASpeedTime = Time::time();
    }
    if (item->stopTimeT == StopTimeType::Stop_AniTime) {
        if (Transform* actor = parentTargetTF.get()) {
            BeStopOnAniTime = true;
            // The point callback has already run, so this records the state name the actor reports
            // after any change made there. GetSpeed waits only while that name still matches.
            if (const Biont* b = actor->gameObject().GetComponent<Biont>()) StopOnAniName = b->GetCurStateName();
            mAnimator = actor->gameObject().GetComponentInChildren<Animator>(true);
            // A wait shorter than one play would end before the animation shows.
            if (item->animaTime < 1.f) item->animaTime = 1.f;
            StopOnAniTime = item->animaTime;
        }
    } else if (item->stopTimeT == StopTimeType::Stop_Time) {
        StopTime = item->StopTime;
    }
}

void PathInterpolator::UpdateRotations(float t) {
    if (!mRotations) return;
    const int i = mCurrentIdx;
    const Quaternion& r0 = mNodes[i - 1].Rot;
    const Quaternion& r1 = mNodes[i].Rot;
    const Quaternion& r2 = mNodes[i + 1].Rot;
    const Quaternion& r3 = mNodes[i + 2].Rot;
    // The control rotations at both ends are built from neighbouring nodes, so the turn passes
    // smoothly through each node. Reading up to i + 2 is in range because the index stays at or
    // below count - 3.
    const Quaternion a = MathUtils::GetSquadIntermediate(r0, r1, r2);
    const Quaternion b = MathUtils::GetSquadIntermediate(r1, r2, r3);
    const Quaternion q = MathUtils::GetQuatSquad(t, r1, r2, a, b);
    // Only a valid unit value equals itself.
    if (q == q) transform().SetRotation(q);
}

Vector3 PathInterpolator::GetHermiteInternal(int idx, float t) const {
    const Vector3& p0 = mNodes[idx - 1].Point;
    const Vector3& p1 = mNodes[idx].Point;
    const Vector3& p2 = mNodes[idx + 1].Point;
    const Vector3& p3 = mNodes[idx + 2].Point;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Each tangent is half the chord between a node's neighbours. The weights give exactly p1 at t
    // 0 and p2 at t 1; at 0.5 they are 0.5 for both points, 0.125 for m1 and -0.125 for m2.
    const Vector3 m1 = (p2 - p0) * 0.5f;
    const Vector3 m2 = (p3 - p1) * 0.5f;
    return p1 * (2.f * t3 - 3.f * t2 + 1.f) + p2 * (3.f * t2 - 2.f * t3) + m1 * (t3 - 2.f * t2 + t) + m2 * (t3 - t2);
}

Vector3 PathInterpolator::GetHermiteLine(int idx, float t) const {
    const Vector3& p1 = mNodes[idx].Point;
    const Vector3& p2 = mNodes[idx + 1].Point;
    return p1 + (p2 - p1) * t;
}

Vector3 PathInterpolator::SegmentPoint(int idx, float t) const {
    return pathEnum == PathEnum::Path_Line ? GetHermiteLine(idx, t) : GetHermiteInternal(idx, t);
}

// Samples without moving the object or applying point items. For node times 0, 5 and 10, padded to
// 0, 0, 5, 10, 10, t 7 selects segment 2 with a fraction of 0.4. From the end time on it returns
// the last real node, and a list not yet padded to four gives its first point.
Vector3 PathInterpolator::GetHermiteAtTime(float t) const {
    const int count = static_cast<int>(mNodes.size());
    if (count < 4) return count > 0 ? mNodes.front().Point : Vector3::zero();
    if (t >= mNodes[count - 2].Time) return mNodes[count - 2].Point;
    int c = 1;
    while (c < count - 3 && mNodes[c + 1].Time <= t)
        ++c;
    const float t0 = mNodes[c].Time;
    const float span = mNodes[c + 1].Time - t0;
    const float frac = span > 0.f ? (t - t0) / span : 1.f;
    return SegmentPoint(c, MathUtils::Ease(frac, mNodes[c].EaseIO));
}

void PathInterpolator::Register(TypeBuilder<PathInterpolator>& t) {
    t.field("pathEnum", &PathInterpolator::pathEnum).field("Speed", &PathInterpolator::Speed);
}
