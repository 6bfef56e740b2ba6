/*
 * Sorts the top-level keys of a JSON answer into a status, a data text and a map of the rest,
 * which tryGet then reads.
 */
#include "game/sdk/SDKMessage.h"

#include "game/sdk/JsonHelper.h"
#include "game/sdk/SdkText.h"

SDKMessage SDKMessage::Parse(const std::string& message) {
    SDKMessage m;
    std::optional<nlohmann::ordered_json> json = JsonHelper::ParseToJson(message);
    if (!json) return m;
    for (const auto& [key, value] : json->items()) {
        // {"status":"abc"} gives 0, while an answer without the key keeps -1.
        if (key == "status")
            m.status = SdkText::Int(SdkText::Of(value)).value_or(0);
        else if (key == "data")
            m.data = SdkText::Of(value);
        else {
            if (!m.values) m.values.emplace();
            (*m.values)[key] = SdkText::Of(value);
        }
    }
    return m;
}

std::string SDKMessage::tryGet(const std::string& key, const std::string& defaultVal) const {
    if (!values) return defaultVal;
    auto it = values->find(key);
    return it == values->end() ? defaultVal : it->second;
}
