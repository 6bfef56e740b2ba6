// The SDK modules' readers of what the Java side answers: generic replies, ad events, placement rules, reward
// lists and the number and text conversions under them.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "game/sdk/AdCoverParam.h"
#include "game/sdk/GRewardItem.h"
#include "game/sdk/JsonExtension.h"
#include "game/sdk/JsonHelper.h"
#include "game/sdk/LAdModuleJsonExtension.h"
#include "game/sdk/LoadEvents.h"
#include "game/sdk/SDKMessage.h"
#include "game/sdk/SdkText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// Runs one text through the number and text conversions, first for the raw input and then for each
// value of a reply that parsed as an object. The entry point below also hands the input to the
// message, event, reward and placement readers. Most results are dropped; the checks hold floats
// to finite values, Split to its part count and ParseToJson to objects.
void Numbers(const std::string& text) {
    (void)SdkText::Int(text);
    (void)SdkText::Long(text);
    if (auto f = SdkText::Float(text)) FuzzCheck(std::isfinite(*f), "SdkText::Float reads finite numbers only");
    if (auto d = SdkText::Double(text)) FuzzCheck(std::isfinite(*d), "SdkText::Double reads finite numbers only");
    (void)LAdModule::JsonExtension::ParseInt(text);
    (void)LAdModule::JsonExtension::ParseNumber(text);
    (void)LAdModule::JsonExtension::Trim(text);
    // Counting starts at 1 because n separators cut a text into n + 1 parts: "a__b" has two and
    // must give three, the middle one empty, and an empty text must give one.
    std::size_t parts = 1;
    for (char c : text)
        parts += c == '_';
    FuzzCheck(SdkText::Split(text, '_').size() == parts, "Split keeps every part");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzInput input(data, size);
    const std::string& text = input.text();
    Numbers(text);

    const SDKMessage message = SDKMessage::Parse(text);
    (void)message.tryGet("data", "");
    (void)message.tryGet("status", "-1");
    (void)LAdModule::LoadEvents::parse(text);

    if (auto reply = JsonHelper::ParseToJson(text)) {
        FuzzCheck(reply->is_object(), "ParseToJson answers objects only");
        for (const char* key : {"status", "data", "code", "type", "id", "num"})
            (void)JsonExtension::optInt(&*reply, key, 0);
        for (auto& [key, value] : reply->items()) {
            // A value need not be a string: its text form goes through the same conversions, so
            // nested objects and arrays reach them too.
            Numbers(SdkText::Of(value));
            std::vector<GRewardItem> rewards;
            (void)GRewardItem::FromEntries(value, rewards);
        }
    }
    (void)JsonExtension::optInt(nullptr, "status", 0);

    // Parsed again without ParseToJson, so that arrays and bare values also reach the readers
    // below. Text that is not JSON comes back discarded rather than throwing, and the run ends
    // there.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return 0;
    (void)LAdModule::JsonExtension::TextOf(j);
    (void)LAdModule::AdCoverParam::Parse(j);
    // j may be a number, a string or an array here, so the readers also meet keys asked of
    // something that has none.
    for (const char* key : {"site", "rate", "limit", "pool_type", "code", "msg"}) {
        (void)LAdModule::JsonExtension::optInt(j, key, -1);
        (void)LAdModule::JsonExtension::optString(j, key, "");
        (void)LAdModule::JsonExtension::optJson(j, key);
        (void)LAdModule::JsonExtension::optArray(j, key);
    }
    if (j.is_array())
        for (const auto& row : j)
            if (row.is_object()) (void)LAdModule::AdCoverParam::Parse(row);
    return 0;
}
