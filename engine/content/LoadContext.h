#pragma once
#include "engine/content/ContentError.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// State of one content load: the file, the field being read (for error messages) and the
// references waiting for the whole tree to exist.
class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void PushField(std::string name) { path_.push_back(std::move(name)); }
    void PopField() { path_.pop_back(); }
    // "file: field a.b.c"
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& message) const;

    // Roots that reference paths start from: the template root, or the scene's root objects.
    void SetTemplateRoot(GameObject* root) { templateRoot_ = root; }
    void AddSceneRoot(GameObject* root) { sceneRoots_.push_back(root); }
    GameObject* FindPath(const std::string& path) const;

    // Queues a reference to resolve once the tree is complete.
    void DeferRef(std::string path, std::function<bool(GameObject*)> apply);
    // Resolves every queued reference; throws for a path that names nothing.
    void ResolveRefs();

private:
    struct Pending {
        std::string path;
        std::string where;
        std::function<bool(GameObject*)> apply;
    };
    std::string file_;
    std::vector<std::string> path_;
    GameObject* templateRoot_ = nullptr;
    std::vector<GameObject*> sceneRoots_;
    std::vector<Pending> pending_;
};

// Scoped field name for error messages.
class FieldScope {
public:
    FieldScope(LoadContext& ctx, std::string name) : ctx_(ctx) { ctx_.PushField(std::move(name)); }
    ~FieldScope() { ctx_.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& ctx_;
};

} // namespace eng
