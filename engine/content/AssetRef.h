/*
 * Holds a path, a loaded asset or both: get() fetches the asset through Resources when it is first
 * needed and keeps the shared pointer, and the other accessors that need the asset go through
 * get().
 */
#pragma once
#include "engine/content/Resources.h"

#include <memory>
#include <string>

namespace eng {

struct Prefab;
struct TextAsset;

// A reference to an asset by its resource path, loaded on first use.
template <class T> class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string path) : path_(std::move(path)) {}
    AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

    const std::string& path() const { return path_; }
    void SetPath(std::string path) {
        path_ = std::move(path);
        asset_.reset();
    }
    T* get() const {
        // While Load yields null, each later call tries again.
        if (!asset_ && !path_.empty()) asset_ = Resources::Load<T>(path_);
        return asset_.get();
    }
    std::shared_ptr<T> shared() const {
        get();
        return asset_;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Loads nothing, unlike the bool test.
    bool empty() const { return path_.empty() && !asset_; }

private:
    std::string path_;
    mutable std::shared_ptr<T> asset_;
};

using PrefabRef = AssetRef<Prefab>;
using TextRef = AssetRef<TextAsset>;

} // namespace eng
