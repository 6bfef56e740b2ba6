/*
 * Compares the active copies of one template between looks. The constructor takes the first
 * snapshot, so copies already shown do not count as new; Look replaces the snapshot, while Shown
 * leaves it alone.
 */
#include "tests/support/PoolWatch.h"

#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"

#include <algorithm>

using namespace eng;

namespace {

std::vector<Ref<GameObject>> ShownCopies(const Pool& pool, const std::string& key) {
    std::vector<Ref<GameObject>> out;
    auto it = pool.targetDic.find(key);
    // A key the pool does not know yet gives an empty list, so watching may begin before the first
    // spawn.
    if (it == pool.targetDic.end()) return out;
    for (const Ref<GameObject>& o : pool.targets[static_cast<size_t>(it->second)].spawnObjs)
        if (o && o->activeSelf()) out.push_back(o);
    return out;
}

} // namespace

PoolWatch::PoolWatch(const Pool& pool, const std::string& templatePath)
    : pool_(pool), key_(Pool::TemplateKey(PrefabRef(templatePath))), shown_(ShownCopies(pool_, key_)) {}

int PoolWatch::Look() {
    std::vector<Ref<GameObject>> now = ShownCopies(pool_, key_);
    int fresh = 0;
    for (const Ref<GameObject>& o : now)
        if (std::none_of(shown_.begin(), shown_.end(), [&](const Ref<GameObject>& s) { return s.get() == o.get(); }))
            ++fresh;
    shown_ = std::move(now);
    return fresh;
}

int PoolWatch::Shown() const {
    return static_cast<int>(ShownCopies(pool_, key_).size());
}
