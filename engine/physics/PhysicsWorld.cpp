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

namespace eng {

namespace {

constexpr float kMinMass = 1e-7f;
constexpr float kSlop = 1e-5f; // penetration left alone
constexpr int kIterations = 4;

void Freeze(Vector3& v, RigidbodyConstraints c) {
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) v.y = 0.f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.f;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::kLayers;
}

bool Involves(const auto& contact, uint32_t uid) {
    return contact.uidA == uid || contact.uidB == uid;
}

} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::FixedStep, [this] { Simulate(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveHook(hook_);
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
    if (c.worldIndex_ >= 0) return;
    c.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsWorld::Forget(Collider& c) {
    if (c.worldIndex_ >= 0) {
        const size_t i = static_cast<size_t>(c.worldIndex_);
        colliders_[i] = colliders_.back();
        colliders_[i]->worldIndex_ = static_cast<int>(i);
        colliders_.pop_back();
        c.worldIndex_ = -1;
        std::erase_if(contacts_, [&](const Contact& k) { return Involves(k, c.uid()); });
    }
    DropIgnores(c.uid());
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (c.worldIndex_ < 0) return;
    const uint32_t uid = c.uid();
    std::vector<Event> now;
    // A collider on its way out must hear its exits while it still exists; otherwise they wait
    // for the next step's callbacks like any other.
    const bool dying = c.dying() || c.gameObject().dying();
    size_t w = 0;
    for (size_t r = 0; r < contacts_.size(); ++r) {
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
    for (const Event& e : now)
        Deliver(e);
}

void PhysicsWorld::ColliderDestroyed(Collider& c) {
    RemoveCollider(c);
    // Exits still queued from an earlier disable go out now, while the collider can be named.
    const uint32_t uid = c.uid();
    for (size_t i = cursor_; i < events_.size(); ++i) {
        if (events_[i].done || !Involves(events_[i].contact, uid)) continue;
        events_[i].done = true;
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
    std::erase_if(ignoredPairs_, [uid](uint64_t k) { return (k >> 32) == uid || (k & 0xffffffffu) == uid; });
}

// ---- the step ----

void PhysicsWorld::Simulate(float dt) {
    if (!(dt >= 0.f)) dt = 0.f;
    bodyOf_.clear();
    movers_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* rb = bodies_[i];
        const GameObject& go = rb->gameObject();
        if (!go.activeInHierarchy()) continue;
        bodyOf_.try_emplace(&go, rb);
        Integrate(*rb, dt);
        if (rb->stepMoved_.x != 0.f || rb->stepMoved_.z != 0.f) movers_.push_back(rb);
    }
    BuildProxies();
    Sweep();
    if (!dynamic_.empty()) {
        // Bodies move up or down first and then across, each leg followed by the push-out, so a
        // body on a row of boxes is held up by the box under it before it slides onto the next.
        Resolve();
        for (uint32_t i : dynamic_)
            proxies_[i].moved = Vector3::zero();
        for (Rigidbody* rb : movers_)
            Push(*rb, {rb->stepMoved_.x, 0.f, rb->stepMoved_.z});
        Sweep();
        if (Resolve()) Sweep();
    }
    FindContacts();
    Compare();
    Dispatch();
}

// Velocity, forces and kinematic moves; a dynamic body takes the vertical leg of its move here.
void PhysicsWorld::Integrate(Rigidbody& rb, float dt) {
    Transform& t = rb.transform();
    rb.stepMoved_ = Vector3::zero();
    if (rb.isKinematic) {
        rb.acceleration_ = Vector3::zero();
        if (rb.moveQueued_) t.SetPosition(rb.moveTarget_);
        rb.moveQueued_ = false;
        return;
    }
    Vector3 v = rb.velocity;
    if (rb.useGravity) v += gravity_ * dt;
    v += rb.acceleration_ * dt;
    rb.acceleration_ = Vector3::zero();
    if (rb.drag > 0.f) v *= std::max(0.f, 1.f - rb.drag * dt);
    Freeze(v, rb.constraints);
    rb.velocity = v;
    if (rb.moveQueued_) {
        rb.moveQueued_ = false;
        t.SetPosition(rb.moveTarget_);
    } else {
        rb.stepMoved_ = v * dt;
        if (rb.stepMoved_.y != 0.f) t.SetPosition(t.position() + Vector3(0.f, rb.stepMoved_.y, 0.f));
    }
}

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
    dynamic_.clear();
    proxies_.reserve(colliders_.size());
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
        p.vel = p.rb ? p.rb->velocity : Vector3::zero();
        p.uid = c->uid();
        p.layer = p.go->layer();
        p.kind = !p.rb ? Kind::Static : (p.rb->isKinematic ? Kind::Kinematic : Kind::Dynamic);
        p.moved = p.kind == Kind::Dynamic ? Vector3(0.f, p.rb->stepMoved_.y, 0.f) : Vector3::zero();
        p.trigger = c->isTrigger;
        if (p.kind == Kind::Dynamic) dynamic_.push_back(static_cast<uint32_t>(proxies_.size()));
        proxies_.push_back(p);
    }
}

bool PhysicsWorld::Interacts(const Proxy& a, const Proxy& b) const {
    if (a.go == b.go) return false;
    if (a.rb && a.rb == b.rb) return false;
    if (!a.trigger && !b.trigger && a.kind != Kind::Dynamic && b.kind != Kind::Dynamic) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    if (!ignoredPairs_.empty() && ignoredPairs_.count(PairKey(a.uid, b.uid))) return false;
    return true;
}

// Sort and sweep along z, the long axis of a side view.
void PhysicsWorld::Sweep() {
    const size_t n = proxies_.size();
    keys_.resize(n);
    for (size_t i = 0; i < n; ++i)
        keys_[i] = {proxies_[i].lo.z, static_cast<uint32_t>(i)};
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) { return a.z < b.z; });
    pairs_.clear();
    for (size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[keys_[i].index];
        const float hz = a.hi.z;
        for (size_t j = i + 1; j < n && keys_[j].z <= hz; ++j) {
            const Proxy& b = proxies_[keys_[j].index];
            if (a.lo.y > b.hi.y || b.lo.y > a.hi.y || a.lo.x > b.hi.x || b.lo.x > a.hi.x) continue;
            if (!Interacts(a, b)) continue;
            pairs_.push_back({keys_[i].index, keys_[j].index});
        }
    }
}

bool PhysicsWorld::Resolve() {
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
            before.Translate(-a.moved);
            const PhysicsShape::Contact c = PhysicsShape::Between(a.shape, b.shape, &before);
            if (c.separation >= -kSlop) continue;
            const float depth = -c.separation;
            const Vector3 n = c.normal;
            if (b.kind == Kind::Dynamic) {
                const float ima = 1.f / std::max(a.rb->mass, kMinMass);
                const float imb = 1.f / std::max(b.rb->mass, kMinMass);
                const float wa = ima / (ima + imb);
                Push(*a.rb, n * (depth * wa));
                Push(*b.rb, n * (-depth * (1.f - wa)));
                const float vn = Vector3::Dot(a.rb->velocity - b.rb->velocity, n);
                if (vn < 0.f) {
                    const float j = -vn / (ima + imb);
                    a.rb->velocity += n * (j * ima);
                    b.rb->velocity -= n * (j * imb);
                    Freeze(a.rb->velocity, a.rb->constraints);
                    Freeze(b.rb->velocity, b.rb->constraints);
                }
            } else {
                Push(*a.rb, n * depth);
                const float vn = Vector3::Dot(a.rb->velocity, n);
                if (vn < 0.f) {
                    a.rb->velocity -= n * vn;
                    Freeze(a.rb->velocity, a.rb->constraints);
                }
            }
            any = moved = true;
        }
        if (!any) break;
    }
    return moved;
}

void PhysicsWorld::Push(Rigidbody& rb, Vector3 delta) {
    Freeze(delta, rb.constraints);
    if (delta.x == 0.f && delta.y == 0.f && delta.z == 0.f) return;
    Transform& t = rb.transform();
    t.SetPosition(t.position() + delta);
    for (uint32_t i : dynamic_) {
        Proxy& p = proxies_[i];
        if (p.rb != &rb) continue;
        p.shape.Translate(delta);
        p.lo += delta;
        p.hi += delta;
        p.moved += delta;
    }
}

void PhysicsWorld::FindContacts() {
    fresh_.clear();
    for (const Pair& p : pairs_) {
        const Proxy* a = &proxies_[p.a];
        const Proxy* b = &proxies_[p.b];
        if (b->uid < a->uid) std::swap(a, b);
        Contact k;
        k.trigger = a->trigger || b->trigger;
        if (k.trigger) {
            if (!PhysicsShape::Overlap(a->shape, b->shape)) continue;
        } else {
            const PhysicsShape::Contact c = PhysicsShape::Between(a->shape, b->shape);
            if (c.separation > contactOffset_) continue;
            k.point = c.point;
            k.normal = c.normal;
        }
        k.key = PairKey(a->uid, b->uid);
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
    std::sort(fresh_.begin(), fresh_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

// Turns the change from the last step's pairs to this step's into events.
void PhysicsWorld::Compare() {
    auto exitOf = [](const Contact& c) { return c.trigger ? EventKind::TriggerExit : EventKind::CollisionExit; };
    auto enterOf = [](const Contact& c) { return c.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter; };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < fresh_.size()) {
        if (j == fresh_.size() || (i < contacts_.size() && contacts_[i].key < fresh_[j].key)) {
            Queue(contacts_[i], exitOf(contacts_[i]));
            ++i;
        } else if (i == contacts_.size() || fresh_[j].key < contacts_[i].key) {
            Queue(fresh_[j], enterOf(fresh_[j]));
            ++j;
        } else {
            if (contacts_[i].trigger != fresh_[j].trigger) {
                Queue(contacts_[i], exitOf(contacts_[i]));
                Queue(fresh_[j], enterOf(fresh_[j]));
            } else {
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
    dispatching_ = true;
    while (cursor_ < events_.size()) {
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
    const Ref<Collider>& selfRef = sideA ? k.a : k.b;
    const Ref<Collider>& otherRef = sideA ? k.b : k.a;
    Collider* self = selfRef.get();
    if (!self || !otherRef) return;
    // A side hears stays and the exit only after its enter, and an enter or stay only while the
    // pair lasts: a handler may have ended the pair since the event was queued.
    if (e.kind == EventKind::TriggerExit || e.kind == EventKind::CollisionExit) {
        if (!(sideA ? k.heardA : k.heardB)) return;
    } else if (Contact* live = FindContact(k.key); live && live->trigger == k.trigger) {
        bool& heard = sideA ? live->heardA : live->heardB;
        if (e.kind == EventKind::TriggerStay && !heard) return;
        heard = true;
    } else {
        if (e.kind == EventKind::TriggerStay) return;
        // The pair ended while this enter was on its way; it is heard only if its exit is still to come.
        const EventKind exit = k.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        Event* pending = nullptr;
        for (size_t i = cursor_; i < events_.size() && !pending; ++i)
            if (!events_[i].done && events_[i].kind == exit && events_[i].contact.key == k.key) pending = &events_[i];
        if (!pending) return;
        (sideA ? pending->contact.heardA : pending->contact.heardB) = true;
    }
    Ref<GameObject> targets[2] = {&self->gameObject(), nullptr};
    if (Rigidbody* rb = (sideA ? k.rbA : k.rbB).get(); rb && &rb->gameObject() != &self->gameObject())
        targets[1] = &rb->gameObject();

    if (depth_ >= static_cast<int>(receivers_.size())) receivers_.emplace_back();
    std::vector<Ref<Behaviour>>& list = receivers_[static_cast<size_t>(depth_)];
    ++depth_;
    for (const Ref<GameObject>& targetRef : targets) {
        GameObject* target = targetRef.get();
        if (!target || !target->activeInHierarchy()) continue;
        list.clear();
        for (const auto& c : target->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->dying()) list.emplace_back(b);
        for (const Ref<Behaviour>& ref : list) {
            GameObject* go = targetRef.get();
            if (!go || !go->activeInHierarchy()) break;
            Behaviour* b = ref.get();
            Collider* other = otherRef.get();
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
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
    return hit;
}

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
    if (d == Vector3::zero() || !(maxDistance >= 0.f)) return false;
    const Collider* best = nullptr;
    float bestT = maxDistance;
    Vector3 bestN;
    ForEachQueried(layerMask, hitTriggers, [&](const Collider& c) {
        float t = 0.f;
        Vector3 n;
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
    const LayerMask mask{layerMask};
    for (const Collider* c : colliders_) {
        if (c->isTrigger && !hitTriggers) continue;
        if (!mask.Contains(c->gameObject().layer())) continue;
        if (PhysicsShape::Overlap(shape, c->WorldShape())) return true;
    }
    return false;
}

} // namespace eng
