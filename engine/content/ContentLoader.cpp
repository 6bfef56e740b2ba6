/*
 * Turns parsed JSON into object trees and duplicates trees that already exist. Instantiate and
 * LoadScene lead to BuildNode, which recursively hands each object to the engine, applies its
 * common keys, adds its components and defers its references; ResolveRefs then fills those in and
 * GoLive comes last. A node with a "template" key goes through BuildTemplateNode and BuildTree,
 * which give the template a load context of its own. Faults travel as ContentError up to
 * Instantiate or BuildScene, which log them and discard what was built. Plain globals carry depth,
 * open templates and built objects across nested loads, so loads must not overlap on two threads.
 */
#include "engine/content/ContentLoader.h"

#include "engine/content/CopyContext.h"
#include "engine/content/FieldIO.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
// Created on the first call, so a section can be registered during the static initialisation of
// another source file, whatever the order.
std::map<std::string, ContentLoader::Section>& Sections() {
    static std::map<std::string, ContentLoader::Section> s;
    return s;
}

// A null parent gives false, because dynamic_cast of null is null; BuildNode relies on this for
// roots.
bool IsRect(const Transform* t) {
    return dynamic_cast<const RectTransform*>(t) != nullptr;
}

// The array must hold exactly three numbers; otherwise the load fails inside FieldIO and no
// half-read vector comes back.
Vector3 ReadVec3(const nlohmann::json& j, LoadContext& ctx) {
    Vector3 v;
    FieldIO<Vector3>::Load(v, j, ctx);
    return v;
}
Vector2 ReadVec2(const nlohmann::json& j, LoadContext& ctx) {
    Vector2 v;
    FieldIO<Vector2>::Load(v, j, ctx);
    return v;
}

// Fails on a key of a node that is not one of `known`.
template <size_t N>
void CheckKeys(const nlohmann::json& node, const char* const (&known)[N], LoadContext& ctx, const char* what) {
    // This runs before a node's object is created, so a refused key leaves nothing of that node
    // behind. A key newly read by ApplyCommon must also go into the known lists of both BuildNode
    // and BuildTemplateNode.
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool ok = false;
        for (const char* k : known)
            ok = ok || it.key() == k;
        if (!ok) {
            FieldScope s(ctx, it.key());
            ctx.Fail(std::string("unknown key of ") + what);
        }
    }
}

// Far deeper than content needs, and shallow enough that building the tree cannot exhaust the stack.
constexpr int kMaxObjectDepth = 256;

// The nesting of objects being built, counted through templates, and the templates being built,
// outermost first, so a template that includes itself is refused instead of recursing forever.
int gDepth = 0;
// The pointers are borrowed: whoever calls BuildTree must keep the Prefab alive until it returns.
std::vector<const Prefab*> gTemplates;

// Counts one level for each BuildNode call in progress. A template instance takes two levels, one
// for its own node and one for the root node of the template. Level 256 is still accepted and
// level 257 fails.
class DepthScope {
public:
    explicit DepthScope(LoadContext& ctx) {
        if (++gDepth > kMaxObjectDepth) {
            // A destructor does not run for an object whose constructor throws, so the level is
            // given back here. Without this, each refused tree would lower the limit for later
            // loads by one.
            --gDepth;
            ctx.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
    }
    ~DepthScope() { --gDepth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};

// Compares files, not Prefab addresses, so a template is recognised even when it arrives as a
// different Prefab object.
void RefuseCycle(const Prefab& prefab, LoadContext& ctx) {
    auto same = [&](const Prefab* p) { return p->file == prefab.file; };
    if (std::none_of(gTemplates.begin(), gTemplates.end(), same)) return;
    // With a and b open and b naming a again, the message ends in "a -> b -> a".
    std::string chain;
    for (const Prefab* p : gTemplates)
        chain += p->path + " -> ";
    ctx.Fail("template \"" + prefab.path + "\" includes itself: " + chain + prefab.path);
}

// Marks a template as open while BuildTree works on it. The destructor also runs when an exception
// unwinds, so a failed load leaves no entry behind that would make a later one look like a cycle.
// Two siblings may use the same template, since the first has been popped before the second
// starts.
class TemplateScope {
public:
    explicit TemplateScope(const Prefab& prefab) { gTemplates.push_back(&prefab); }
    ~TemplateScope() { gTemplates.pop_back(); }
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;
};

// A fault the JSON library throws (a value of the wrong type read somewhere) becomes a content
// error naming the file and the field it was found in.
template <class Fn> auto Guarded(LoadContext& ctx, Fn&& fn) {
    // A ContentError from fn is not caught here, so a fault inside a nested template keeps the
    // file and field of that template.
    try {
        return fn();
    } catch (const nlohmann::json::exception& err) {
        std::string what = err.what();
        // Cuts the library's own prefix: "[json.exception.type_error.302] type must be string"
        // becomes "type must be string". The 2 skips the bracket and the space.
        if (const size_t end = what.find("] "); what.starts_with("[json.exception.") && end != std::string::npos)
            what = what.substr(end + 2);
        // The scopes opened inside fn are already unwound at this point, so the place of the fault
        // is asked of the context.
        throw ContentError(ctx.FaultWhere() + ": " + what);
    }
}

// The objects built by the outermost load in progress, so a failed load removes exactly
// those (without callbacks: they are not alive yet).
std::vector<Ref<GameObject>>* gBuilt = nullptr;

// The outermost guard installs its list in gBuilt. A guard made while another list is installed
// remembers that list in outer_, and its Release and DiscardAll then do nothing, leaving the
// objects to the outer load.
class BuildGuard {
public:
    BuildGuard() : outer_(gBuilt) {
        if (!outer_) gBuilt = &built_;
    }
    ~BuildGuard() { Release(); }
    // Called before the built tree wakes: loads started by its callbacks are loads of their own.
    void Release() {
        // Harmless to call twice, as happens when the destructor follows an explicit call. The
        // pointer comparison keeps it from uninstalling a list that belongs to another load.
        if (!outer_ && gBuilt == &built_) gBuilt = nullptr;
    }
    void DiscardAll() {
        if (outer_) return;
        // BuildNode records a parent before its children, so going backwards destroys children
        // first. References whose object is already gone are skipped.
        for (auto it = built_.rbegin(); it != built_.rend(); ++it)
            if (GameObject* go = it->get()) Object::DestroyImmediate(go);
        built_.clear();
    }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;

private:
    std::vector<Ref<GameObject>>* outer_;
    std::vector<Ref<GameObject>> built_;
};
} // namespace

// Registering the same key again replaces the earlier handler. A section must be registered before
// a scene that contains it is loaded, or BuildScene refuses the key. A handler for "objects" would
// not be called, as BuildScene reads that key itself.
void ContentLoader::RegisterSceneSection(const std::string& key, Section handler) {
    Sections()[key] = std::move(handler);
}

// The target must really be of the type described, because the field loaders receive a bare void
// pointer. Fields the JSON does not mention keep their values, which is what lets "set" override
// just part of a template's component. With skipType, the "type" key of a component entry is
// passed over instead of being looked up as a field.
void ContentLoader::LoadFields(void* target, const TypeInfo& type, const nlohmann::json& fields, LoadContext& ctx,
                               bool skipType) {
    if (!fields.is_object()) ctx.Fail("expected the fields of " + type.name + " as an object");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (skipType && it.key() == "type") continue;
        FieldScope scope(ctx, type.name + "." + it.key());
        // The enabled state belongs to Behaviour and is handled ahead of the lookup of registered
        // fields. A struct may have a registered field of this name, so for structs the key goes
        // to the lookup.
        if (it.key() == "enabled" && !type.isStruct) {
            if (!it.value().is_boolean()) ctx.Fail("expected true or false");
            // The pointer goes back to Component first because dynamic_cast cannot start from
            // void.
            if (auto* b = dynamic_cast<Behaviour*>(static_cast<Component*>(target)))
                b->SetEnabled(it.value().get<bool>());
            continue;
        }
        const FieldInfo* f = type.FindField(it.key());
        if (!f) ctx.Fail("unknown field");
        f->load(target, it.value(), ctx);
    }
}

void ContentLoader::LoadComponent(GameObject& go, const nlohmann::json& entry, LoadContext& ctx) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        ctx.Fail("a component needs a \"type\"");
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // Structs share the registry with components but cannot be attached to an object, so they are
    // reported like a missing type.
    if (!type || type->isStruct) {
        FieldScope scope(ctx, typeName);
        ctx.Fail("unknown type \"" + typeName + "\"");
    }
    if (!type->create) ctx.Fail("type \"" + typeName + "\" cannot be created");
    Component* c = go.AddComponent(*type);
    // The component is attached before its fields are read: deferred references keep the addresses
    // of those fields, so the component must already be where it will stay.
    LoadFields(c, *type, entry, ctx, true);
}

// Only the keys present are applied. On the root of a template this runs first with the template's
// own node and later with the instance's node, so the instance wins and whatever it leaves out
// keeps the template's value.
void ContentLoader::ApplyCommon(GameObject& go, const nlohmann::json& node, LoadContext& ctx) {
    if (node.contains("name")) {
        FieldScope s(ctx, "name");
        if (!node["name"].is_string()) ctx.Fail("expected a text");
        go.SetName(node["name"].get<std::string>());
    }
    if (node.contains("tag")) {
        FieldScope s(ctx, "tag");
        if (!node["tag"].is_string()) ctx.Fail("expected a text");
        go.SetTag(node["tag"].get<std::string>());
    }
    if (node.contains("layer")) {
        FieldScope s(ctx, "layer");
        const auto& l = node["layer"];
        // A name is looked up, with a negative result meaning unknown. A number must lie from 0 to
        // kLayers - 1 and is compared as 64 bits before it is narrowed: 4294967299 is refused
        // here, while cut to 32 bits it would pass as layer 3.
        if (l.is_string()) {
            const int layer = LayerMask::NameToLayer(l.get<std::string>());
            if (layer < 0) ctx.Fail("unknown layer \"" + l.get<std::string>() + "\"");
            go.SetLayer(layer);
        } else if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() < LayerMask::kLayers) {
            go.SetLayer(static_cast<int>(l.get<int64_t>()));
        } else {
            ctx.Fail("expected a layer name or number");
        }
    }
    if (node.contains("active")) {
        FieldScope s(ctx, "active");
        if (!node["active"].is_boolean()) ctx.Fail("expected true or false");
        go.SetActive(node["active"].get<bool>());
    }
    Transform& t = go.transform();
    if (node.contains("rect")) {
        FieldScope s(ctx, "rect");
        const auto& r = node["rect"];
        // On a plain node BuildNode has already chosen a RectTransform because this key is
        // present. The root of a template instance was built from the template's node and may lack
        // one, which the next line refuses.
        auto* rt = dynamic_cast<RectTransform*>(&t);
        if (!r.is_object() || !rt) ctx.Fail("expected an object");
        for (auto it = r.begin(); it != r.end(); ++it) {
            FieldScope f(ctx, it.key());
            if (it.key() == "anchorMin")
                rt->SetAnchorMin(ReadVec2(it.value(), ctx));
            else if (it.key() == "anchorMax")
                rt->SetAnchorMax(ReadVec2(it.value(), ctx));
            else if (it.key() == "anchors") {
                // The library iterates keys in alphabetical order, so "anchors" comes after
                // "anchorMax" and "anchorMin" and overrides them when they are given together.
                const Vector2 a = ReadVec2(it.value(), ctx);
                rt->SetAnchorMin(a);
                rt->SetAnchorMax(a);
            } else if (it.key() == "pivot")
                rt->SetPivot(ReadVec2(it.value(), ctx));
            else if (it.key() == "size")
                rt->SetSizeDelta(ReadVec2(it.value(), ctx));
            else if (it.key() == "pos") {
                // Three numbers set the 3D position and two the 2D one; any other length goes to
                // ReadVec2, which refuses it.
                if (it.value().is_array() && it.value().size() == 3)
                    rt->SetAnchoredPosition3D(ReadVec3(it.value(), ctx));
                else
                    rt->SetAnchoredPosition(ReadVec2(it.value(), ctx));
            } else
                ctx.Fail("unknown key");
        }
    }
    // Comes after "rect", so a top-level "pos" overrides one given inside "rect". Here three
    // numbers are required even for a RectTransform.
    if (node.contains("pos")) {
        FieldScope s(ctx, "pos");
        if (auto* rt = dynamic_cast<RectTransform*>(&t))
            rt->SetAnchoredPosition3D(ReadVec3(node["pos"], ctx));
        else
            t.SetLocalPosition(ReadVec3(node["pos"], ctx));
    }
    if (node.contains("rot")) {
        FieldScope s(ctx, "rot");
        Quaternion q;
        FieldIO<Quaternion>::Load(q, node["rot"], ctx);
        t.SetLocalRotation(q);
    }
    if (node.contains("scale")) {
        FieldScope s(ctx, "scale");
        t.SetLocalScale(ReadVec3(node["scale"], ctx));
    }
}

// Builds one node and, by recursion, its children in list order, and returns the object for the
// node. The parent is attached before the keys are applied, so position, rotation and scale are
// set on an object already in its place in the tree.
GameObject* ContentLoader::BuildNode(const nlohmann::json& node, Transform* parent, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail("expected an object node");
    DepthScope depth(ctx);
    if (node.contains("template")) return BuildTemplateNode(node, parent, ctx);
    static const char* const known[] = {"name", "active", "tag",  "layer",      "pos",
                                        "rot",  "scale",  "rect", "components", "children"};
    CheckKeys(node, known, ctx, "an object");
    // Not tested for null, because Instantiate and BuildScene have already returned if there is no
    // engine.
    Engine* e = Engine::Current();
    // Children of a rect parent become rects without asking, so a "rect" key on the top node is
    // enough for the plain nodes below it.
    const bool rect = node.contains("rect") || IsRect(parent);
    // The name is checked with the other common keys below.
    const auto name = node.find("name");
    const bool hasName = name != node.end() && name->is_string();
    std::unique_ptr<GameObject> owned(new GameObject(hasName ? name->get<std::string>() : "GameObject", rect));
    GameObject* go = owned.get();
    e->Adopt(std::move(owned));
    // Recorded as soon as the engine owns the object and before the next step that can fail, so
    // that a later fault removes it too.
    if (gBuilt) gBuilt->emplace_back(go);
    go->activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy();
    if (parent) go->transform().SetParent(parent, false);
    ApplyCommon(*go, node, ctx);
    // Opened after ApplyCommon, so faults in components and children are placed under the object's
    // final name.
    FieldScope named(ctx, go->name());
    if (node.contains("components")) {
        const auto& comps = node["components"];
        if (!comps.is_array()) ctx.Fail("\"components\" must be a list");
        for (const auto& c : comps)
            LoadComponent(*go, c, ctx);
    }
    if (node.contains("children")) {
        const auto& kids = node["children"];
        if (!kids.is_array()) ctx.Fail("\"children\" must be a list");
        for (const auto& k : kids)
            BuildNode(k, &go->transform(), ctx);
    }
    return go;
}

// The template gets its own context, so its faults name its own file and its references are
// resolved before the including tree adds anything to it.
GameObject* ContentLoader::BuildTree(const Prefab& prefab, Transform* parent) {
    LoadContext ctx(prefab.file);
    return Guarded(ctx, [&] {
        TemplateScope scope(prefab);
        GameObject* root = BuildNode(prefab.doc, parent, ctx);
        // ResolveRefs needs the root to look paths up in, so it is handed over first.
        ctx.SetTemplateRoot(root);
        ctx.ResolveRefs();
        return root;
    });
}

GameObject* ContentLoader::BuildTemplateNode(const nlohmann::json& node, Transform* parent, LoadContext& ctx) {
    // There is no "components" here: an instance can change components of the template through
    // "set" but cannot add new ones.
    static const char* const known[] = {"template", "name",  "active", "tag", "layer",   "pos",
                                        "rot",      "scale", "rect",   "set", "children"};
    CheckKeys(node, known, ctx, "a template instance");
    if (!node["template"].is_string()) ctx.Fail("\"template\" must be a path");
    const std::string path = node["template"].get<std::string>();
    // Held until the end of the call, because gTemplates keeps only a bare pointer to the prefab
    // while BuildTree runs.
    auto prefab = Resources::Load<Prefab>(path);
    {
        FieldScope s(ctx, "template");
        if (!prefab) ctx.Fail("no template \"" + path + "\"");
        // Must come before BuildTree, which puts this template on the list; checked afterwards,
        // each template would find itself.
        RefuseCycle(*prefab, ctx);
    }
    // The template is complete before the instance touches it. The common keys, "set" and extra
    // children are then laid on top, and references in those parts are deferred in the outer
    // context, to be resolved with the including tree.
    GameObject* root = BuildTree(*prefab, parent);
    ApplyCommon(*root, node, ctx);
    FieldScope named(ctx, root->name());
    if (node.contains("set")) {
        const auto& set = node["set"];
        if (!set.is_object()) ctx.Fail("\"set\" must be an object");
        for (auto it = set.begin(); it != set.end(); ++it) {
            FieldScope s(ctx, it.key());
            // "Type" on the root, or "child/path:Type" on a child.
            std::string key = it.key();
            GameObject* target = root;
            // Splits at the last colon, so the path may contain colons itself: "Arm/Hand:Light"
            // gives the path "Arm/Hand" and the type "Light", while plain "Light" stays on the
            // root.
            const size_t colon = key.rfind(':');
            if (colon != std::string::npos) {
                Transform* t = root->transform().Find(key.substr(0, colon));
                if (!t) ctx.Fail("no child \"" + key.substr(0, colon) + "\"");
                target = &t->gameObject();
                key = key.substr(colon + 1);
            }
            Component* c = target->GetComponent(key);
            if (!c) ctx.Fail("no component \"" + key + "\" to set");
            // The component already exists, so an override needs no "type"; false makes such a key
            // count as an ordinary field name.
            LoadFields(c, c->type(), it.value(), ctx, false);
        }
    }
    if (node.contains("children")) {
        const auto& kids = node["children"];
        if (!kids.is_array()) ctx.Fail("\"children\" must be a list");
        for (const auto& k : kids)
            BuildNode(k, &root->transform(), ctx);
    }
    return root;
}

// The parent comes first, so that the change of parent cannot disturb a position or rotation
// already set. A null pos or rot leaves that part as the tree was built, and without pos the
// parent is attached with the same false argument that BuildNode uses.
void ContentLoader::Place(GameObject& root, const Vector3* pos, const Quaternion* rot, Transform* parent) {
    if (parent) root.transform().SetParent(parent, pos != nullptr);
    if (pos) root.transform().SetPosition(*pos);
    if (rot) root.transform().SetRotation(*rot);
}

GameObject* ContentLoader::Instantiate(const Prefab& prefab, const Vector3* pos, const Quaternion* rot,
                                       Transform* parent) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    GameObject* root = nullptr;
    BuildGuard guard;
    try {
        // Built without a parent and attached by Place after success, so a failed build never
        // touches the caller's tree. It also means the parent has no say in whether the root gets
        // a RectTransform.
        root = BuildTree(prefab, nullptr);
    } catch (const ContentError& err) {
        Log::Error("Instantiate \"", prefab.path, "\": ", err.what());
        guard.DiscardAll();
        return nullptr;
    }
    guard.Release();
    // Name and place are settled before GoLive, so the callbacks it runs see the final state.
    root->SetName(root->name() + kCloneSuffix);
    Place(*root, pos, rot, parent);
    e->GoLive(*root);
    return root;
}

// Works in two passes. copyTree makes the objects and components and records each original with
// its copy; CopyFields then fills the components. In a single pass, a reference to an object
// further on in the tree would find no copy yet and would keep pointing at the original.
GameObject* ContentLoader::Clone(const GameObject& original, const Vector3* pos, const Quaternion* rot,
                                 Transform* parent) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    CopyContext ctx;
    struct Pair {
        const Component* src;
        Component* dst;
    };
    std::vector<Pair> pairs;
    // First the objects and their components, so references can be remapped into the copy.
    std::function<GameObject*(const GameObject&, Transform*)> copyTree = [&](const GameObject& src, Transform* under) {
        const auto* srcRect = dynamic_cast<const RectTransform*>(&src.transform());
        std::unique_ptr<GameObject> owned(new GameObject(src.name(), srcRect != nullptr));
        GameObject* go = owned.get();
        e->Adopt(std::move(owned));
        go->SetTag(src.tag());
        go->SetLayer(src.layer());
        go->activeSelf_ = src.activeSelf();
        // Depends on the copy's own flag and on the parent copy. The root has no parent yet, so
        // inactive parents of the original do not count here.
        go->activeInHierarchy_ = go->activeSelf_ && (!under || under->gameObject().activeInHierarchy());
        if (under) go->transform().SetParent(under, false);
        Transform& t = go->transform();
        // The copy was created as a rect exactly when the source is one, so srcRect is not null in
        // this branch.
        if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
            rt->SetAnchorMin(srcRect->anchorMin());
            rt->SetAnchorMax(srcRect->anchorMax());
            rt->SetPivot(srcRect->pivot());
            rt->SetSizeDelta(srcRect->sizeDelta());
            rt->SetAnchoredPosition3D(srcRect->anchoredPosition3D());
        } else {
            t.SetLocalPosition(src.transform().localPosition());
        }
        t.SetLocalRotation(src.transform().localRotation());
        t.SetLocalScale(src.transform().localScale());
        ctx.Map(&src, go);
        // The transform is mapped as well, since a field may refer to a transform instead of its
        // object.
        ctx.Map(&src.transform(), &t);
        // Starts at 1 because the transform was made together with the object and has been copied
        // above.
        for (size_t i = 1; i < src.components().size(); ++i) {
            const Component* c = src.components()[i].get();
            // A type without create is left out of the copy. It is not mapped either, so
            // references to it still point at the original component.
            if (!c->type().create) {
                Log::Error("Instantiate: component ", c->type().name, " of ", src.name(), " cannot be copied");
                continue;
            }
            Component* copy = go->AddComponent(c->type());
            if (auto* b = dynamic_cast<const Behaviour*>(c)) static_cast<Behaviour*>(copy)->enabled_ = b->enabled();
            ctx.Map(c, copy);
            pairs.push_back({c, copy});
        }
        for (Transform* child : src.transform().children())
            copyTree(child->gameObject(), &t);
        return go;
    };
    // The copies start out not alive; their callbacks wait for GoLive.
    GameObject* root = copyTree(original, nullptr);
    for (auto& p : pairs)
        p.src->type().CopyFields(p.src, p.dst, ctx);
    root->SetName(original.name() + kCloneSuffix);
    Place(*root, pos, rot, parent);
    e->GoLive(*root);
    return root;
}

bool ContentLoader::LoadScene(const nlohmann::json& doc, const std::string& file) {
    Engine* e = Engine::Current();
    if (!e) return false;
    std::vector<Ref<GameObject>> roots;
    if (!BuildScene(doc, file, roots)) return false;
    // Callbacks of one root may destroy another, so each reference is checked just before its root
    // wakes.
    for (auto& r : roots)
        if (GameObject* g = r.get()) e->GoLive(*g);
    return true;
}

// Root objects are appended to roots in list order. A content fault empties the whole list, so
// pass one that holds nothing else.
bool ContentLoader::BuildScene(const nlohmann::json& doc, const std::string& file,
                               std::vector<Ref<GameObject>>& roots) {
    Engine* e = Engine::Current();
    if (!e) return false;
    LoadContext ctx(file);
    BuildGuard guard;
    try {
        Guarded(ctx, [&] {
            // All keys are checked before anything is built, so an unknown section fails without
            // creating objects or applying settings.
            for (auto it = doc.begin(); it != doc.end(); ++it)
                if (it.key() != "objects" && !Sections().contains(it.key())) {
                    FieldScope scope(ctx, it.key());
                    ctx.Fail("unknown section of a scene");
                }
            if (doc.contains("objects")) {
                const auto& objs = doc["objects"];
                if (!objs.is_array()) ctx.Fail("\"objects\" must be a list");
                for (const auto& node : objs) {
                    GameObject* go = BuildNode(node, nullptr, ctx);
                    roots.emplace_back(go);
                    ctx.AddSceneRoot(go);
                }
            }
            // Done once all roots are built and added, so a reference may name an object further
            // down the list.
            ctx.ResolveRefs();
            // The sections apply their settings as they read them, so they come once the objects are sound.
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                if (it.key() == "objects") continue;
                FieldScope scope(ctx, it.key());
                // The lookup cannot miss, because the first loop has refused keys without a
                // handler.
                Sections().find(it.key())->second(it.value(), ctx);
            }
        });
    } catch (const ContentError& err) {
        Log::Error("Scene load: ", err.what());
        guard.DiscardAll();
        roots.clear();
        return false;
    }
    guard.Release();
    return true;
}

} // namespace eng
