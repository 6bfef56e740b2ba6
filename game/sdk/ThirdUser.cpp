/*
 * Turns the JSON object a login returns into a ThirdUser, and a ThirdUser back into readable
 * lines. Parse reads its fields through TextOf, so a missing key and an empty text end up the
 * same.
 */
#include "game/sdk/ThirdUser.h"

#include "game/sdk/SdkText.h"

namespace {
std::string TextOf(const nlohmann::ordered_json& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? std::string() : SdkText::Of(*it);
}
} // namespace

std::optional<ThirdUser> ThirdUser::Parse(const nlohmann::ordered_json* data) {
    if (!data || !data->is_object()) return std::nullopt;
    ThirdUser user;
    user.id = TextOf(*data, "id");
    user.name = TextOf(*data, "name");
    user.gender = TextOf(*data, "gender");
    user.locale = TextOf(*data, "locale");
    user.avatar = TextOf(*data, "icon");
    // The score takes two steps, JSON value to text and text to integer, so a failure in either
    // gives 0.
    user.score = SdkText::Int(TextOf(*data, "score")).value_or(0);
    return user;
}

std::string ThirdUser::ToString() const {
    return "id=" + id + "\nname=" + name + "\ngender=" + gender + "\nlocale=" + locale +
           "\nscore=" + std::to_string(score) + "\navatar=" + avatar + "\n";
}
