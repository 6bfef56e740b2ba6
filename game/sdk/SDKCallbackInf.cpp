/*
 * Receives text messages on methods registered by name, checks them and passes the results to the
 * game's callback. Grants, gift codes and item reductions all end in OnGotServerData, while pack
 * list data goes into VelkorSDK's static fields and then to its listeners. A malformed message is
 * mostly logged and dropped whole, and without a callback a valid one has no effect on the game.
 * The object survives scene loads, so messages can still reach it after a scene change.
 */
#include "game/sdk/SDKCallbackInf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/sdk/GRewardItem.h"
#include "game/sdk/SDKCallback.h"
#include "game/sdk/SdkText.h"
#include "game/sdk/VelkorSDK.h"

#include <nlohmann/json.hpp>

using eng::Log;
using Json = nlohmann::ordered_json;

namespace {

// Returns void so that a handler can log and leave in one statement, `return Dropped(...)`.
void Dropped(const char* message, const std::string& why) {
    Log::Error("SDKCallbackInf ", message, ": ", why, "; message dropped");
}

} // namespace

void SDKCallbackInf::Awake() {
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void SDKCallbackInf::onMailCountChanged(std::string data) {
    Log::Error("SDKCallbackInf onMailCountChanged:", data);
    const std::optional<int> n = SdkText::Int(data);
    if (!n) return Dropped("onMailCountChanged", "'" + data + "' is not a whole number");
    if (callback) callback->OnMailCountChanged(*n);
}

void SDKCallbackInf::giveUserReward(std::string data) {
    Log::Error("SDKCallbackInf giveUserReward:", data);
    Reward(data);
}

void SDKCallbackInf::Reward(const std::string& data) {
    if (data.empty()) return;
    // With exceptions turned off, broken JSON gives a discarded value, which the next check
    // catches.
    const Json json = Json::parse(data, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("解析出来的数据 = ");
        return;
    }
    auto status = json.find("status");
    if (status == json.end()) return Dropped("giveUserReward", "no status");
    // Status 0 means that there is nothing to grant, so it ends quietly and is not logged as a
    // dropped message.
    if (SdkText::Of(*status) == "0") return;
    auto entries = json.find("data");
    if (entries == json.end() || !entries->is_array()) return Dropped("giveUserReward", "no data array");
    std::vector<GRewardItem> items;
    // All or nothing: when the entries cannot be read, none of the items is granted.
    if (!GRewardItem::FromEntries(*entries, items))
        return Dropped("giveUserReward", "an entry is short or none is a text");
    if (callback) callback->OnGotServerData(data, items);
}

void SDKCallbackInf::reduceUserItems(std::string items) {
    Log::Error("SDKCallbackInf reduceUserItems:", items);
    if (items.empty()) return;
    // \"12_3\" takes 3 of item 12. Parts after the second are ignored, so \"12_3_9\" does the
    // same.
    const std::vector<std::string> parts = SdkText::Split(items, '_');
    if (parts.size() < 2) return Dropped("reduceUserItems", "fewer than 2 parts");
    const std::optional<int> itemId = SdkText::Int(parts[0]);
    const std::optional<int> count = SdkText::Int(parts[1]);
    if (!itemId || !count) return Dropped("reduceUserItems", "a part is not a whole number");
    GRewardItem item;
    item.itemId = *itemId;
    item.count = *count;
    item.typeId = 0;
    // A reduction reaches the game by the same call as a grant, with the count as it was sent, so
    // the receiver must look at this type to tell them apart.
    item.type = GRewardType::消耗物品;
    if (callback) callback->OnGotServerData(items, {item});
}

void SDKCallbackInf::commonMethod(std::string data) {
    const Json json = Json::parse(data, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("method") || !json.contains("param"))
        return Dropped("commonMethod", "'" + data + "' is not an object with method and param");
    Log::Error("SDKCallbackInf commonMethod:", SdkText::Of(json["method"]), ",", SdkText::Of(json["param"]));
}

void SDKCallbackInf::onGotPackListData(std::string data) {
    Log::Error("SDKCallbackInf onGotPackListData:", data);
    if (!data.empty()) {
        // The raw text is kept before parsing, so it is stored even when it is not valid JSON.
        VelkorSDK::serverControlData = data;
        const Json json = Json::parse(data, nullptr, false);
        // Also false for a discarded value, so broken JSON skips the parameters but still reaches
        // the listeners below.
        if (json.is_object()) {
            if (auto param = json.find("param"); param != json.end()) {
                if (!param->is_object()) return Dropped("onGotPackListData", "param is not an object");
                for (const auto& [key, value] : param->items()) {
                    if (key.empty()) continue;
                    // Leaves in the middle of the loop: the parameters before this one stay
                    // stored, and the listeners are not called.
                    if (value.is_null()) return Dropped("onGotPackListData", "param " + key + " has no value");
                    const std::string text = SdkText::Of(value);
                    // Values are merged by key: a repeated key is overwritten, and keys missing
                    // from this message keep their earlier values.
                    VelkorSDK::serverDynamicData[key] = text;
                    Log::Error(key, "=> ", text);
                }
            }
        }
    }
    // Runs for empty data too, and after the fields are filled, so listeners can already read the
    // new values.
    if (VelkorSDK::HasOnGotPackageListDataListeners()) {
        Log::Error("call event");
        VelkorSDK::RaiseOnGotPackageListDataEvent(data);
    }
}

void SDKCallbackInf::onGotCDKey(std::string data) {
    Log::Error("SDKCallbackInf onGotCDKey:", data);
    // Empty text becomes a JSON null, which is not an object and so counts as an invalid code.
    const Json json = data.empty() ? Json(nullptr) : Json::parse(data, nullptr, false);
    bool invalid = json.is_discarded() || !json.is_object();
    if (!invalid) {
        auto status = json.find("status");
        // A missing status is logged and dropped without a tip; only unreadable data or status 0
        // shows the player one.
        if (status == json.end()) return Dropped("onGotCDKey", "no status");
        invalid = SdkText::Of(*status) == "0";
    }
    if (invalid) {
        // The tip goes through VelkorSDK::mInf, not this object's callback, so each needs its own
        // null check.
        if (VelkorSDK::mInf) VelkorSDK::mInf->ShowTips("Invalid Code");
        return;
    }
    // The raw text is handed on and parsed again there, so a gift code's reward passes the same
    // checks as a direct grant.
    giveUserReward(data);
}

void SDKCallbackInf::jumpPage(std::string data) {
    Log::Error("SDKCallbackInf jumpPage : ", data);
    if (callback) callback->JumpPage(data);
}

void SDKCallbackInf::UseUIMode(std::string data) {
    Log::Error("SDKCallbackInf UseUIMode:", data);
    const std::optional<int> n = SdkText::Int(data);
    if (!n) return Dropped("UseUIMode", "'" + data + "' is not a whole number");
    if (callback) callback->UseUIMode(*n);
}

void SDKCallbackInf::Register(eng::TypeBuilder<SDKCallbackInf>& t) {
    // The sender finds these methods by the quoted names, so changing one breaks its message even
    // though the code still compiles.
    t.method("onMailCountChanged", &SDKCallbackInf::onMailCountChanged)
        .method("giveUserReward", &SDKCallbackInf::giveUserReward)
        .method("reduceUserItems", &SDKCallbackInf::reduceUserItems)
        .method("commonMethod", &SDKCallbackInf::commonMethod)
        .method("onGotPackListData", &SDKCallbackInf::onGotPackListData)
        .method("onGotCDKey", &SDKCallbackInf::onGotCDKey)
        .method("jumpPage", &SDKCallbackInf::jumpPage)
        .method("UseUIMode", &SDKCallbackInf::UseUIMode);
}
