/*
 * Goes through SdkText for both the text form and the number, falling back to the default at each
 * failing step.
 */
#include "game/sdk/JsonExtension.h"

#include "game/sdk/SdkText.h"

int JsonExtension::optInt(const nlohmann::ordered_json* dict, const std::string& key, int def) {
    if (!dict || !dict->is_object()) return def;
    auto it = dict->find(key);
    if (it == dict->end() || it->is_null()) return def;
    const std::string text = SdkText::Of(*it);
    if (text.empty()) return def;
    return SdkText::Int(text).value_or(def);
}
