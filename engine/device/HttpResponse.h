#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The outcome of one request: the body when it succeeded, the reason when it did not.
struct HttpResponse {
    bool ok = false;
    std::string url;
    std::vector<std::uint8_t> bytes;
    std::string error;

    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

} // namespace eng
