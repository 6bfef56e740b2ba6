#pragma once
#include "engine/content/LoadContext.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;
struct Prefab;
struct Vector3;
struct Quaternion;

// Builds object trees from content (scenes and templates) and copies live trees. A tree is
// built without callbacks, its references are resolved, and then it wakes.
class ContentLoader {
public:
    // A copy of the template; null (with a logged error naming the file and field) on a fault.
    static GameObject* Instantiate(const Prefab& prefab, const Vector3* pos, const Quaternion* rot, Transform* parent);
    static GameObject* Clone(const GameObject& original, const Vector3* pos, const Quaternion* rot, Transform* parent);
    // Builds a scene's objects into the active scene and wakes them; false (logged) on a fault, leaving nothing.
    static bool LoadScene(const nlohmann::json& doc, const std::string& file);
    // Builds them without waking: `roots` are the scene's roots, for the caller to wake.
    static bool BuildScene(const nlohmann::json& doc, const std::string& file, std::vector<Ref<GameObject>>& roots);

    // Scene files may carry extra top-level sections (render settings, ...) read by modules.
    using Section = std::function<void(const nlohmann::json& value, LoadContext& ctx)>;
    static void RegisterSceneSection(const std::string& key, Section handler);

    static constexpr const char* kCloneSuffix = "(Clone)";

private:
    static GameObject* BuildNode(const nlohmann::json& node, Transform* parent, LoadContext& ctx);
    static GameObject* BuildTemplateNode(const nlohmann::json& node, Transform* parent, LoadContext& ctx);
    static GameObject* BuildTree(const Prefab& prefab, Transform* parent);
    static void ApplyCommon(GameObject& go, const nlohmann::json& node, LoadContext& ctx);
    static void LoadComponent(GameObject& go, const nlohmann::json& entry, LoadContext& ctx);
    static void LoadFields(void* target, const struct TypeInfo& type, const nlohmann::json& fields, LoadContext& ctx,
                           bool skipType);
    static void Place(GameObject& root, const Vector3* pos, const Quaternion* rot, Transform* parent);
};

} // namespace eng
