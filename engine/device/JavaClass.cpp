/*
 * Looks up a peer class by name and forwards static calls, field access and construction to it.
 * The handle keeps the name even when the lookup fails, so later operations can return a failed
 * result that names the class instead of dereferencing a null peer.
 */
#include "engine/device/JavaClass.h"

#include "engine/core/Log.h"
#include "engine/device/JavaPeerClass.h"
#include "engine/device/JavaPeerRegistry.h"

namespace eng {

JavaClass JavaClass::Find(std::string_view name) {
    std::shared_ptr<JavaPeerClass> peer = JavaPeerRegistry::Find(name);
    if (!peer) Log::Warning("Java class ", name, " not found");
    return JavaClass(std::string(name), std::move(peer));
}

// Builds and logs the failure for a handle without a peer. A default-constructed handle has no
// name and reports "Java class (none) not found".
template <class T> JavaResult<T> JavaClass::Missing() const {
    std::string error = "Java class " + (name_.empty() ? std::string("(none)") : name_) + " not found";
    Log::Warning("Java call failed: ", error);
    return JavaResult<T>::Fail(std::move(error));
}

JavaResult<JavaValue> JavaClass::InvokeStatic(std::string_view method, std::vector<JavaValue> args) const {
    if (!peer_) return Missing<JavaValue>();
    return peer_->InvokeStatic(method, std::move(args));
}

JavaResult<JavaValue> JavaClass::ReadStatic(std::string_view field) const {
    if (!peer_) return Missing<JavaValue>();
    return peer_->ReadStatic(field);
}

JavaResult<void> JavaClass::SetStatic(std::string_view field, JavaValue value) const {
    if (!peer_) return Missing<void>();
    return peer_->WriteStatic(field, std::move(value));
}

JavaResult<JavaObjectPtr> JavaClass::Construct(std::vector<JavaValue> args) const {
    if (!peer_) return Missing<JavaObjectPtr>();
    return peer_->Construct(std::move(args));
}

} // namespace eng
