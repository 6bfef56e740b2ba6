/*
 * Runs the fixed physics step, sends contact callbacks and answers spatial queries over the
 * registered colliders. A step moves bodies, snapshots colliders into proxies, finds candidate
 * pairs by sweep or grid, pushes solids apart, then compares the contacts with the last step's to
 * queue events. Proxies, their compact bounds and the pair lists refer to each other by index and
 * are good for one step only. Contacts persist between steps, sorted by key, which both the
 * comparison and the lookup during delivery need. Handlers may destroy or disable objects, so
 * delivery checks its references again as it goes. Queries bypass the proxies and read the live
 * transforms.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// Floor for a mass used as a divisor, so a body of zero mass is very light rather than infinite.
constexpr float kMinMass = 1e-7f;
constexpr float kSlop = 1e-5f; // penetration left alone
// Pushing one pair apart can press another together, so the solver repeats up to this many passes.
constexpr int kIterations = 4;

// Serves velocities and displacements alike; whatever changes either must pass through here for a
// frozen axis to hold.
void Freeze(Vector3& v, RigidbodyConstraints c) {
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) v.y = 0.f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.f;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::kLayers;
}

// Grid cells are packed 21 bits an axis; far ones share the last.
constexpr int32_t kMaxCell = (1 << 21) - 1;
constexpr int64_t kMaxCells = 64; // a proxy over more is tested against every other
// Lower bound on the cell size, so that point-like colliders do not make the inverse size blow up.
constexpr float kMinCell = 1e-4f;
constexpr size_t kSweepWork = 24; // candidates a collider, on average, before the grid takes over

// Each index must fit in 21 bits or it spills into its neighbour. Cell (1, 2, 0) packs to 1 + 2 *
// 2097152 = 4194305.
uint64_t CellKey(int32_t x, int32_t y, int32_t z) {
    return uint64_t(uint32_t(x)) | (uint64_t(uint32_t(y)) << 21) | (uint64_t(uint32_t(z)) << 42);
}

// Mixes the high bits down, as y and z would otherwise hardly affect the bucket. The mask must be
// a power of two minus one.
uint32_t Bucket(uint64_t key, uint32_t mask) {
    key ^= key >> 31;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 29;
    return static_cast<uint32_t>(key) & mask;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Involves(const auto& contact, uint32_t uid) {
    return contact.uidA == uid || contact.uidB == uid;
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // The hook captures this, so the destructor has to remove it before anything else goes.
    hook_ = engine_.AddHook(FramePhase::FixedStep, [this] { Simulate(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveHook(hook_);
    // Components can outlive the world. Clearing their back pointers makes their later disable and
    // destroy calls do nothing here.
    for (Collider* c : colliders_) {
        c->worldIndex_ = -1;
        c->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        rb->worldIndex_ = -1;
        rb->world_ = nullptr;
    }
}

// ---- membership ----

void PhysicsWorld::AddCollider(Collider& c) {
    // The index doubles as the membership flag, so adding twice is harmless.
    if (c.worldIndex_ >= 0) return;
    c.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
}

// Last resort from the collider's destructor: takes it out and erases its contacts without sending
// exits, since no handler could be given a usable collider.
void PhysicsWorld::Forget(Collider& c) {
    if (c.worldIndex_ >= 0) {
        const size_t i = static_cast<size_t>(c.worldIndex_);
        // The last entry fills the gap, so removal takes constant time but list order is not kept.
        // When c is itself the last, the index written here is overwritten by the -1 below.
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = static_cast<int>(i);
        colliders_.pop_back();
        c.worldIndex_ = -1;
        std::erase_if(contacts_, [&](const Contact& k) { return Involves(k, c.uid()); });
    }
    DropIgnores(c.uid());
}

// Ends the collider's contacts and takes it off the list. A second call returns at once, so
// destroy after disable costs nothing.
void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.worldIndex_ < 0) return;
    const uint32_t uid = c.uid();
    std::vector<Event> now;
    // A collider on its way out must hear its exits while it still exists; otherwise they wait
    // for the next step's callbacks like any other.
    const bool dying = c.dying() || c.gameObject().dying();
    size_t w = 0;
    for (size_t r = 0; r < contacts_.size(); ++r) {
        // Compacts in place, keeping the order of what stays, because FindContact searches this
        // list by key.
        Contact& k = contacts_[r];
        if (Involves(k, uid)) {
            Event e{k, k.trigger ? EventKind::TriggerExit : EventKind::CollisionExit};
            if (dying)
                now.push_back(std::move(e));
            else
                events_.push_back(std::move(e));
        } else {
            if (w != r) contacts_[w] = std::move(k);
            ++w;
        }
    }
    contacts_.resize(w);
    const size_t i = static_cast<size_t>(c.worldIndex_);
    colliders_[i] = colliders_.back();
    colliders_[i]->worldIndex_ = static_cast<int>(i);
    colliders_.pop_back();
    c.worldIndex_ = -1;
    // Handlers run only after the lists are consistent again, as they may enable, disable or
    // destroy other colliders.
    for (const Event& e : now)
        Deliver(e);
}

void PhysicsWorld::ColliderDestroyed(Collider& c) {
    RemoveCollider(c);
    // Exits still queued from an earlier disable go out now, while the collider can be named.
    const uint32_t uid = c.uid();
    // Entries before cursor_ have already been taken by Dispatch. The size is read anew each time
    // since handlers can queue more.
    for (size_t i = cursor_; i < events_.size(); ++i) {
        if (events_[i].done || !Involves(events_[i].contact, uid)) continue;
        events_[i].done = true;
        // Marked done first, so a running Dispatch skips it, and copied because a growing queue
        // would move the entry being delivered.
        const Event e = events_[i];
        Deliver(e);
    }
    DropIgnores(uid);
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.worldIndex_ >= 0) return;
    rb.worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
}

// Leaves the contacts alone: they end through their colliders, or by comparison in the next step.
void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (rb.worldIndex_ < 0) return;
    const size_t i = static_cast<size_t>(rb.worldIndex_);
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = static_cast<int>(i);
    bodies_.pop_back();
    rb.worldIndex_ = -1;
}

// ---- matrix ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers must be 0 to 31 (got ", a, " and ", b, ")");
        return;
    }
    if (ignore) {
        // Both rows are kept in step, so LayersCollide needs to read only one. Ignoring 3 with 8
        // sets bit 8 in row 3 and bit 3 in row 8.
        layerIgnore_[a] |= 1u << b;
        layerIgnore_[b] |= 1u << a;
    } else {
        layerIgnore_[a] &= ~(1u << b);
        layerIgnore_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !LayersCollide(a, b);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Layers outside the table are treated as colliding, which also keeps the shift and the index
    // in range.
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (layerIgnore_[a] & (1u << b)) == 0;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const uint64_t key = PairKey(a.uid(), b.uid());
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return ignoredPairs_.count(PairKey(a.uid(), b.uid())) != 0;
}

void PhysicsWorld::DropIgnores(uint32_t uid) {
    if (ignoredPairs_.empty()) return;
    // A key holds one uid in each 32-bit half, so both halves are checked.
    std::erase_if(ignoredPairs_, [uid](uint64_t k) { return (k >> 32) == uid || (k & 0xffffffffu) == uid; });
}

// ---- the step ----

void PhysicsWorld::Simulate(float dt) {
    // Written as a negation so that NaN becomes 0 as well as a negative step.
    if (!(dt >= 0.f)) dt = 0.f;
    bodyOf_.clear();
    movers_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i];
        const GameObject& go = rb->gameObject();
        if (!go.activeInHierarchy()) continue;
        // If an object carries several bodies, the first one listed keeps the entry and its
        // colliders belong to that body.
        bodyOf_.try_emplace(&go, rb);
        Integrate(*rb, dt);
        if (rb->stepMoved_.x != 0.f || rb->stepMoved_.z != 0.f) movers_.push_back(rb);
    }
    // Must follow the integration loop, since the shapes are read from transforms that already
    // include the vertical leg.
    BuildProxies();
    Sweep(true);
    if (!dynamic_.empty()) {
        // Bodies move up or down first and then across, each leg followed by the push-out, so a
        // body on a row of boxes is held up by the box under it before it slides onto the next.
        Resolve();
        // Between works out the earlier position from moved, so it must now describe the sideways
        // leg alone.
        for (uint32_t i : dynamic_)
            proxies_[i].moved = Vector3::zero();
        for (Rigidbody* rb : movers_)
            Push(*rb, {rb->stepMoved_.x, 0.f, rb->stepMoved_.z});
        // The sideways push changed the bounds, so pairs are searched again; the sweep after
        // Resolve repeats only if something was pushed.
        Sweep(false);
        if (Resolve()) Sweep(false);
    }
    FindContacts();
    // The new contacts have to be in place before handlers run, because delivery checks whether a
    // pair still lasts.
    Compare();
    Dispatch();
}

// Velocity, forces and kinematic moves; a dynamic body takes the vertical leg of its move here.
void PhysicsWorld::Integrate(Rigidbody& rb, float dt) {
    Transform& t = rb.transform();
    rb.stepMoved_ = Vector3::zero();
    if (rb.isKinematic) {
        rb.acceleration_ = Vector3::zero();
        // A kinematic body goes straight to its target and ignores gravity and velocity. Its
        // queued move is used once.
        if (rb.moveQueued_) t.SetPosition(rb.moveTarget_);
        rb.moveQueued_ = false;
        return;
    }
    Vector3 v = rb.velocity;
    // Velocity is updated before position. With gravity -9.81 and a step of 0.02, a body at rest
    // gets -0.1962 and drops 0.003924 in the same step.
    if (rb.useGravity) v += gravity_ * dt;
    v += rb.acceleration_ * dt;
    rb.acceleration_ = Vector3::zero();
    // Clamped so that strong drag stops a body instead of reversing it: drag 10 at 0.02 keeps 0.8
    // of the speed, drag 100 would give -1 and gives 0.
    if (rb.drag > 0.f) v *= std::max(0.f, 1.f - rb.drag * dt);
    Freeze(v, rb.constraints);
    rb.velocity = v;
    if (rb.moveQueued_) {
        rb.moveQueued_ = false;
        // A queued target replaces the velocity's travel for this step, and stepMoved_ stays zero
        // so no sideways leg follows.
        t.SetPosition(rb.moveTarget_);
    } else {
        rb.stepMoved_ = v * dt;
        // Just y is applied here; x and z wait in stepMoved_ for the second leg in Simulate.
        if (rb.stepMoved_.y != 0.f) t.SetPosition(t.position() + Vector3(0.f, rb.stepMoved_.y, 0.f));
    }
}

// Looks at the collider's object and then its parents in this step's map. Inactive bodies are not
// in it, so they are passed over.
Rigidbody* PhysicsWorld::BodyOf(const Collider& c) const {
    if (bodyOf_.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        auto it = bodyOf_.find(&t->gameObject());
        if (it != bodyOf_.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::BuildProxies() {
    proxies_.clear();
    broad_.clear();
    dynamic_.clear();
    proxies_.reserve(colliders_.size());
    for (Rigidbody* rb : bodies_)
        rb->firstProxy_ = -1;
    // Half the offset on each box means two bounds touch whenever the shapes are within the full
    // contact offset.
    const float margin = 0.5f * contactOffset_;
    const Vector3 grow(margin, margin, margin);
    for (Collider* c : colliders_) {
        Proxy p;
        p.collider = c;
        p.go = &c->gameObject();
        p.rb = BodyOf(*c);
        p.shape = c->WorldShape();
        p.lo = p.shape.lo() - grow;
        p.hi = p.shape.hi() + grow;
        // Taken before Resolve alters velocities, so handlers are told the speed from before the
        // contact.
        p.vel = p.rb ? p.rb->velocity : Vector3::zero();
        p.uid = c->uid();
        p.layer = p.go->layer();
        p.kind = !p.rb ? Kind::Static : (p.rb->isKinematic ? Kind::Kinematic : Kind::Dynamic);
        p.moved = p.kind == Kind::Dynamic ? Vector3(0.f, p.rb->stepMoved_.y, 0.f) : Vector3::zero();
        p.trigger = c->isTrigger;
        p.nextOfBody = -1;
        if (p.kind == Kind::Dynamic) {
            // Chains the dynamic body's proxies into a list by index, newest first, with -1 as the
            // end. Push walks it to move the whole body.
            p.nextOfBody = p.rb->firstProxy_;
            p.rb->firstProxy_ = static_cast<int>(proxies_.size());
            dynamic_.push_back(static_cast<uint32_t>(proxies_.size()));
        }
        proxies_.push_back(p);
        // Holds the same index as the proxy just added. The pair search reads this smaller record
        // instead of the full one.
        broad_.push_back({p.lo, p.hi, p.go, p.rb, p.layer, p.kind, p.trigger});
    }
}

bool PhysicsWorld::Meets(const Broad& a, const Broad& b) const {
    if (a.go == b.go) return false;
    if (a.rb && a.rb == b.rb) return false;
    // Two solids that the solver cannot move have nothing to resolve or report. A trigger still
    // pairs with static and kinematic colliders.
    if (!a.trigger && !b.trigger && a.kind != Kind::Dynamic && b.kind != Kind::Dynamic) return false;
    return LayersCollide(a.layer, b.layer);
}

void PhysicsWorld::AddPair(uint32_t a, uint32_t b) {
    // The cheap emptiness test spares the lookup in the usual case of no ignored pairs.
    if (!ignoredPairs_.empty() && ignoredPairs_.count(PairKey(proxies_[a].uid, proxies_[b].uid))) return;
    pairs_.push_back({a, b});
}

namespace {

// Without early outs: most candidates fail on one axis or another, in no order a branch could
// guess.
bool BoundsTouch(const auto& a, const auto& b) {
    const bool apart = (a.lo.x > b.hi.x) | (b.lo.x > a.hi.x) | (a.lo.y > b.hi.y) | (b.lo.y > a.hi.y) |
                       (a.lo.z > b.hi.z) | (b.lo.z > a.hi.z);
    return !apart;
}

float Along(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The cell holding the corner where two spans' overlap starts: a pair sharing several cells is
// taken in that one only.
uint64_t FirstShared(const auto& a, const auto& b) {
    return CellKey(std::max(a.lo[0], b.lo[0]), std::max(a.lo[1], b.lo[1]), std::max(a.lo[2], b.lo[2]));
}

} // namespace

void PhysicsWorld::CellTable::Group() {
    // Doubling from 16 keeps the count a power of two, as Bucket's mask requires.
    uint32_t buckets = 16;
    while (buckets < entries.size())
        buckets *= 2;
    mask = buckets - 1;
    // A counting sort. Bucket sizes 2, 0, 3 are first counted one place up and summed to starts 0,
    // 2, 2; placing the entries then advances these to ends 2, 2, 5.
    ends.assign(buckets + 1, 0);
    for (const CellEntry& e : entries)
        ++ends[Bucket(e.cell, mask) + 1];
    for (uint32_t b = 0; b < buckets; ++b)
        ends[b + 1] += ends[b];
    sorted.resize(entries.size());
    for (const CellEntry& e : entries)
        sorted[ends[Bucket(e.cell, mask)]++] = e; // leaves ends[b] at the end of bucket b
}

// Sort and sweep along the axis the colliders spread most along: z, the long axis of a side
// view, unless a crowd stands in one depth line. Where even that axis is crowded, a grid.
void PhysicsWorld::Sweep(bool first) {
    const size_t n = proxies_.size();
    auto keyOf = [this](uint32_t i) {
        const Broad& p = broad_[i];
        const float lo = Along(p.lo, axis_), hi = Along(p.hi, axis_);
        // NaN would break the ordering that sorting relies on. Replaced by an endless span, such a
        // proxy is still compared with the others.
        return SortKey{std::isnan(lo) ? -std::numeric_limits<float>::infinity() : lo,
                       std::isnan(hi) ? std::numeric_limits<float>::infinity() : hi, i};
    };
    // The index settles ties, so the order does not depend on the sorting method used.
    auto before = [](const SortKey& a, const SortKey& b) { return a.lo < b.lo || (a.lo == b.lo && a.index < b.index); };
    bool sorted = false;
    if (first) {
        double sum[3] = {}, sq[3] = {};
        size_t m = 0;
        for (const Broad& p : broad_) {
            if (!Finite(p.lo) || !Finite(p.hi)) continue;
            const Vector3 c = (p.lo + p.hi) * 0.5f;
            const double v[3] = {c.x, c.y, c.z};
            for (int a = 0; a < 3; ++a) {
                sum[a] += v[a];
                sq[a] += v[a] * v[a];
            }
            ++m;
        }
        int axis = 2;
        if (m > 0) {
            // Variance is the mean of the squares less the square of the mean: centres at 0 and 10
            // give 50 - 25 = 25. Another axis must beat z strictly to replace it.
            double best = sq[2] / m - (sum[2] / m) * (sum[2] / m);
            for (int a = 0; a < 2; ++a) {
                const double var = sq[a] / m - (sum[a] / m) * (sum[a] / m);
                if (var > best) {
                    best = var;
                    axis = a;
                }
            }
        }
        // The last step's order is a good start while the same number of colliders stay.
        if (axis != axis_ || keys_.size() != n) {
            axis_ = axis;
            keys_.resize(n);
            for (size_t i = 0; i < n; ++i)
                keys_[i] = keyOf(static_cast<uint32_t>(i));
            std::sort(keys_.begin(), keys_.end(), before);
            sorted = true;
        }
    }
    if (!sorted) {
        // Nearly sorted: an insertion sort, unless too much has moved.
        for (SortKey& k : keys_)
            k = keyOf(k.index);
        // Counts swaps, 8 a collider on average. Once spent, the full sort below finishes from
        // whatever order was reached.
        size_t budget = 8 * n;
        for (size_t i = 1; i < n && budget > 0; ++i)
            for (size_t j = i; j > 0 && before(keys_[j], keys_[j - 1]) && budget > 0; --j, --budget)
                std::swap(keys_[j], keys_[j - 1]);
        if (budget == 0) std::sort(keys_.begin(), keys_.end(), before);
    }
    // For 100 colliders this allows 2656 comparisons before the sweep gives up.
    const size_t budget = kSweepWork * n + 256;
    if (first) {
        pairs_.clear();
        // A sweep that gives up leaves a partial list, which must go before the grid builds a
        // complete one.
        if (!SweepAxis(budget, false)) {
            pairs_.clear();
            GridPairs();
        }
        // What no body moves stands for the rest of the step.
        stillPairs_.clear();
        for (const Pair& p : pairs_)
            if (broad_[p.a].kind != Kind::Dynamic && broad_[p.b].kind != Kind::Dynamic) stillPairs_.push_back(p);
        return;
    }
    // Pairs without a dynamic side cannot have changed, so they are copied and the sweep adds the
    // rest.
    pairs_ = stillPairs_;
    if (SweepAxis(budget, true)) {
        // The copied pairs come first in the list, so it is sorted back to the order a full sweep
        // would give; the solver's result depends on that order.
        SortPairs();
        return;
    }
    // The grid finds the still pairs again, so keeping the copies would double them.
    pairs_.clear();
    GridPairs();
}

// False, with the search left unfinished, once it has compared more than `budget` candidates.
// With `movedOnly` only the pairs with a dynamic side.
bool PhysicsWorld::SweepAxis(size_t budget, bool movedOnly) {
    const size_t n = keys_.size();
    if (movedOnly) {
        nextDynamic_.resize(n + 1);
        nextDynamic_[n] = static_cast<uint32_t>(n);
        // Filled from the back: each place holds the next dynamic key at or after it, or n if
        // none. Still, dynamic, still gives 1, 1, 3 and the closing 3.
        for (size_t j = n; j-- > 0;)
            nextDynamic_[j] =
                broad_[keys_[j].index].kind == Kind::Dynamic ? static_cast<uint32_t>(j) : nextDynamic_[j + 1];
    }
    size_t work = 0;
    for (size_t i = 0; i < n; ++i) {
        const SortKey& ka = keys_[i];
        const Broad& a = broad_[ka.index];
        // A dynamic key must meet all later keys, while a still one needs only the later dynamic
        // ones; together that covers each pair with a dynamic side once.
        const bool all = !movedOnly || a.kind == Kind::Dynamic;
        for (size_t j = all ? i + 1 : nextDynamic_[i + 1]; j < n && keys_[j].lo <= ka.hi;
             j = all ? j + 1 : nextDynamic_[j + 1]) {
            // Counted before the bounds test, since it is the number of candidates, not of pairs
            // found, that makes the sweep slow.
            if (++work > budget) return false;
            const Broad& b = broad_[keys_[j].index];
            if (!BoundsTouch(a, b) || !Meets(a, b)) continue;
            AddPair(ka.index, keys_[j].index);
        }
    }
    return true;
}

// Where a proxy stands in the grid: its cells, or large when it covers too many.
void PhysicsWorld::PlaceInGrid(uint32_t i) {
    const Broad& p = broad_[i];
    CellSpan& s = spans_[i];
    // Large until shown otherwise, so both early returns leave a proxy that is tested outside the
    // grid.
    s.large = true;
    if (!Finite(p.lo) || !Finite(p.hi)) return;
    // Truncation is the floor here, as the offset from the origin is not negative.
    auto cellOf = [this](float v, float o) {
        const float f = (v - o) * gridInv_;
        if (!(f > 0.f)) return 0;
        // Clamped before the cast, because converting a float too big for the integer is
        // undefined.
        return f >= static_cast<float>(kMaxCell) ? kMaxCell : static_cast<int32_t>(f);
    };
    const Vector3& o = gridOrigin_;
    const int32_t lo[3] = {cellOf(p.lo.x, o.x), cellOf(p.lo.y, o.y), cellOf(p.lo.z, o.z)};
    const int32_t hi[3] = {cellOf(p.hi.x, o.x), cellOf(p.hi.y, o.y), cellOf(p.hi.z, o.z)};
    if (int64_t{hi[0] - lo[0] + 1} * int64_t{hi[1] - lo[1] + 1} * int64_t{hi[2] - lo[2] + 1} > kMaxCells) return;
    s.large = false;
    for (int a = 0; a < 3; ++a) {
        s.lo[a] = lo[a];
        s.hi[a] = hi[a];
    }
    // Tracks the longest gridded proxy along the sweep axis, which tells PairsWithLarge how far
    // back to begin.
    smallDepth_ = std::max(smallDepth_, Along(p.hi, axis_) - Along(p.lo, axis_));
    for (int32_t z = lo[2]; z <= hi[2]; ++z)
        for (int32_t y = lo[1]; y <= hi[1]; ++y)
            for (int32_t x = lo[0]; x <= hi[0]; ++x)
                grid_.entries.push_back({CellKey(x, y, z), i});
}

// A uniform grid of cells twice the median size: pairs of proxies sharing a cell, and each
// large proxy against those that can reach it. The pairs are then put in sweep order.
void PhysicsWorld::GridPairs() {
    const size_t n = proxies_.size();
    // Starts at the largest float so the first finite box sets it. Using the lowest corner as
    // origin keeps cell offsets from being negative.
    gridOrigin_ = Vector3(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::max());
    extents_.clear();
    for (const Broad& p : broad_) {
        if (!Finite(p.lo) || !Finite(p.hi)) continue;
        gridOrigin_ =
            Vector3(std::min(gridOrigin_.x, p.lo.x), std::min(gridOrigin_.y, p.lo.y), std::min(gridOrigin_.z, p.lo.z));
        extents_.push_back(std::max({p.hi.x - p.lo.x, p.hi.y - p.lo.y, p.hi.z - p.lo.z}));
    }
    float cell = 1.f;
    if (!extents_.empty()) {
        auto mid = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
        // Finds the middle value without sorting the rest. Extents 1, 1, 1.2 and 8 give 1.2 and a
        // cell of 2.4, so one huge collider does not coarsen the grid.
        std::nth_element(extents_.begin(), mid, extents_.end());
        if (*mid * 2.f > kMinCell) cell = *mid * 2.f;
    }
    gridInv_ = 1.f / cell;
    spans_.resize(n);
    smallDepth_ = 0.f;
    grid_.entries.clear();
    for (uint32_t i = 0; i < n; ++i)
        PlaceInGrid(i);
    // Needs the entries from every proxy, and must come before the ends and sorted arrays are
    // read.
    grid_.Group();
    large_.clear();
    for (uint32_t i = 0; i < n; ++i)
        if (spans_[i].large) large_.push_back(i);

    uint32_t begin = 0;
    for (uint32_t b = 0; b <= grid_.mask; ++b) {
        // Group leaves ends[b] at the end of bucket b, so the previous end serves as this one's
        // start.
        const uint32_t end = grid_.ends[b];
        for (uint32_t i = begin; i < end; ++i) {
            const CellEntry& ei = grid_.sorted[i];
            const Broad& pa = broad_[ei.index];
            for (uint32_t j = i + 1; j < end; ++j) {
                const CellEntry& ej = grid_.sorted[j];
                // Different cells can land in the same bucket.
                if (ej.cell != ei.cell) continue;
                const Broad& pb = broad_[ej.index];
                if (!BoundsTouch(pa, pb) || !Meets(pa, pb)) continue;
                // Without this, two proxies sharing four cells would be paired four times.
                if (FirstShared(spans_[ei.index], spans_[ej.index]) != ei.cell) continue;
                AddPair(ei.index, ej.index);
            }
        }
        begin = end;
    }
    for (uint32_t l : large_)
        PairsWithLarge(l);
    SortPairs();
}

// Puts the pairs in sweep order, the lower of each first.
void PhysicsWorld::SortPairs() {
    const size_t n = keys_.size();
    rank_.resize(n);
    // The inverse of keys_: from a proxy's index to its place in the sweep.
    for (size_t r = 0; r < n; ++r)
        rank_[keys_[r].index] = static_cast<uint32_t>(r);
    order_.clear();
    for (const Pair& p : pairs_) {
        const uint64_t ra = rank_[p.a], rb = rank_[p.b];
        // Lower rank in the high half, so one integer sort orders by first proxy and then second.
        // Ranks 5 and 2 pack as 2 above 5.
        order_.push_back(ra < rb ? (ra << 32) | rb : (rb << 32) | ra);
    }
    std::sort(order_.begin(), order_.end());
    for (size_t k = 0; k < order_.size(); ++k)
        pairs_[k] = {keys_[order_[k] >> 32].index, keys_[order_[k] & 0xffffffffu].index};
}

// A large proxy against those whose extent along the axis can reach it (all of them when its
// bounds are not finite). Two large ones pair once, from the lower index.
void PhysicsWorld::PairsWithLarge(uint32_t l) {
    const Broad& pl = broad_[l];
    auto consider = [&](uint32_t j) {
        // The lower-numbered of two large proxies takes the pair; large against gridded is always
        // taken here.
        if (j == l || (spans_[j].large && j < l)) return;
        const Broad& pj = broad_[j];
        if (!BoundsTouch(pl, pj) || !Meets(pl, pj)) return;
        AddPair(l, j);
    };
    if (!Finite(pl.lo) || !Finite(pl.hi)) {
        for (uint32_t j = 0; j < keys_.size(); ++j)
            consider(j);
        return;
    }
    // Proxies in the grid start at most smallDepth_ before it; large ones anywhere.
    const float from = Along(pl.lo, axis_) - smallDepth_;
    const float to = Along(pl.hi, axis_);
    // The keys are sorted by their low end, so this jumps to the first candidate. A large span
    // from 10 to 20 with smallDepth_ 2 starts at 8.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), from, [](const SortKey& k, float v) { return k.lo < v; });
    for (; it != keys_.end() && it->lo <= to; ++it)
        if (!spans_[it->index].large) consider(it->index);
    for (uint32_t j : large_)
        consider(j);
}

bool PhysicsWorld::Resolve() {
    // Collected once and reused by all passes; pairs that come together only through these pushes
    // are left to the next search.
    solid_.clear();
    for (const Pair& p : pairs_) {
        const Proxy& a = proxies_[p.a];
        const Proxy& b = proxies_[p.b];
        if (a.trigger || b.trigger) continue;
        // The dynamic side first.
        solid_.push_back(a.kind == Kind::Dynamic ? p : Pair{p.b, p.a});
    }
    if (solid_.empty()) return false;
    bool moved = false;
    for (int iter = 0; iter < kIterations; ++iter) {
        bool any = false;
        for (const Pair& p : solid_) {
            Proxy& a = proxies_[p.a];
            Proxy& b = proxies_[p.b];
            PhysicsShape before = a.shape;
            // Undoes this leg's movement so far, pushes included, which tells Between the side a
            // came from.
            before.Translate(-a.moved);
            const PhysicsShape::Contact c = PhysicsShape::Between(a.shape, b.shape, &before);
            if (c.separation >= -kSlop) continue;
            const float depth = -c.separation;
            const Vector3 n = c.normal;
            if (b.kind == Kind::Dynamic) {
                const float ima = 1.f / std::max(a.rb->mass, kMinMass);
                const float imb = 1.f / std::max(b.rb->mass, kMinMass);
                // The lighter body gives way more. Masses 1 and 3 have inverses 1 and 1/3, so the
                // first takes 0.75 of the depth and the second 0.25.
                const float wa = ima / (ima + imb);
                Push(*a.rb, n * (depth * wa));
                Push(*b.rb, n * (-depth * (1.f - wa)));
                const float vn = Vector3::Dot(a.rb->velocity - b.rb->velocity, n);
                // Negative means closing. The impulse removes just that, with no bounce: masses 1
                // and 3 at -4 and 0 get j = 3 and both end at -1. Bodies already parting are left
                // alone.
                if (vn < 0.f) {
                    const float j = -vn / (ima + imb);
                    a.rb->velocity += n * (j * ima);
                    b.rb->velocity -= n * (j * imb);
                    // The impulse may have put speed on a frozen axis.
                    Freeze(a.rb->velocity, a.rb->constraints);
                    Freeze(b.rb->velocity, b.rb->constraints);
                }
            } else {
                // A static or kinematic side does not yield, so the dynamic body takes the full
                // depth.
                Push(*a.rb, n * depth);
                const float vn = Vector3::Dot(a.rb->velocity, n);
                if (vn < 0.f) {
                    // Takes out the part heading into the surface and keeps the part along it, so
                    // the body can slide.
                    a.rb->velocity -= n * vn;
                    Freeze(a.rb->velocity, a.rb->constraints);
                }
            }
            any = moved = true;
        }
        // A pass without a push means the later ones would find nothing either.
        if (!any) break;
    }
    return moved;
}

void PhysicsWorld::Push(Rigidbody& rb, Vector3 delta) {
    // Filtering here means a frozen body stays put on that axis even when the solver asks for a
    // share of the depth.
    Freeze(delta, rb.constraints);
    if (delta.x == 0.f && delta.y == 0.f && delta.z == 0.f) return;
    Transform& t = rb.transform();
    t.SetPosition(t.position() + delta);
    // Carries the body's colliders along without rebuilding them from transforms, so later pairs
    // in the same pass see the new place.
    for (int i = rb.firstProxy_; i >= 0; i = proxies_[static_cast<size_t>(i)].nextOfBody) {
        Proxy& p = proxies_[static_cast<size_t>(i)];
        p.shape.Translate(delta);
        p.lo += delta;
        p.hi += delta;
        p.moved += delta;
        // The next Sweep reads these copies, so they have to follow the proxy.
        broad_[static_cast<size_t>(i)].lo = p.lo;
        broad_[static_cast<size_t>(i)].hi = p.hi;
    }
}

void PhysicsWorld::FindContacts() {
    // In key order before the shapes are tested, so the contacts come out sorted.
    keyed_.clear();
    for (const Pair& p : pairs_) {
        uint32_t a = p.a, b = p.b;
        // The lower uid is always side A, so a pair keeps its key and its sides from step to step
        // whatever order the search found it in.
        if (proxies_[b].uid < proxies_[a].uid) std::swap(a, b);
        keyed_.push_back({PairKey(proxies_[a].uid, proxies_[b].uid), a, b});
    }
    std::sort(keyed_.begin(), keyed_.end(), [](const KeyedPair& x, const KeyedPair& y) { return x.key < y.key; });
    fresh_.clear();
    for (const KeyedPair& p : keyed_) {
        const Proxy* a = &proxies_[p.a];
        const Proxy* b = &proxies_[p.b];
        Contact k;
        k.trigger = a->trigger || b->trigger;
        if (k.trigger) {
            // Triggers need a true overlap and have no point or normal.
            if (!PhysicsShape::Overlap(a->shape, b->shape)) continue;
        } else {
            const PhysicsShape::Contact c = PhysicsShape::Between(a->shape, b->shape);
            // Solids count while within the offset, not only when pressed together, so a body
            // resting after push-out does not enter and exit by turns.
            if (c.separation > contactOffset_) continue;
            k.point = c.point;
            k.normal = c.normal;
        }
        k.key = p.key;
        k.uidA = a->uid;
        k.uidB = b->uid;
        k.a = a->collider;
        k.b = b->collider;
        k.rbA = a->rb;
        k.rbB = b->rb;
        k.velA = a->vel;
        k.velB = b->vel;
        fresh_.push_back(std::move(k));
    }
}

// Turns the change from the last step's pairs to this step's into events.
void PhysicsWorld::Compare() {
    auto exitOf = [](const Contact& c) { return c.trigger ? EventKind::TriggerExit : EventKind::CollisionExit; };
    auto enterOf = [](const Contact& c) { return c.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter; };
    // Walks two lists sorted by key side by side. Old keys 1, 2 against new 2, 3 give an exit for
    // 1, a continued 2 and an enter for 3.
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < fresh_.size()) {
        if (j == fresh_.size() || (i < contacts_.size() && contacts_[i].key < fresh_[j].key)) {
            Queue(contacts_[i], exitOf(contacts_[i]));
            ++i;
        } else if (i == contacts_.size() || fresh_[j].key < contacts_[i].key) {
            Queue(fresh_[j], enterOf(fresh_[j]));
            ++j;
        } else {
            // The same pair changed between solid and trigger, so the old kind ends and the new
            // one begins.
            if (contacts_[i].trigger != fresh_[j].trigger) {
                Queue(contacts_[i], exitOf(contacts_[i]));
                Queue(fresh_[j], enterOf(fresh_[j]));
            } else {
                // Carries over who has heard the enter, or neither side would later be told of the
                // exit.
                fresh_[j].heardA = contacts_[i].heardA;
                fresh_[j].heardB = contacts_[i].heardB;
                if (fresh_[j].trigger) Queue(fresh_[j], EventKind::TriggerStay);
            }
            ++i;
            ++j;
        }
    }
    contacts_.swap(fresh_);
}

// ---- callbacks ----

void PhysicsWorld::Dispatch() {
    if (dispatching_) return; // the running loop picks up what was added
    // Keeps a nested call from draining the queue out of order and clearing it under the outer
    // loop.
    dispatching_ = true;
    while (cursor_ < events_.size()) {
        // The cursor moves on before delivery, so a collider destroyed in a handler looks only at
        // what is still waiting.
        Event& slot = events_[cursor_++];
        if (slot.done) continue;
        slot.done = true;
        const Event e = slot; // handlers may add events and move the queue
        Deliver(e);
    }
    events_.clear();
    cursor_ = 0;
    dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& e) {
    DeliverSide(e, true);
    DeliverSide(e, false);
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    const Contact& k = e.contact;
    // From here self is the side being told and other the one it is told about; the same code
    // serves both.
    const Ref<Collider>& selfRef = sideA ? k.a : k.b;
    const Ref<Collider>& otherRef = sideA ? k.b : k.a;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    // A side hears stays and the exit only after its enter, and an enter or stay only while the
    // pair lasts: a handler may have ended the pair since the event was queued.
    if (e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit) {
        if (!(sideA ? k.heardA : k.heardB)) return;
    } else if (Contact* live = FindContact(k.key); live && live->trigger == k.trigger) {
        // Noted on the live contact rather than the event's copy, since Compare hands it on from
        // there.
        bool& heard = sideA ? live->heardA : live->heardB;
        if (e.kind == EventKind::TriggerStay && !heard) return;
        heard = true;
    } else {
        if (e.kind == EventKind::TriggerStay) return;
        // The pair ended while this enter was on its way; it is heard only if its exit is still to come.
        const EventKind exit = k.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        Event* pending = nullptr;
        // Only undelivered events are searched. Marking the waiting exit lets this side hear both
        // halves of a contact that ended early.
        for (size_t i = cursor_; i < events_.size() && !pending; ++i)
            if (!events_[i].done && events_[i].kind == exit && events_[i].contact.key == k.key) pending = &events_[i];
        if (!pending) return;
        (sideA ? pending->contact.heardA : pending->contact.heardB) = true;
    }
    // The collider's own object is told first, then its body's object if that is another one.
    Ref<GameObject> targets[2] = {&self->gameObject(), nullptr};
    if (Rigidbody* rb = (sideA ? k.rbA : k.rbB).get(); rb && &rb->gameObject() != &self->gameObject())
        targets[1] = &rb->gameObject();

    // One list for each level of nesting, as a handler can destroy a collider and so start another
    // delivery while this list is in use. The reference to it must survive the container growing.
    if (depth_ >= static_cast<int>(receivers_.size())) receivers_.emplace_back();
    std::vector<Ref<Behaviour>>& list = receivers_[static_cast<size_t>(depth_)];
    ++depth_;
    for (const Ref<GameObject>& targetRef : targets) {
        GameObject* target = targetRef.get();
        if (!target || !target->activeInHierarchy()) continue;
        // The behaviours are listed before any is called, since handlers may add or remove
        // components.
        list.clear();
        for (const auto& c : target->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->dying()) list.emplace_back(b);
        for (const Ref<Behaviour>& ref : list) {
            // Checked before every call, because the previous handler may have destroyed or
            // deactivated the target.
            GameObject* go = targetRef.get();
            if (!go || !go->activeInHierarchy()) break;
            Behaviour* b = ref.get();
            Collider* other = otherRef.get();
            // Without the other collider there is nothing left to report to anyone, whereas a
            // dying behaviour is merely skipped.
            if (!other) break;
            if (!b || b->dying()) continue;
            switch (e.kind) {
            case EventKind::TriggerEnter:
                b->OnTriggerEnter(*other);
                break;
            case EventKind::TriggerStay:
                b->OnTriggerStay(*other);
                break;
            case EventKind::TriggerExit:
                b->OnTriggerExit(*other);
                break;
            case EventKind::CollisionEnter:
            case EventKind::CollisionExit: {
                Collision col;
                col.collider = other;
                col.gameObject = &other->gameObject();
                col.rigidbody = (sideA ? k.rbB : k.rbA).get();
                col.transform = col.rigidbody ? &col.rigidbody->transform() : &other->transform();
                // Velocity and normal are stored from A's point of view and change sign for B.
                col.relativeVelocity = sideA ? k.velA - k.velB : k.velB - k.velA;
                col.point = k.point;
                col.normal = sideA ? k.normal : -k.normal;
                if (e.kind == EventKind::CollisionEnter)
                    b->OnCollisionEnter(col);
                else
                    b->OnCollisionExit(col);
                break;
            }
            }
        }
    }
    --depth_;
    list.clear();
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(uint64_t key) {
    // Relies on contacts_ being sorted by key. The pointer holds only until the list next changes.
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& c, uint64_t k) { return c.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

// ---- queries ----

RaycastHit PhysicsWorld::MakeHit(const Collider& c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(&c);
    // Looks the body up in the hierarchy rather than in the step's map, so it is right between
    // steps too.
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
    return hit;
}

// Goes through all registered colliders in list order, testing the cheap conditions before the
// callback builds a shape. The callback cannot stop it early.
template <class Fn> void PhysicsWorld::ForEachQueried(int layerMask, bool hitTriggers, Fn&& fn) const {
    const LayerMask mask{layerMask};
    for (Collider* c : colliders_) {
        if (c->isTrigger && !hitTriggers) continue;
        if (!mask.Contains(c->gameObject().layer())) continue;
        fn(*c);
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int layerMask,
                           bool hitTriggers, RaycastHit* hit) const {
    const Vector3 d = dir.normalized();
    // The negated test refuses NaN as well as negative distances, while infinity is allowed.
    if (d == Vector3::zero() || !(maxDistance >= 0.f)) return false;
    const Collider* best = nullptr;
    float bestT = maxDistance;
    Vector3 bestN;
    ForEachQueried(layerMask, hitTriggers, [&](const Collider& c) {
        float t = 0.f;
        Vector3 n;
        // The best distance so far is passed as the limit, so farther shapes fail early. Shapes
        // accept a hit exactly at the limit, so the second test keeps the first of equals.
        if (c.WorldShape().Raycast(origin, d, bestT, t, n) && (!best || t < bestT)) {
            best = &c;
            bestT = t;
            bestN = n;
        }
    });
    if (!best) return false;
    if (hit) *hit = MakeHit(*best, origin + d * bestT, bestN, bestT);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& dir, float maxDistance,
                                                 int layerMask, bool hitTriggers) const {
    std::vector<RaycastHit> out;
    const Vector3 d = dir.normalized();
    if (d == Vector3::zero() || !(maxDistance >= 0.f)) return out;
    ForEachQueried(layerMask, hitTriggers, [&](const Collider& c) {
        float t = 0.f;
        Vector3 n;
        if (c.WorldShape().Raycast(origin, d, maxDistance, t, n)) out.push_back(MakeHit(c, origin + d * t, n, t));
    });
    // Stable, so hits at equal distance stay in list order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance, int layerMask,
                              bool hitTriggers, RaycastHit* hit) const {
    const Vector3 d = dir.normalized();
    if (d == Vector3::zero() || !(maxDistance >= 0.f) || !(radius >= 0.f)) return false;
    const Collider* best = nullptr;
    float bestT = maxDistance;
    Vector3 bestN;
    ForEachQueried(layerMask, hitTriggers, [&](const Collider& c) {
        PhysicsShape grown = c.WorldShape();
        // Sweeping a ball against a shape equals casting a ray against the shape grown by the
        // ball's radius.
        grown.radius += radius;
        float t = 0.f;
        Vector3 n;
        if (grown.Raycast(origin, d, bestT, t, n) && (!best || t < bestT)) {
            best = &c;
            bestT = t;
            bestN = n;
        }
    });
    if (!best) return false;
    // Steps from the ball's centre back to the surface. A ball of radius 0.5 going from 0 towards
    // a face at x = 5 stops at 4.5, and 4.5 + 0.5 gives the point at 5.
    if (hit) *hit = MakeHit(*best, origin + d * bestT - bestN * radius, bestN, bestT);
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(const PhysicsShape& shape, int layerMask, bool hitTriggers) const {
    std::vector<Collider*> out;
    ForEachQueried(layerMask, hitTriggers, [&](const Collider& c) {
        if (PhysicsShape::Overlap(shape, c.WorldShape())) out.push_back(const_cast<Collider*>(&c));
    });
    return out;
}

bool PhysicsWorld::CheckOverlap(const PhysicsShape& shape, int layerMask, bool hitTriggers) const {
    // Repeats the filter of ForEachQueried so that the loop can return at the first overlap.
    const LayerMask mask{layerMask};
    for (const Collider* c : colliders_) {
        if (c->isTrigger && !hitTriggers) continue;
        if (!mask.Contains(c->gameObject().layer())) continue;
        if (PhysicsShape::Overlap(shape, c->WorldShape())) return true;
    }
    return false;
}

} // namespace eng
