#pragma once
#include "engine/content/ContentError.h"

#include <exception>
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
    // Where the exception in flight left the load: the innermost field it unwound, else Where().
    // Lets a fault thrown from outside the loader (the JSON library's) still name its field.
    std::string FaultWhere() const { return faultWhere_.empty() ? Where() : faultWhere_; }
    void NoteUnwinding() {
        if (faultWhere_.empty()) faultWhere_ = Where();
    }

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
    std::string faultWhere_;
    GameObject* templateRoot_ = nullptr;
    std::vector<GameObject*> sceneRoots_;
    std::vector<Pending> pending_;
};

// Scoped field name for error messages.
class FieldScope {
public:
    FieldScope(LoadContext& ctx, std::string name) : ctx_(ctx), uncaught_(std::uncaught_exceptions()) {
        ctx_.PushField(std::move(name));
    }
    ~FieldScope() {
        if (std::uncaught_exceptions() > uncaught_) ctx_.NoteUnwinding();
        ctx_.PopField();
    }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& ctx_;
    int uncaught_;
};

} // namespace eng
