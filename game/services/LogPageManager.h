#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Counts how often each page is shown, knows the page on top (and tells the payment Java class), and sends
// the counts as one JSON log (type 10) when the application is paused or on Flush. Kept across scene loads.
class LogPageManager : public eng::Behaviour {
public:
    static constexpr const char* kLogClass = "com.tarvic.gamecenter.sdk.offline.api.LogAPI";
    static constexpr const char* kPayClass = "com.tarvic.PaymentSdkV2.PaymentTarvic";
    static constexpr int kPageShownLogId = 10;

    // The live manager; else the first one in the scene; else a new object "LogPageManager".
    static LogPageManager* Instance();
    // The live manager, never made here (for callers that run while objects are torn down).
    static LogPageManager* Current();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Add(int pageId);
    void Remove(int pageId);
    // The top page id: -1 before any page was shown, 0 once the last one was removed.
    int curTopPage() const;
    int TopPageId() const { return curTopPage(); }
    void Flush() { SendPageShownLog(); }

    // Sends the counts when the network is reachable and forgets them (also when there is no log class).
    void SendPageShownLog();

    // The page ids shown now, in the order they were shown.
    std::vector<int> Pages() const;
    // The counts since the last send, in order of first count.
    std::vector<std::pair<int, int>> Counts() const;
    // The "data" text of the counts: id + "_" + count, joined by ",".
    static std::string DataText(const std::vector<std::pair<int, int>>& counts);

private:
    void SetTopPage(int pageId);

    static eng::Ref<LogPageManager>& Slot();

    eng::JavaClass mPayCls;
    eng::JavaClass mLogCls;
    bool payClassTried_ = false;
    int _curTopPage = -1;
    std::vector<int> pages;
    std::vector<std::pair<int, int>> caching;
    mutable std::recursive_mutex lock_;
};
