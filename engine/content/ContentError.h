#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A fault in a content file; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace eng
