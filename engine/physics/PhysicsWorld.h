#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RaycastHit.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Behaviour;
class Collider;
class Engine;
class GameObject;
class Rigidbody;

// The physics of one engine, stepped by its FixedStep hook. Each step integrates dynamic bodies,
// pushes them out of what they overlap, finds the touching pairs and then sends the callbacks.
//
// Pairs: colliders on the same object or the same body never pair, nor pairs whose layers the
// matrix ignores, nor pairs set aside with IgnoreCollision.
// - A pair with at least one trigger gets trigger enter, stay (every later step) and exit, with
//   or without bodies: a trigger moved by its transform sees what it passes over.
// - Two solid colliders, at least one on a dynamic body, are pushed apart and get collision
//   enter and exit while their surfaces stay within contactOffset.
// Callbacks go to every behaviour (enabled or not) of each collider's object while it is active,
// and also to the body's object when the collider sits on a child of it. Disabling a collider,
// deactivating or destroying its object sends the exits of its pairs: a destroy at once (while
// the collider still exists), a disable or deactivation with the callbacks of the next step.
// An object hears stays and an exit only for pairs whose enter it heard.
class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& g) { gravity_ = g; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    // How far apart two solid surfaces may be and still count as touching.
    float contactOffset() const { return contactOffset_; }
    void SetContactOffset(float offset) { contactOffset_ = offset > 0.f ? offset : 0.f; }

    // One step of dt seconds and then its callbacks.
    void Simulate(float dt);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    // Queries see every enabled collider of an active object where its transform stands now.
    // The mask is tested against the layer of the collider's own object. A cast that starts
    // inside a collider does not report that collider. `dir` need not be unit.
    bool Raycast(const Vector3& origin, const Vector3& dir, float maxDistance, int layerMask, bool hitTriggers,
                 RaycastHit* hit) const;
    // Nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& dir, float maxDistance, int layerMask,
                                       bool hitTriggers) const;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& dir, float maxDistance, int layerMask,
                    bool hitTriggers, RaycastHit* hit) const;
    // Colliders overlapping or touching the shape.
    std::vector<Collider*> Overlap(const PhysicsShape& shape, int layerMask, bool hitTriggers) const;
    bool CheckOverlap(const PhysicsShape& shape, int layerMask, bool hitTriggers) const;

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    // Pairs touching as of the last step.
    size_t contactCount() const { return contacts_.size(); }

    static RaycastHit MakeHit(const Collider& c, const Vector3& point, const Vector3& normal, float distance);

    // Colliders and bodies report themselves.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void ColliderDestroyed(Collider& c);
    void Forget(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);

private:
    enum class Kind : uint8_t { Static, Kinematic, Dynamic };
    enum class EventKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

    // One collider as the step sees it.
    struct Proxy {
        Collider* collider;
        Rigidbody* rb;
        const GameObject* go;
        PhysicsShape shape;
        Vector3 lo, hi; // bounds grown by half the contact offset
        Vector3 moved;  // how far its body went this step, to tell where it came from
        Vector3 vel;    // its body's velocity before contacts
        uint32_t uid;
        int layer;
        int nextOfBody; // the next proxy of the same dynamic body, or -1
        Kind kind;
        bool trigger;
    };
    // A proxy's extent along the sweep axis.
    struct SortKey {
        float lo, hi;
        uint32_t index;
    };
    struct Pair {
        uint32_t a, b;
    };
    struct KeyedPair {
        uint64_t key;
        uint32_t a, b; // a has the smaller uid
    };
    // What the pair search reads of a proxy, kept close together.
    struct Broad {
        Vector3 lo, hi;
        const GameObject* go;
        const Rigidbody* rb;
        int layer;
        Kind kind;
        bool trigger;
    };
    // One grid cell a proxy covers.
    struct CellEntry {
        uint64_t cell;
        uint32_t index;
    };
    struct CellSpan {
        int32_t lo[3], hi[3];
        bool large; // tested against all others instead of through the grid
    };
    // Cell entries grouped by a hash of their cell.
    struct CellTable {
        std::vector<CellEntry> entries, sorted;
        std::vector<uint32_t> ends; // of each bucket in sorted
        uint32_t mask = 0;
        void Group();
    };
    struct Contact {
        uint64_t key; // smaller uid in the high half
        uint32_t uidA, uidB;
        Ref<Collider> a, b;
        Ref<Rigidbody> rbA, rbB;
        Vector3 point;
        Vector3 normal; // from b towards a
        Vector3 velA, velB;
        bool trigger;
        bool heardA = false, heardB = false; // each side got the enter, so it gets stays and the exit
    };
    struct Event {
        Contact contact;
        EventKind kind;
        bool done = false;
    };

    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
    }
    bool LayersCollide(int a, int b) const;
    void Integrate(Rigidbody& rb, float dt);
    Rigidbody* BodyOf(const Collider& c) const;
    void BuildProxies();
    // Finds the pairs whose bounds touch, lowest along the sweep axis first. Only dynamic bodies move
    // within a step, so a later sweep keeps the first one's pairs that have none.
    void Sweep(bool first);
    bool SweepAxis(size_t budget, bool movedOnly);
    void GridPairs();
    void SortPairs();
    void PlaceInGrid(uint32_t i);
    void PairsWithLarge(uint32_t l);
    bool Meets(const Broad& a, const Broad& b) const;
    void AddPair(uint32_t a, uint32_t b);
    bool Resolve();
    void Push(Rigidbody& rb, Vector3 delta);
    void FindContacts();
    void Compare();
    void Queue(const Contact& c, EventKind kind) { events_.push_back({c, kind}); }
    Contact* FindContact(uint64_t key);
    void Dispatch();
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, bool sideA);
    void DropIgnores(uint32_t uid);
    template <class Fn> void ForEachQueried(int layerMask, bool hitTriggers, Fn&& fn) const;

    Engine& engine_;
    int hook_ = 0;
    Vector3 gravity_{0.f, -9.81f, 0.f};
    bool queriesHitTriggers_ = true;
    float contactOffset_ = 0.01f;
    uint32_t layerIgnore_[32] = {}; // bit b of row a: layers a and b do not meet
    std::unordered_set<uint64_t> ignoredPairs_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Contact> contacts_; // sorted by key

    // Scratch of one step, kept for its capacity.
    std::unordered_map<const GameObject*, Rigidbody*> bodyOf_;
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> dynamic_;
    std::vector<Rigidbody*> movers_;
    std::vector<SortKey> keys_;  // along the sweep axis
    std::vector<uint32_t> rank_; // of each proxy along it
    std::vector<Broad> broad_;
    std::vector<CellSpan> spans_;
    CellTable grid_;
    std::vector<uint32_t> large_;
    std::vector<float> extents_;
    std::vector<uint64_t> order_; // pairs by rank, to sort them
    int axis_ = 2;                // 0 x, 1 y, 2 z
    Vector3 gridOrigin_;
    float gridInv_ = 1.f;
    float smallDepth_ = 0.f;            // the largest extent along the axis of a proxy in the grid
    std::vector<uint32_t> nextDynamic_; // in keys_, the first dynamic one from each place on
    std::vector<Pair> stillPairs_;      // of the first sweep of a step, neither side dynamic
    std::vector<Pair> pairs_;
    std::vector<Pair> solid_;
    std::vector<KeyedPair> keyed_;
    std::vector<Contact> fresh_;

    std::vector<Event> events_;
    size_t cursor_ = 0;
    bool dispatching_ = false;
    int depth_ = 0;
    std::deque<std::vector<Ref<Behaviour>>> receivers_; // one list per nesting depth; stable when it grows
};

} // namespace eng
