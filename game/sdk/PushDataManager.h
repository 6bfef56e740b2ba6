#pragma once
#include "game/sdk/AdCoverParam.h"
#include "game/sdk/AdDetail.h"
#include "game/sdk/AdType.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace LAdModule {

// The configured pools and placement rules, filled from each accepted configuration; the loaders
// and the show decision read them.
class PushDataManager {
public:
    using Pools = std::map<AdType, std::vector<AdDetailPtr>>;

    static void addConvertItem(const std::optional<AdCoverParam>& param);
    // Appends to the pool (made when new); the pool's placement filter becomes `pos`.
    static void addAdPoolDatas(AdType pool, std::vector<AdDetailPtr> list, const std::string& pos);
    // Every pool by ECPM, highest first.
    static void sort();
    static const AdCoverParam* findConvertParam(int position);
    static std::string getPosStr(AdType type);
    static AdDetailPtr findAdDetail(AdType pool, const std::string& plat, const std::string& unit);
    static int findAdDetailIndex(AdType pool, const AdDetail* detail);
    static bool checkCanPlayToday(int pos, AdType pool);
    static bool HasData();
    // A new map with a new list per pool holding the same units.
    static Pools copyAds();
    static const std::vector<AdDetailPtr>* pool(AdType type);

    static void Reset();

private:
    static std::map<int, AdCoverParam> mConvertParams;
    static Pools mAdMap;
    static std::map<AdType, std::string> mPosControl;
};

} // namespace LAdModule
