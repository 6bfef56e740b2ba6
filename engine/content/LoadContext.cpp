/*
 * Names the place of a content fault and resolves object references by path. DeferRef stores the
 * text of Where() along with each reference, because the field stack has moved on by the time
 * ResolveRefs runs. ResolveRefs then passes each path to FindPath and the object found to the
 * stored callback, and the first failure throws, so the roots must be set beforehand.
 */
#include "engine/content/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

std::string LoadContext::Where() const {
    std::string s = file_;
    if (!path_.empty()) {
        s += ": field ";
        for (size_t i = 0; i < path_.size(); ++i) {
            if (i) s += '.';
            s += path_[i];
        }
    }
    return s;
}

void LoadContext::Fail(const std::string& message) const {
    throw ContentError(Where() + ": " + message);
}

GameObject* LoadContext::FindPath(const std::string& path) const {
    if (templateRoot_) {
        if (path.empty() || path == ".") return templateRoot_;
        Transform* t = templateRoot_->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // For "Ship/Gun/Tip" the root name is "Ship" and Find gets "Gun/Tip". A matching root that
    // lacks the rest does not end the search, so a later root of the same name can still match.
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : sceneRoots_) {
        if (root->name() != first) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void LoadContext::DeferRef(std::string path, std::function<bool(GameObject*)> apply) {
    pending_.push_back({std::move(path), Where(), std::move(apply)});
}

void LoadContext::ResolveRefs() {
    // Moved out first, so a reference queued by a callback lands in a fresh list and not in the
    // one being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        GameObject* target = FindPath(p.path);
        if (!target) throw ContentError(p.where + ": no object at path \"" + p.path + "\"");
        if (!p.apply(target))
            throw ContentError(p.where + ": the object at \"" + p.path + "\" has no component of the field's type");
    }
}

} // namespace eng
