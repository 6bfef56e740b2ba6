#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// Thrown by a simulated peer to stand for an exception raised on the Java side. The bridge
// catches it and reports the call as failed to the caller.
class JavaException : public std::runtime_error {
public:
    explicit JavaException(const std::string& message, std::string type = "java.lang.RuntimeException")
        : std::runtime_error(message), type_(std::move(type)) {}

    // The Java class name of the exception.
    const std::string& type() const { return type_; }

private:
    std::string type_;
};

} // namespace eng
