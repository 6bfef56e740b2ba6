#pragma once
#include "game/sdk/IResult.h"
#include "game/sdk/JsonHelper.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>

// Turns a text answer into a result record: an answer that is no JSON object gives an empty record.
class ServerResultCall {
public:
    template <class T>
    requires std::derived_from<T, IResult> && std::default_initializable<T>
    static void Call(std::string_view s, const std::function<void(T&)>& callback) {
        std::optional<nlohmann::ordered_json> obj = JsonHelper::ParseToJson(s);
        T result;
        if (obj) result.Parse(*obj);
        if (callback) callback(result);
    }
};
