/*
 * Simulates a log API that builds one record at a time: initLogT opens it, the setters append to
 * it through Set, and Send checks the type and moves it to the kept list. The open record, its
 * flag and the list share one mutex, so each step is complete before another thread's begins.
 */
#include "engine/device/peers/LogApiPeer.h"

#include "engine/core/Log.h"

namespace eng {

namespace {
// The table a name stands in decides the argument type its handler takes, so a new setter needs
// just an entry in the right one.
const char* const kIntSetters[] = {
    "setDeathScore",      "setDeathDistance",  "setDeathRoadName",     "setDeathRevieveCount",
    "setDeathDiamondNum", "setDeathResult",    "setDeathGameStar",     "setDeathCoinCollection",
    "setDeathGameTime",   "setDeathPath",      "setConsumeItemId",     "setConsumeDistance",
    "setConsumeMaxLevel", "setConsumeCardNum", "setConsumeDiamondNum", "setConsumePath",
    "setChargeMaxLevel",  "setChargeId",       "setChargeLevel",       "setChargePath",
    "setPageType",
};
const char* const kTextSetters[] = {
    "setDeathItemCosts", "setDeathItems", "setDeathHeroId", "setConsumeHeroId",
    "setChargeHeroId",   "setPageFrom",   "setPageTo",      "setPageRemark",
};
const char* const kFloatSetters[] = {"setChargeMoney"};
} // namespace

JavaValue LogApiPeer::Record::Field(const std::string& setter) const {
    // Searches from the back because repeated setters are all kept: after setDeathScore with 10
    // and then 20, this gives 20.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->first == setter) return it->second;
    return {};
}

std::shared_ptr<LogApiPeer> LogApiPeer::Register() {
    auto peer = std::make_shared<LogApiPeer>();
    auto c = peer->DefineClass(kClassName);
    c->StaticMethod("initLogT", [peer](int type) {
        std::lock_guard lock(peer->mutex_);
        // The unsent record is dropped after this warning, and the new one starts without its
        // fields.
        if (peer->open_) Log::Warning("LogAPI.initLogT(", type, "): record ", peer->current_.type, " was never sent");
        peer->current_ = Record{};
        peer->current_.type = type;
        peer->open_ = true;
    });
    c->StaticMethod("sendLog", [peer](int type) { peer->Send("sendLog", type, {}); });
    c->StaticMethod("sendLogT",
                    [peer](int type, std::string text) { peer->Send("sendLogT", type, {std::move(text)}); });
    c->StaticMethod("sendPageLogT", [peer](int type, std::string json, std::string text) {
        // Builds its own record, so one opened by initLogT stays open and keeps its fields.
        std::lock_guard lock(peer->mutex_);
        Record r;
        r.type = type;
        r.sentBy = "sendPageLogT";
        r.texts = {std::move(json), std::move(text)};
        peer->records_.push_back(std::move(r));
    });
    for (const char* name : kIntSetters)
        c->StaticMethod(name, [peer, setter = std::string(name)](int v) { peer->Set(setter, v); });
    for (const char* name : kTextSetters)
        c->StaticMethod(name, [peer, setter = std::string(name)](std::string v) { peer->Set(setter, std::move(v)); });
    for (const char* name : kFloatSetters)
        c->StaticMethod(name, [peer, setter = std::string(name)](float v) { peer->Set(setter, v); });
    MakeCurrent(peer);
    return peer;
}

void LogApiPeer::Send(const char* method, int type, std::vector<std::string> texts) {
    std::lock_guard lock(mutex_);
    // A mismatch leaves the record open: after initLogT(2), sendLog(3) is ignored and sendLog(2)
    // still sends it.
    if (!open_ || current_.type != type) {
        Log::Warning("LogAPI.", method, "(", type, "): no record of that type is open");
        return;
    }
    current_.sentBy = method;
    current_.texts = std::move(texts);
    records_.push_back(std::move(current_));
    current_ = {};
    open_ = false;
}

void LogApiPeer::Set(const std::string& setter, JavaValue value) {
    std::lock_guard lock(mutex_);
    if (!open_) {
        Log::Warning("LogAPI.", setter, ": no record is open");
        return;
    }
    current_.fields.emplace_back(setter, std::move(value));
}

std::vector<LogApiPeer::Record> LogApiPeer::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void LogApiPeer::ClearRecords() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

} // namespace eng
