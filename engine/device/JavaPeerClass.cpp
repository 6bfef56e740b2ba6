/*
 * Runs the simulated classes: it stores the overloads and fields a peer declares, answers calls
 * against them and keeps a record of the calls that matched. Static, instance and constructor
 * calls meet in Dispatch, which picks an overload under the lock and runs it after letting go.
 * Instantiate makes objects from the field defaults and keeps weak references to them, so Release
 * can later empty the ones still alive. One mutex guards all mutable state and is not recursive,
 * so peer callables and getters are copied out and run unlocked.
 */
#include "engine/device/JavaPeerClass.h"

#include "engine/core/Log.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaObject.h"
#include "engine/device/JavaPeerRegistry.h"

#include <atomic>
#include <exception>

namespace eng {

namespace {
// Shared by all classes, so an id is unique across them. It starts at 1 because a call record uses
// 0 for a call without an instance.
std::atomic<std::uint64_t> gNextObjectId{1};
// Constructor calls are recorded under this name, so CallsTo("<init>") finds them.
constexpr const char* kConstructorName = "<init>";
} // namespace

JavaPeerClass::JavaPeerClass(std::string name) : name_(std::move(name)) {}

std::shared_ptr<JavaPeerClass> JavaPeerClass::Create(std::string name) {
    return std::make_shared<JavaPeerClass>(std::move(name));
}

JavaPeerClass& JavaPeerClass::AddStatic(std::string method, JavaOverload overload) {
    std::lock_guard lock(mutex_);
    statics_[std::move(method)].push_back(std::move(overload));
    return *this;
}

JavaPeerClass& JavaPeerClass::AddMethod(std::string method, JavaOverload overload) {
    std::lock_guard lock(mutex_);
    methods_[std::move(method)].push_back(std::move(overload));
    return *this;
}

JavaPeerClass& JavaPeerClass::AddConstructor(JavaOverload overload) {
    std::lock_guard lock(mutex_);
    ctors_.push_back(std::move(overload));
    return *this;
}

JavaPeerClass& JavaPeerClass::StaticField(std::string field, JavaValue value) {
    std::lock_guard lock(mutex_);
    // An empty getter marks a stored, writable field. Declaring a name again replaces the whole
    // slot, including a getter set by StaticProperty.
    staticFields_[std::move(field)] = StaticSlot{std::move(value), nullptr};
    return *this;
}

JavaPeerClass& JavaPeerClass::StaticProperty(std::string field, std::function<JavaValue()> getter) {
    std::lock_guard lock(mutex_);
    staticFields_[std::move(field)] = StaticSlot{JavaValue(), std::move(getter)};
    return *this;
}

JavaPeerClass& JavaPeerClass::Field(std::string field, JavaValue initial) {
    std::lock_guard lock(mutex_);
    // A repeated name replaces the default in place, so each field appears once and keeps its
    // first position. Instances made earlier are not touched.
    for (auto& [name, value] : fieldDefaults_)
        if (name == field) {
            value = std::move(initial);
            return *this;
        }
    fieldDefaults_.emplace_back(std::move(field), std::move(initial));
    return *this;
}

bool JavaPeerClass::HasStaticMethod(std::string_view method) const {
    std::lock_guard lock(mutex_);
    return statics_.find(method) != statics_.end();
}

bool JavaPeerClass::HasMethod(std::string_view method) const {
    std::lock_guard lock(mutex_);
    return methods_.find(method) != methods_.end();
}

JavaObjectPtr JavaPeerClass::Instantiate() {
    // Empty when no shared_ptr owns this class, for example when it was built on the stack. An
    // instance needs a shared owner to hold, so creation fails here.
    std::shared_ptr<JavaPeerClass> self = weak_from_this().lock();
    if (!self) {
        Log::Error("Java class ", name_, " was not made with JavaPeerClass::Create; it cannot make instances");
        return nullptr;
    }
    auto obj = std::make_shared<JavaObject>(self, gNextObjectId.fetch_add(1));
    bool track = false;
    {
        std::lock_guard lock(mutex_);
        // Values are copied into the object while the class lock is held, so SetField must not
        // call back into this class.
        for (auto& [field, value] : fieldDefaults_)
            obj->SetField(field, value);
        // Dropping dead entries on every creation keeps the list close to the number of live
        // objects.
        std::erase_if(instances_, [](const std::weak_ptr<JavaObject>& w) { return w.expired(); });
        instances_.push_back(obj);
        // Only the first instance since construction or the last Release asks for tracking; the
        // flag is read and set under the lock, so two threads cannot both ask.
        track = !tracked_;
        tracked_ = true;
    }
    // Done after the class lock is gone, so the registry's mutex is not taken while this one is
    // held. It lets a class that was never registered be released by the registry too.
    if (track) JavaPeerRegistry::Track(self);
    return obj;
}

// Unlike ReadStatic, this logs nothing and gives no reason: an absent field and a getter that
// throws both read as null.
JavaValue JavaPeerClass::StaticValue(std::string_view field) const {
    std::function<JavaValue()> getter;
    {
        std::lock_guard lock(mutex_);
        auto it = staticFields_.find(field);
        if (it == staticFields_.end()) return JavaValue();
        if (!it->second.getter) return it->second.value;
        // Copied so it can run unlocked; a getter that reads another static field of this class
        // would otherwise deadlock.
        getter = it->second.getter;
    }
    try {
        return getter();
    } catch (...) {
        return JavaValue();
    }
}

// Creates the field when absent and overwrites it whatever its type, turning a computed property
// into a stored field. WriteStatic is the checked path for callers.
void JavaPeerClass::SetStaticValue(std::string field, JavaValue value) {
    std::lock_guard lock(mutex_);
    staticFields_[std::move(field)] = StaticSlot{std::move(value), nullptr};
}

std::vector<JavaCall> JavaPeerClass::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<JavaCall> JavaPeerClass::CallsTo(std::string_view method) const {
    std::lock_guard lock(mutex_);
    std::vector<JavaCall> out;
    for (const JavaCall& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

int JavaPeerClass::CallCount(std::string_view method) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const JavaCall& c : calls_)
        if (c.method == method) ++n;
    return n;
}

void JavaPeerClass::ClearCalls() {
    // Takes the old records out so that their arguments, which may hold the last reference to an
    // object, are destroyed after the lock is released.
    std::vector<JavaCall> old;
    {
        std::lock_guard lock(mutex_);
        old.swap(calls_);
    }
}

// Lists types only, not values; an empty list gives "()".
std::string JavaPeerClass::Describe(const std::vector<JavaValue>& args) {
    std::string s = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        s += JavaValue::TypeName(args[i].type());
    }
    return s + ")";
}

// The type of the current value decides what is accepted, using the widening rules of As. A field
// holding 1L given the int 5 stores 5L, while a field holding the int 1 refuses 5L because
// narrowing is not allowed. On false, out is left untouched.
bool JavaPeerClass::Assign(const JavaValue& current, const JavaValue& value, JavaValue& out) {
    // Wraps a successful conversion as a JavaValue of the field's own type; an empty optional
    // means the value does not fit.
    auto take = [&](auto v) {
        if (!v) return false;
        out = JavaValue(*v);
        return true;
    };
    // A null carries no type to keep, so any value is accepted as it is.
    if (current.isNull()) {
        out = value;
        return true;
    }
    switch (current.type()) {
    case JavaType::Null:
        break;
    case JavaType::Int:
        return take(value.As<std::int32_t>());
    case JavaType::Long:
        return take(value.As<std::int64_t>());
    case JavaType::Float:
        return take(value.As<float>());
    case JavaType::Double:
        return take(value.As<double>());
    case JavaType::Bool:
        return take(value.As<bool>());
    case JavaType::String:
    case JavaType::Object:
        // Copied rather than converted, because As would turn a null into an empty string and the
        // field would lose its null.
        if (value.isNull() || value.type() == current.type()) {
            out = value;
            return true;
        }
        return false;
    }
    return false;
}

// Works in three steps: find the best overload and record the call under the lock, run the
// callable unlocked, then turn any exception into a failed result. No exception from a callable
// reaches the caller. The callable gets args by reference and may change them.
JavaResult<JavaValue> JavaPeerClass::Dispatch(Kind kind, JavaObject* self, std::string_view method,
                                              std::vector<JavaValue>& args) {
    std::function<JavaValue(JavaObject*, std::vector<JavaValue>&)> invoke;
    // Stays empty as long as the call can go ahead; each later step tests it.
    std::string error;
    {
        std::lock_guard lock(mutex_);
        const Overloads* set = nullptr;
        if (kind == Kind::Constructor) {
            set = &ctors_;
        } else {
            auto& table = kind == Kind::Static ? statics_ : methods_;
            if (auto it = table.find(method); it != table.end()) set = &it->second;
        }
        const JavaOverload* best = nullptr;
        if (!set) {
            error = Where(method) + (kind == Kind::Static ? ": no such static method" : ": no such method");
        } else if (kind == Kind::Constructor && set->empty()) {
            // The implicit constructor of a class that declares none.
            if (!args.empty()) error = name_ + ": no constructor takes " + Describe(args) + "; it takes ()";
        } else {
            // A negative score means the arguments do not fit, so any score from 0 up beats the
            // start value. The comparison is strict, so on a tie the overload added first wins:
            // scores 1, 3, 3 pick the second one.
            int bestScore = -1;
            for (const JavaOverload& o : *set)
                if (int s = o.score(args); s > bestScore) {
                    bestScore = s;
                    best = &o;
                }
            if (!best) {
                // Joins the signatures of all candidates with " or ", so the message shows what
                // would have been accepted.
                std::string forms;
                for (const JavaOverload& o : *set)
                    forms += (forms.empty() ? "" : " or ") + o.signature;
                error = (kind == Kind::Constructor ? name_ + ": no constructor" : Where(method) + ": no form") +
                        " takes " + Describe(args) + "; it takes " + forms;
            }
        }
        // Recorded before the callable runs, so a call that throws still counts and the copied
        // arguments show what the caller passed. Calls that match no overload are not recorded.
        if (error.empty()) {
            calls_.push_back(JavaCall{std::string(method), args, kind == Kind::Static || !self ? 0 : self->id()});
            // best points into the overload list, which another thread may change once the lock is
            // released, so the callable is copied.
            if (best) invoke = best->invoke;
        }
    }
    if (error.empty()) {
        // No overload was chosen for the implicit constructor, which succeeds with null.
        if (!invoke) return JavaResult<JavaValue>::Ok(JavaValue());
        try {
            return JavaResult<JavaValue>::Ok(invoke(self, args));
        } catch (const JavaException& e) {
            error = Where(method) + " threw " + e.type() + ": " + e.what();
        } catch (const std::exception& e) {
            error = Where(method) + " threw " + e.what();
        } catch (...) {
            error = Where(method) + " threw an unknown exception";
        }
    }
    Log::Warning("Java call failed: ", error);
    return JavaResult<JavaValue>::Fail(std::move(error));
}

JavaResult<JavaValue> JavaPeerClass::InvokeStatic(std::string_view method, std::vector<JavaValue> args) {
    return Dispatch(Kind::Static, nullptr, method, args);
}

JavaResult<JavaValue> JavaPeerClass::InvokeMethod(JavaObject& self, std::string_view method,
                                                  std::vector<JavaValue> args) {
    return Dispatch(Kind::Method, &self, method, args);
}

// The object exists with its default fields before the constructor runs, so the constructor can
// read and overwrite them. If the constructor fails, the object is dropped and the reason passed
// on; Dispatch has already logged it.
JavaResult<JavaObjectPtr> JavaPeerClass::Construct(std::vector<JavaValue> args) {
    JavaObjectPtr obj = Instantiate();
    if (!obj) return JavaResult<JavaObjectPtr>::Fail(name_ + ": cannot make instances");
    JavaResult<JavaValue> r = Dispatch(Kind::Constructor, obj.get(), kConstructorName, args);
    if (!r) return JavaResult<JavaObjectPtr>::Fail(r.error());
    return JavaResult<JavaObjectPtr>::Ok(std::move(obj));
}

// A stored value is returned straight from the lock; a getter is copied and called after it. A
// missing field or a getter that throws a standard or Java exception gives a logged failure.
JavaResult<JavaValue> JavaPeerClass::ReadStatic(std::string_view field) const {
    std::function<JavaValue()> getter;
    std::string error;
    {
        std::lock_guard lock(mutex_);
        auto it = staticFields_.find(field);
        if (it == staticFields_.end())
            error = name_ + "." + std::string(field) + ": no such static field";
        else if (!it->second.getter)
            return JavaResult<JavaValue>::Ok(it->second.value);
        else
            getter = it->second.getter;
    }
    if (getter) {
        try {
            return JavaResult<JavaValue>::Ok(getter());
        } catch (const JavaException& e) {
            error = name_ + "." + std::string(field) + " threw " + e.type() + ": " + e.what();
        } catch (const std::exception& e) {
            error = name_ + "." + std::string(field) + " threw " + e.what();
        }
    }
    Log::Warning("Java call failed: ", error);
    return JavaResult<JavaValue>::Fail(std::move(error));
}

// Only declared, stored fields can be written, and the field keeps its type. With LEVEL holding 3
// in com.x.Sdk, writing "high" fails with "com.x.Sdk.LEVEL: cannot hold string (holds int)".
JavaResult<void> JavaPeerClass::WriteStatic(std::string_view field, JavaValue value) {
    std::string error;
    {
        std::lock_guard lock(mutex_);
        auto it = staticFields_.find(field);
        if (it == staticFields_.end()) {
            error = Where(field) + ": no such static field";
        } else if (it->second.getter) {
            error = Where(field) + ": read-only";
        } else {
            JavaValue stored;
            if (Assign(it->second.value, value, stored)) {
                it->second.value = std::move(stored);
                return JavaResult<void>::Ok();
            }
            error = Where(field) + ": cannot hold " + JavaValue::TypeName(value.type()) + " (holds " +
                    JavaValue::TypeName(it->second.value.type()) + ")";
        }
    }
    Log::Warning("Java call failed: ", error);
    return JavaResult<void>::Fail(std::move(error));
}

// Swaps the contents into locals under the lock and lets them be destroyed on return. The class
// itself stays usable but empty, so later method calls fail as unknown until it is defined again.
void JavaPeerClass::Release() {
    decltype(statics_) statics;
    decltype(methods_) methods;
    Overloads ctors;
    decltype(staticFields_) staticFields;
    decltype(fieldDefaults_) fieldDefaults;
    std::vector<JavaCall> calls;
    std::vector<JavaObjectPtr> live;
    {
        std::lock_guard lock(mutex_);
        statics.swap(statics_);
        methods.swap(methods_);
        ctors.swap(ctors_);
        staticFields.swap(staticFields_);
        fieldDefaults.swap(fieldDefaults_);
        calls.swap(calls_);
        // Strong references keep each object alive until its own Release has run below.
        for (auto& w : instances_)
            if (JavaObjectPtr o = w.lock()) live.push_back(std::move(o));
        instances_.clear();
        // The next instance made after this will ask the registry to track the class again.
        tracked_ = false;
    }
    // Everything goes outside the lock: a field's destructor may end another class's objects.
    for (auto& o : live)
        o->Release();
}

} // namespace eng
