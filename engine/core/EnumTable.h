#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Names of an enum's values, so content may give a value by name or by number.
template <class E> class EnumTable {
public:
    static void Set(std::vector<std::pair<std::string, int>> names) { Names() = std::move(names); }
    static std::optional<int> Parse(std::string_view name) {
        for (auto& [n, v] : Names())
            if (n == name) return v;
        return std::nullopt;
    }
    static std::vector<std::pair<std::string, int>>& Names() {
        static std::vector<std::pair<std::string, int>> names;
        return names;
    }
};

} // namespace eng
