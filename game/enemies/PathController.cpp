/*
 * Turns a tree of node transforms into a running path. The nodes are collected once in Awake, but
 * their world poses are read at each start, when they are passed with evenly spaced times to the
 * PathInterpolator, which then does the moving. Target, stop and callback settings are forwarded
 * to that interpolator.
 */
#include "game/enemies/PathController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

using namespace eng;

namespace {

// Lists parents before their children, so hierarchy order becomes path order: a root holding A
// (with child A1) and B gives A, A1, B. The root itself is not a node.
void CollectDepthFirst(const Transform& t, std::vector<Ref<Transform>>& out) {
    for (Transform* c : t.children()) {
        out.emplace_back(c);
        CollectDepthFirst(*c, out);
    }
}

} // namespace

void PathController::Awake() {
    myTF = &transform();
    mSplineInterp = GetComponent<PathInterpolator>();
    if (!mSplineInterp) Log::Error("PathController '", name(), "': no PathInterpolator on its object");
    mTransforms.clear();
    if (Transform* root = SplineRoot.get()) {
        CollectDepthFirst(*root, mTransforms);
        if (HideOnExecute) root->gameObject().SetActive(false);
    } else {
        Log::Error("PathController '", name(), "': SplineRoot is not set");
    }
}

// Belongs before SetStartPathMove, since the rotation flag is read when the path starts.
void PathController::SetTargetParent(Transform* parentT, bool beTargerPath) {
    parentTargetTF = parentT;
    if (PathInterpolator* interp = mSplineInterp.get()) interp->SetTargetParent(parentT);
    BeRotationTargetPath = beTargerPath;
}

void PathController::SetStartPathMove() {
    FollowSpline();
}

void PathController::SetStop(bool stop) {
    if (PathInterpolator* interp = mSplineInterp.get()) interp->SetStop(stop);
}

void PathController::SetOnEndCallback(std::function<void()> callback) {
    if (PathInterpolator* interp = mSplineInterp.get()) interp->SetOnEndCallback(std::move(callback));
}

void PathController::SetOnPointCallBack(std::function<void(PathPointItem&)> callback) {
    if (PathInterpolator* interp = mSplineInterp.get()) interp->SetOnPointCallBack(std::move(callback));
}

void PathController::FollowSpline() {
    PathInterpolator* interp = mSplineInterp.get();
    std::vector<Transform*> nodes;
    for (const Ref<Transform>& r : mTransforms)
        if (Transform* t = r.get()) nodes.push_back(t);
    if (!interp || nodes.empty()) return;
    SetupSplineInterpolator(*interp, nodes);
    // The null end callback replaces one set earlier, so SetOnEndCallback has to be called after
    // the start.
    interp->StartInterpolation(nullptr, BeRotationTargetPath, WrapMode, BeMoveTime, Speed, parentTargetTF.get());
}

void PathController::SetupSplineInterpolator(PathInterpolator& interp, const std::vector<Transform*>& nodes) {
    interp.Reset();
    interp.SetPathEnum(pathEnum);
    const int n = static_cast<int>(nodes.size());
    // Closing adds a step back to the first node: with Duration 10, four nodes are 2.5 seconds
    // apart when closed and about 3.33 when open.
    const int steps = n - 1 + (AutoClose ? 1 : 0);
    // A single open node has no step; starting reports it.
    const float a = steps > 0 ? Duration / static_cast<float>(steps) : 0.f;
    // Speed mode advances from the object's current position, so it must already stand on the
    // first node.
    transform().SetPosition(nodes[0]->position());
    for (int k = 0; k < n; ++k) {
        const Transform& tk = *nodes[k];
        Quaternion rot = tk.rotation();
        if (BeRotationTargetPath) {
            const Transform* next = k + 1 < n ? nodes[k + 1] : (AutoClose ? nodes[0] : nullptr);
            // Faces each node towards its successor; the last node of an open path has none and
            // keeps its own rotation.
            if (next) rot = Quaternion::LookRotation(next->position() - tk.position(), tk.up());
        }
        interp.AddPoint(tk.position(), rot, a * static_cast<float>(k), Vector2(0.f, 1.f),
                        tk.gameObject().GetComponent<PathPointItem>());
    }
    // Comes after all points are added, because the closing nodes are computed from the first,
    // second and last ones.
    if (AutoClose) interp.SetAutoCloseMode(a * static_cast<float>(n));
}

void PathController::Register(TypeBuilder<PathController>& t) {
    using P = PathController;
    t.field("SplineRoot", &P::SplineRoot)
        .field("pathEnum", &P::pathEnum)
        .field("BeMoveTime", &P::BeMoveTime)
        .field("Speed", &P::Speed)
        .field("Duration", &P::Duration)
        .field("OrientationMode", &P::OrientationMode)
        .field("WrapMode", &P::WrapMode)
        .field("AutoStart", &P::AutoStart)
        .field("AutoClose", &P::AutoClose)
        .field("HideOnExecute", &P::HideOnExecute);
}
