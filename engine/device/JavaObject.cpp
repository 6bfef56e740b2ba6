/*
 * Keeps one instance's fields and passes its method calls to its peer class. Read and Set fail
 * with a logged error on an unknown field, while FieldValue and SetField are unchecked. One mutex
 * guards the field map; Invoke does not take it, so a peer's method can use the fields of the
 * object it was called on.
 */
#include "engine/device/JavaObject.h"

#include "engine/device/JavaPeerClass.h"

namespace eng {

JavaObject::JavaObject(std::shared_ptr<JavaPeerClass> peerClass, std::uint64_t id)
    : class_(std::move(peerClass)), id_(id) {}

const std::string& JavaObject::className() const {
    return class_->name();
}

std::string JavaObject::Where(std::string_view member) const {
    return className() + "." + std::string(member);
}

JavaResult<JavaValue> JavaObject::Invoke(std::string_view method, std::vector<JavaValue> args) {
    return class_->InvokeMethod(*this, method, std::move(args));
}

JavaResult<JavaValue> JavaObject::Read(std::string_view field) const {
    {
        std::lock_guard lock(mutex_);
        if (auto it = fields_.find(field); it != fields_.end()) return JavaResult<JavaValue>::Ok(it->second);
    }
    std::string error = Where(field) + ": no such field";
    Log::Warning("Java call failed: ", error);
    return JavaResult<JavaValue>::Fail(std::move(error));
}

JavaResult<void> JavaObject::Set(std::string_view field, JavaValue value) {
    // Filled in under the lock but logged after it, so the mutex is not held while logging.
    std::string error;
    {
        std::lock_guard lock(mutex_);
        auto it = fields_.find(field);
        if (it == fields_.end()) {
            error = Where(field) + ": no such field";
        } else {
            JavaValue stored;
            // The field is overwritten only once Assign accepts the value, so a refused one leaves
            // it as it was.
            if (JavaPeerClass::Assign(it->second, value, stored)) {
                it->second = std::move(stored);
                return JavaResult<void>::Ok();
            }
            error = Where(field) + ": cannot hold " + JavaValue::TypeName(value.type()) + " (holds " +
                    JavaValue::TypeName(it->second.type()) + ")";
        }
    }
    Log::Warning("Java call failed: ", error);
    return JavaResult<void>::Fail(std::move(error));
}

JavaValue JavaObject::FieldValue(std::string_view field) const {
    std::lock_guard lock(mutex_);
    auto it = fields_.find(field);
    // A null result can mean an absent field or one that holds null; HasField tells them apart.
    return it == fields_.end() ? JavaValue() : it->second;
}

void JavaObject::SetField(std::string field, JavaValue value) {
    std::lock_guard lock(mutex_);
    // Creates the field if it is absent and otherwise replaces the value whatever its type, which
    // also changes what later Set calls are matched against.
    fields_[std::move(field)] = std::move(value);
}

bool JavaObject::HasField(std::string_view field) const {
    std::lock_guard lock(mutex_);
    return fields_.find(field) != fields_.end();
}

// Afterwards Read and Set fail for the dropped fields until SetField adds them again.
void JavaObject::Release() {
    std::map<std::string, JavaValue, std::less<>> fields;
    std::any native;
    {
        std::lock_guard lock(mutex_);
        fields.swap(fields_);
        native.swap(native_);
    }
    // Destroyed outside the lock: the last reference to another object may go with them.
}

} // namespace eng
