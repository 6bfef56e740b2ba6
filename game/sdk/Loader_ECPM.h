#pragma once
#include "game/sdk/ILoader.h"

namespace LAdModule {

// Chooses units by price: each batch takes the loadable units in falling ECPM order.
class Loader_ECPM : public ILoader {
public:
    std::vector<AdDetailPtr> getNextLoadItems(AdType pool) override;
    AdDetailPtr getNextReadyAd(AdType pool) override;
    bool NeedCacheNext(AdType pool) override;
    bool CheckCanLoadAd(AdType pool) override;
    void printStatus(AdType pool) override;

    bool checkCanLoad(AdType pool, const AdDetailPtr& detail);
    bool checkIsFailTimeLimit(AdType pool, const AdDetailPtr& detail);
    int getBatchSize(AdType pool);
    int getReadyCacheSize(AdType pool);
    int getRetryTimes(AdType pool);
};

} // namespace LAdModule
