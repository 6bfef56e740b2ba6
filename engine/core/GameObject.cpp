/*
 * Builds game objects, changes their component lists, calls behaviour methods by name and searches
 * the current engine's objects. components_ owns the components while transform_ points at its
 * entry 0, so code that replaces the transform must update both. Create, SetActive and
 * AddComponent pass their changes to the engine found through Engine::Current(), and the searches
 * read its object list. Copying is left to ContentLoader.
 */
#include "engine/core/GameObject.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

#include <set>

namespace eng {

namespace {
// The set is shared by the whole process, so a method name is logged once even if it finds no
// receiver on several objects.
void ReportNoReceiver(std::string_view method) {
    static std::set<std::string> reported;
    if (reported.emplace(method).second) Log::Error("SendMessage ", method, " has no receiver!");
}
} // namespace

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    if (rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // The transform does not pass through AddComponent, so its owner and type are filled in here.
    t->gameObject_ = this;
    t->type_ = rect ? &TypeRegistry::Of<RectTransform>() : &TypeRegistry::Of<Transform>();
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool rectTransform) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), rectTransform));
    GameObject* go = owned.get();
    e->Adopt(std::move(owned));
    go->live_ = true;
    go->activeInHierarchy_ = true;
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

// Without an engine only the object's own flag changes; activeInHierarchy_ keeps its value.
void GameObject::SetActive(bool active) {
    if (Engine* e = Engine::Current())
        e->SetActive(*this, active);
    else
        activeSelf_ = active;
}

void GameObject::EnsureRectTransform() {
    if (dynamic_cast<RectTransform*>(transform_)) return;
    auto rect = std::make_unique<RectTransform>();
    rect->gameObject_ = this;
    rect->type_ = &TypeRegistry::Of<RectTransform>();
    Transform* old = transform_;
    Transform* parent = old->parent_;
    // Read before Unlink, while the old transform still has its place among its siblings.
    const int sibling = old->GetSiblingIndex();
    rect->localRotation_ = old->localRotation_;
    rect->localScale_ = old->localScale_;
    rect->children_ = old->children_;
    for (Transform* c : rect->children_)
        c->parent_ = rect.get();
    old->children_.clear();
    old->Unlink();
    transform_ = rect.get();
    if (parent) {
        rect->parent_ = parent;
        // The clamp keeps the insert position in range: index 2 with two siblings left gives
        // min(2, 2) = 2, the end.
        parent->children_.insert(parent->children_.begin() + std::min<size_t>(sibling, parent->children_.size()),
                                 rect.get());
    }
    rect->SetLocalPosition(old->localPosition_);
    // Destroys the old transform, so it must follow the last read of old. Raw pointers to that
    // transform taken earlier dangle from here on.
    components_[0] = std::move(rect);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("AddComponent: type ", type.name, " cannot be created");
        return nullptr;
    }
    Component* c = type.create();
    // Owner and type are set before ComponentAdded, so the engine receives a behaviour that
    // already knows both.
    c->gameObject_ = this;
    c->type_ = &type;
    components_.emplace_back(c);
    if (auto* b = dynamic_cast<Behaviour*>(c))
        if (Engine* e = Engine::Current()) e->ComponentAdded(*this, *b);
    return c;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* t = TypeRegistry::Find(typeName);
    if (!t) return nullptr;
    // Matches through IsA rather than by comparing names; the first match in component order wins.
    for (auto& c : components_)
        if (c->type().IsA(*t)) return c.get();
    return nullptr;
}

void GameObject::RemoveComponent(Component* c) {
    // Starts at 1 because entry 0 is the transform, which must stay.
    for (size_t i = 1; i < components_.size(); ++i)
        if (components_[i].get() == c) {
            // Moved out first so that the component's destructor runs after the erase, when the
            // list no longer has an entry for it.
            std::unique_ptr<Component> doomed = std::move(components_[i]);
            components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void GameObject::SendMessage(std::string_view method, const Value& arg) {
    // Collected before any call, since a called method may add or destroy components. A target
    // destroyed by an earlier call reads null and is skipped. Activity is not checked here, unlike
    // in BroadcastMessage.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->type().FindMethod(method)) targets.emplace_back(b);
    if (targets.empty()) {
        ReportNoReceiver(method);
        return;
    }
    for (auto& r : targets)
        if (Behaviour* b = r.get()) b->CallMethod(method, arg);
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg) {
    std::vector<Ref<Behaviour>> targets;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Skips the whole subtree, as the children are never pushed.
        if (!g->activeInHierarchy_) continue;
        for (auto& c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->type().FindMethod(method)) targets.emplace_back(b);
        // The stack pops the last child first: with children A and B, the order is this object, B
        // and its subtree, then A.
        for (Transform* t : g->transform_->children())
            stack.push_back(&t->gameObject());
    }
    if (targets.empty()) {
        ReportNoReceiver(method);
        return;
    }
    for (auto& r : targets)
        if (Behaviour* b = r.get()) b->CallMethod(method, arg);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine* e = Engine::Current();
    if (!e || nameOrPath.empty()) return nullptr;
    const size_t slash = nameOrPath.find('/');
    for (GameObject* g : e->AllObjects()) {
        if (slash == std::string_view::npos) {
            if (g->activeInHierarchy_ && g->name_ == nameOrPath) return g;
            continue;
        }
        // For "UI/Panel/Title" the slash is at 2, so a root named "UI" is asked for "Panel/Title".
        // If that fails or the result is inactive, the next root of the same name is tried.
        if (g->transform_->parent() || g->name_ != nameOrPath.substr(0, slash)) continue;
        Transform* t = g->transform_->Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // Builds a fresh list of all objects on each call, so the cost grows with the object count.
    for (GameObject* g : e->AllObjects())
        if (g->activeInHierarchy_ && g->tag_ == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (Engine* e = Engine::Current())
        for (GameObject* g : e->AllObjects())
            if (g->activeInHierarchy_ && g->tag_ == tag) out.push_back(g);
    return out;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent) {
    return ContentLoader::Instantiate(prefab, nullptr, nullptr, parent);
}

GameObject* GameObject::Instantiate(const Prefab& prefab, const Vector3& pos, const Quaternion& rot,
                                    Transform* parent) {
    return ContentLoader::Instantiate(prefab, &pos, &rot, parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    return ContentLoader::Clone(original, nullptr, nullptr, parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, const Vector3& pos, const Quaternion& rot,
                                    Transform* parent) {
    return ContentLoader::Clone(original, &pos, &rot, parent);
}

GameObject* GameObject::Instantiate(const std::string& prefabPath, Transform* parent) {
    auto prefab = Resources::Load<Prefab>(prefabPath);
    // A failed load gives null instead of a copy.
    if (!prefab) return nullptr;
    return ContentLoader::Instantiate(*prefab, nullptr, nullptr, parent);
}

} // namespace eng
