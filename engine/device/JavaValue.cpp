/*
 * Turns values and their types into text for logs and error messages. Both functions switch on the
 * type, which is the index of the variant's active member, so JavaType and Storage must list their
 * entries in the same order.
 */
#include "engine/device/JavaValue.h"

#include "engine/device/JavaObject.h"

#include <sstream>

namespace eng {

const char* JavaValue::TypeName(JavaType type) {
    switch (type) {
    case JavaType::Null:
        return "null";
    case JavaType::Int:
        return "int";
    case JavaType::Long:
        return "long";
    case JavaType::Float:
        return "float";
    case JavaType::Double:
        return "double";
    case JavaType::Bool:
        return "boolean";
    case JavaType::String:
        return "string";
    case JavaType::Object:
        return "object";
    }
    // Reached only by a number outside the enum.
    return "?";
}

std::string JavaValue::ToString() const {
    std::ostringstream os;
    switch (type()) {
    case JavaType::Null:
        os << "null";
        break;
    case JavaType::Int:
        os << std::get<std::int32_t>(v_);
        break;
    case JavaType::Long:
        os << std::get<std::int64_t>(v_) << 'L';
        break;
    case JavaType::Float:
        // Streams use six significant digits by default and drop trailing zeros: 2.0f prints as
        // 2f, and the double 3.0 prints as 3, just like an int.
        os << std::get<float>(v_) << 'f';
        break;
    case JavaType::Double:
        os << std::get<double>(v_);
        break;
    case JavaType::Bool:
        os << (std::get<bool>(v_) ? "true" : "false");
        break;
    case JavaType::String:
        os << '"' << std::get<std::string>(v_) << '"';
        break;
    case JavaType::Object: {
        // A value built from a null pointer is stored as Null, so the pointer is used here without
        // a check.
        const JavaObjectPtr& o = std::get<JavaObjectPtr>(v_);
        os << o->className() << '#' << o->id();
        break;
    }
    }
    return os.str();
}

} // namespace eng
