/*
 * Holds the ad configuration in three static maps: placement rules by position, and ad units and a
 * placement filter by pool. Loading code adds rules and pools, then calls sort so that searches
 * meet the highest price first. The lookups only read the maps, and Reset empties all three. No
 * lock guards them, so callers must keep changes and reads from overlapping.
 */
#include "game/sdk/PushDataManager.h"

#include "game/sdk/AdHelper.h"
#include "game/sdk/LAdModuleJsonExtension.h"
#include "game/sdk/LogHelper.h"

#include <algorithm>

namespace LAdModule {

std::map<int, AdCoverParam> PushDataManager::mConvertParams;
PushDataManager::Pools PushDataManager::mAdMap;
std::map<AdType, std::string> PushDataManager::mPosControl;

void PushDataManager::addConvertItem(const std::optional<AdCoverParam>& param) {
    // A later rule for the same position replaces the earlier one; an empty optional is ignored.
    if (param) mConvertParams[param->position] = *param;
}

void PushDataManager::addAdPoolDatas(AdType pool, std::vector<AdDetailPtr> list, const std::string& pos) {
    auto& target = mAdMap[pool];
    // Units accumulate over calls while the filter is overwritten: adding two units with \"1\" and
    // then three with \"2\" leaves five units and the filter \"2\".
    target.insert(target.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    mPosControl[pool] = pos;
}

void PushDataManager::sort() {
    // Entries must not be null, since the comparison dereferences them. Prices 5, 9, 5 become 9,
    // 5, 5, with the two fives in their old order.
    for (auto& [pool, list] : mAdMap) {
        // Equal prices keep their configured order.
        std::stable_sort(list.begin(), list.end(),
                         [](const AdDetailPtr& a, const AdDetailPtr& b) { return a->mAdUnitECPM > b->mAdUnitECPM; });
        std::string text = "广告池[" + AdTypeName(pool) + "]的排序为： ";
        for (auto& d : list)
            text += "\n\t" + d->ToString();
        LogHelper::logI(text);
    }
}

// The pointer refers into the map and is valid until Reset; null means that the position has no
// rule.
const AdCoverParam* PushDataManager::findConvertParam(int position) {
    auto it = mConvertParams.find(position);
    return it != mConvertParams.end() ? &it->second : nullptr;
}

std::string PushDataManager::getPosStr(AdType type) {
    auto it = mPosControl.find(type);
    return it != mPosControl.end() ? JsonExtension::Trim(it->second) : std::string();
}

AdDetailPtr PushDataManager::findAdDetail(AdType pool, const std::string& plat, const std::string& unit) {
    auto it = mAdMap.find(pool);
    if (it == mAdMap.end()) return nullptr;
    for (auto& d : it->second)
        if (d->mAdPlat == plat && d->mAdUnitID == unit) return d;
    return nullptr;
}

// Compares addresses, not contents, so an equal copy of a unit gives -1. The index changes when
// sort reorders the pool.
int PushDataManager::findAdDetailIndex(AdType pool, const AdDetail* detail) {
    auto it = mAdMap.find(pool);
    if (it == mAdMap.end()) return -1;
    for (size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i].get() == detail) return static_cast<int>(i);
    return -1;
}

bool PushDataManager::checkCanPlayToday(int pos, AdType pool) {
    auto it = mAdMap.find(pool);
    if (it == mAdMap.end() || it->second.empty()) return false;
    // Only the AD pool needs a placement rule. With maxPlayTimeOneDay at 3, two plays today pass
    // on to the unit check and a third play closes the position.
    if (pool == AdType::AD) {
        const AdCoverParam* rule = findConvertParam(pos);
        if (!rule || AdHelper::GetAdPlayedTimesToDayAtPosition(pos) >= rule->maxPlayTimeOneDay) return false;
    }
    // One unit with plays left today is enough.
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const AdDetailPtr& d) { return AdHelper::isPushItemHasPlayTimeToday(*d); });
}

bool PushDataManager::HasData() {
    // Counts pools, not units: a pool added with an empty list already makes this true.
    return !mAdMap.empty();
}

PushDataManager::Pools PushDataManager::copyAds() {
    return mAdMap;
}

const std::vector<AdDetailPtr>* PushDataManager::pool(AdType type) {
    auto it = mAdMap.find(type);
    return it != mAdMap.end() ? &it->second : nullptr;
}

void PushDataManager::Reset() {
    mConvertParams.clear();
    mAdMap.clear();
    mPosControl.clear();
}

} // namespace LAdModule
