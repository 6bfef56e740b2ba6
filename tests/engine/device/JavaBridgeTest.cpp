/*
 * Exercises calls and messages between engine code and Java classes that C++ peers stand in for. A
 * test gives a peer its methods, fields and constructors, then finds the class by name through
 * JavaClass and checks the typed results, or the error text when a call fails. Peers live in a
 * registry shared by the running engine, so a TestWorld must exist before one is defined, and its
 * end releases them. Messages go the other way: SendMessage queues text from any thread, and a
 * later Step of the world hands it to the components of the named GameObject.
 */
#include "engine/device/JavaBridge.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Application.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaObject.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/MainThreadQueue.h"
#include "tests/support/TestWorld.h"

#include "engine/core/TypeBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace eng;

namespace {

// Receives Java messages by name.
class Listener : public Behaviour {
public:
    std::vector<std::string> got;
    bool onMainThread = false;
    int64_t frame = -1;

    // The thread and frame are noted at delivery, so a test can tell when the handler ran and not
    // just that it ran.
    void OnSdkEvent(std::string text) {
        got.push_back(std::move(text));
        onMainThread = MainThreadQueue::IsMainThread();
        frame = Time::frameCount();
    }
    // SendMessage finds the handler by this string, so it must match the method name the tests
    // send.
    static void Register(TypeBuilder<Listener>& t) { t.method("OnSdkEvent", &Listener::OnSdkEvent); }
};

// Has no message handlers. On an object of its own it makes a message undeliverable; beside a
// Listener it must not cause a warning.
class Bystander : public Behaviour {};

class JavaBridgeTest : public ::testing::Test {
protected:
    // Runs after both members are built, so the registrations happen while the world exists.
    JavaBridgeTest() {
        TypeRegistry::Register<Listener>("JavaTestListener");
        TypeRegistry::Register<Bystander>("JavaTestBystander");
    }

    // A class that counts, with a constructor, overloads and fields.
    void DefineCounter() {
        // The default values fix the field types: count holds an int and total a 64-bit integer.
        // Later tests depend on this, both for widening an int into total and for refusing a
        // string in count.
        sdk->Field("count", 0)
            .Field("total", std::int64_t{0})
            .Constructor([](JavaObject& self, int start) { self.SetField("count", start); })
            .Method("add",
                    [](JavaObject& self, int n) {
                        // The dereference relies on count holding an int, which its declaration
                        // with 0 and the int constructor ensure.
                        const int c = *self.FieldValue("count").As<int>() + n;
                        self.SetField("count", c);
                        return c;
                    })
            .Method("add", [](JavaObject& self, int a, int b) { return *self.FieldValue("count").As<int>() + a + b; })
            .Method("kind", [](JavaObject&, std::int64_t) { return "long"; })
            .Method("kind", [](JavaObject&, int) { return "int"; })
            .Method("kind", [](JavaObject&, double) { return "double"; })
            .Method("describe", [](JavaObject&, const std::string& s, bool loud, float f, JavaObjectPtr o) {
                // The cast drops the fraction, so 2.5 prints as 2.
                return (loud ? s + "!" : s) + " " + std::to_string(static_cast<int>(f)) + (o ? " obj" : " null");
            });
    }

    // Declared before sdk because members are built in order: Define needs the running engine. On
    // destruction sdk lets go of its class first, then the world ends.
    TestWorld w;
    std::shared_ptr<JavaPeerClass> sdk = JavaPeerRegistry::Define("com.test.Sdk");
};

} // namespace

// Each method changes its argument in a way that fits its type, so a value that was cut short or
// converted wrongly on either leg would show in the result.
TEST_F(JavaBridgeTest, StaticMethodsCarryEveryArgumentAndResultType) {
    JavaObjectPtr thing = JavaPeerClass::Create("com.test.Thing")->Instantiate();
    int resets = 0;
    sdk->StaticMethod("int", [](int v) { return v + 1; })
        .StaticMethod("long", [](std::int64_t v) { return v * 2; })
        .StaticMethod("float", [](float v) { return v / 2; })
        .StaticMethod("double", [](double v) { return v + 0.25; })
        .StaticMethod("bool", [](bool v) { return !v; })
        .StaticMethod("string", [](const std::string& v) { return v + "!"; })
        .StaticMethod("object", [](JavaObjectPtr o) { return o; })
        .StaticMethod("version", [] { return "2.1"; })
        .StaticMethod("reset", [&] { ++resets; })
        .StaticField("LEVEL", 3);

    JavaClass c = JavaClass::Find("com.test.Sdk");
    ASSERT_TRUE(c);
    EXPECT_EQ(c.CallStatic<int>("int", 41).value(), 42);
    // 1 << 40 does not fit in 32 bits, so passing it through an int on the way in or out would
    // fail here.
    EXPECT_EQ(c.CallStatic<std::int64_t>("long", std::int64_t{1} << 40).value(), std::int64_t{1} << 41);
    EXPECT_FLOAT_EQ(c.CallStatic<float>("float", 3.f).value(), 1.5f);
    EXPECT_DOUBLE_EQ(c.CallStatic<double>("double", 1.0).value(), 1.25);
    EXPECT_FALSE(c.CallStatic<bool>("bool", true).value());
    EXPECT_EQ(c.CallStatic<std::string>("string", "hi").value(), "hi!");
    EXPECT_EQ(c.CallStatic<JavaObjectPtr>("object", thing).value(), thing);
    EXPECT_EQ(c.CallStatic<std::string>("version").value(), "2.1");
    EXPECT_TRUE(c.CallStatic("reset"));
    EXPECT_EQ(resets, 1);

    // Java's widening: an int argument for a long parameter, a float result read as a double,
    // and null for an object or string.
    EXPECT_EQ(c.CallStatic<std::int64_t>("long", 5).value(), 10);
    EXPECT_DOUBLE_EQ(c.CallStatic<double>("float", 3.f).value(), 1.5);
    // A null object is a successful result. The result's own truth says whether the call worked,
    // and value() then gives the null pointer; the two must be checked separately.
    auto none = c.CallStatic<JavaObjectPtr>("object", nullptr);
    EXPECT_TRUE(none);
    EXPECT_EQ(none.value(), nullptr);
    // Null reaches a string parameter as text of no length, so only the appended mark comes back.
    EXPECT_EQ(c.CallStatic<std::string>("string", nullptr).value(), "!");

    EXPECT_EQ(c.GetStatic<int>("LEVEL").value(), 3);
    EXPECT_TRUE(c.SetStatic("LEVEL", 4));
    EXPECT_EQ(c.GetStatic<int>("LEVEL").value(), 4);
    // Widening and null arguments are ordinary use and must not log.
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
}

TEST_F(JavaBridgeTest, InstancesAreConstructedAndCalledWithTheClosestOverload) {
    DefineCounter();
    JavaClass c = JavaClass::Find("com.test.Sdk");
    // Runs the declared constructor, which stores 5 in count.
    JavaResult<JavaObjectPtr> made = c.New(5);
    ASSERT_TRUE(made) << made.error();
    JavaObjectPtr o = made.value();
    EXPECT_EQ(o->className(), "com.test.Sdk");

    // The one-argument form stores its sum: 5 + 2 leaves count at 7. The two-argument form below
    // only reads it, giving 7 + 1 + 1 = 9, which is why count is still 7 afterwards.
    EXPECT_EQ(o->Call<int>("add", 2).value(), 7);
    EXPECT_EQ(o->Call<int>("add", 1, 1).value(), 9); // by argument count
    EXPECT_EQ(o->Get<int>("count").value(), 7);
    EXPECT_TRUE(o->Set("count", 1));
    EXPECT_EQ(o->Get<int>("count").value(), 1);
    EXPECT_TRUE(o->Set("total", 3)); // an int widens into a long field
    // Compares the stored value with its type, which shows the field stayed 64-bit and did not
    // turn into an int when 3 was assigned.
    EXPECT_EQ(o->FieldValue("total"), JavaValue(std::int64_t{3}));

    // The exact type wins; a float widens to the double form.
    EXPECT_EQ(o->Call<std::string>("kind", 1).value(), "int");
    EXPECT_EQ(o->Call<std::string>("kind", std::int64_t{1}).value(), "long");
    // Neither integer form accepts a float, which leaves double as the one that fits.
    EXPECT_EQ(o->Call<std::string>("kind", 1.f).value(), "double");
    EXPECT_EQ(o->Call<std::string>("describe", "go", true, 2.5f, o).value(), "go! 2 obj");
    EXPECT_EQ(o->Call<std::string>("describe", "go", false, 1.f, nullptr).value(), "go 1 null");

    // Instances keep their own fields.
    JavaObjectPtr other = c.New(100).value();
    // The second object starts from its own constructor argument, and the first still holds the 1
    // set earlier.
    EXPECT_EQ(other->Get<int>("count").value(), 100);
    EXPECT_EQ(o->Get<int>("count").value(), 1);
    EXPECT_NE(o->id(), other->id());

    // A class that declares no constructor has one taking nothing.
    JavaClass plain = JavaClass::Find(JavaPeerRegistry::Define("com.test.Plain")->name());
    EXPECT_TRUE(plain.New());
    // The implied constructor takes no arguments, so passing one is a failure and not silently
    // ignored.
    EXPECT_FALSE(plain.New(1));
}

// Failures come back as a result with an error text and do not escape as C++ exceptions, even when
// the peer throws one. The same text must also reach the log as a warning, since a caller may
// never look at the result.
TEST_F(JavaBridgeTest, FailedCallsAreReportedToTheCallerAndLogged) {
    DefineCounter();
    sdk->StaticMethod("int", [](int v) { return v; })
        .StaticMethod("string", [](std::string s) { return s; })
        .StaticMethod("init", [] { throw JavaException("not initialised", "java.lang.IllegalStateException"); })
        .StaticMethod("crash", []() -> int { throw std::runtime_error("boom"); });
    JavaClass c = JavaClass::Find("com.test.Sdk");
    JavaObjectPtr o = c.New(0).value();

    // expect is a fragment searched for both in the returned error and in the logged warning, so
    // it need only hold the part that identifies the failure.
    struct Case {
        const char* what;
        std::function<std::string()> call;
        const char* expect;
    };
    // The calls are stored as functions so that they run inside the loop, after the log is
    // cleared. Type errors list what was passed and, in the overload case, the forms on offer. The
    // narrowing case passes a 64-bit 5, which would fit an int, yet is refused: the choice goes by
    // type and not by value.
    const std::vector<Case> cases = {
        {"missing class", [] { return JavaClass::Find("com.test.Missing").CallStatic("init").error(); },
         "com.test.Missing not found"},
        {"missing static method", [&] { return c.CallStatic("nope").error(); },
         "com.test.Sdk.nope: no such static method"},
        {"missing instance method", [&] { return o->Call("nope", 1).error(); }, "com.test.Sdk.nope: no such method"},
        {"static called on an instance", [&] { return o->Call<int>("int", 1).error(); }, "no such method"},
        {"wrong argument type", [&] { return c.CallStatic<int>("int", "x").error(); },
         "no form takes (string); it takes (int)"},
        {"narrowing argument", [&] { return c.CallStatic<int>("int", std::int64_t{5}).error(); }, "takes (long)"},
        {"wrong argument count", [&] { return c.CallStatic<int>("int", 1, 2).error(); }, "takes (int, int)"},
        {"no overload fits", [&] { return o->Call("kind", true).error(); }, "(long) or (int) or (double)"},
        {"wrong result type", [&] { return c.CallStatic<int>("string", "a").error(); },
         "gave string where int was expected"},
        {"peer raises a Java exception", [&] { return c.CallStatic("init").error(); },
         "threw java.lang.IllegalStateException: not initialised"},
        {"peer throws", [&] { return c.CallStatic<int>("crash").error(); }, "com.test.Sdk.crash threw boom"},
        {"missing field", [&] { return o->Get<int>("nope").error(); }, "no such field"},
        {"field of another type", [&] { return o->Set("count", "x").error(); }, "cannot hold string"},
        {"missing static field", [&] { return c.GetStatic<int>("NOPE").error(); }, "no such static field"},
        {"constructor arguments", [&] { return c.New("x").error(); }, "no constructor takes (string)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Without this, a warning from an earlier case with the same fragment, such as "no such
        // method", could satisfy the count.
        w.log().Clear();
        const std::string error = k.call();
        EXPECT_NE(error.find(k.expect), std::string::npos) << error;
        EXPECT_GE(w.log().Count(LogLevel::Warning, k.expect), 1) << w.log().Dump();
    }
    // Nothing is left broken.
    EXPECT_EQ(c.CallStatic<int>("int", 8).value(), 8);
    // value_or gives its fallback for a failed call, so callers can skip the check when a default
    // will do.
    EXPECT_EQ(c.CallStatic<int>("int", "x").value_or(-1), -1);
}

// A call is recorded once a form has been chosen for it, whatever the body then does. Of the six
// calls below, counting the constructor, "missing" and the ill-typed "init" find no form and leave
// no trace, which leaves four.
TEST_F(JavaBridgeTest, PeersRecordTheCallsTheyReceive) {
    sdk->StaticMethod("init", [](std::string, bool) {})
        .StaticMethod("fail", [] { throw JavaException("no"); })
        .Method("show", [](JavaObject&, int, double) {});
    JavaClass c = JavaClass::Find("com.test.Sdk");
    c.CallStatic("init", "key", true);
    JavaObjectPtr o = c.New().value();
    o->Call("show", 3, 0.5);
    c.CallStatic("missing"); // never reached a method
    c.CallStatic("init", 1); // no form fits
    c.CallStatic("fail");    // reached the method, which threw

    std::vector<JavaCall> calls = sdk->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "init");
    // The arguments are kept as typed values, in the order they were passed.
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{"key", true}));
    // Id 0 marks a static call, which has no object.
    EXPECT_EQ(calls[0].object, 0u);
    // Construction is recorded too, under this name and with the id of the new object.
    EXPECT_EQ(calls[1].method, "<init>");
    EXPECT_EQ(calls[1].object, o->id());
    EXPECT_EQ(calls[2].method, "show");
    EXPECT_EQ(calls[2].args, (std::vector<JavaValue>{3, 0.5}));
    EXPECT_EQ(calls[2].object, o->id());
    EXPECT_EQ(calls[3].method, "fail");
    // Neither the refused call nor the constructor's "<init>" counts towards "init".
    EXPECT_EQ(sdk->CallCount("init"), 1);
    EXPECT_EQ(sdk->CallsTo("show").size(), 1u);
    sdk->ClearCalls();
    EXPECT_TRUE(sdk->calls().empty());
}

// A handler that takes a vector of JavaValue receives the whole argument list, so it fits any
// number and mix of types.
TEST_F(JavaBridgeTest, PeersTakeAnyArgumentsAndMayCallBackIntoTheBridge) {
    sdk->StaticMethod("count", [](std::vector<JavaValue>& args) { return static_cast<int>(args.size()); })
        .StaticMethod("inc", [](int n) { return n + 1; })
        .StaticMethod("next", [n = 0]() mutable { return ++n; })
        .StaticMethod("incTwice",
                      [](int n) {
                          // Looks the class up by name while one of its methods is running. The
                          // nested calls must work from inside a peer: 1 becomes 2, then 3.
                          JavaClass self = JavaClass::Find("com.test.Sdk");
                          return self.CallStatic<int>("inc", self.CallStatic<int>("inc", n).value()).value();
                      })
        .Method("first", [](JavaObject&, const std::vector<JavaValue>& args) {
            return args.empty() ? JavaValue() : args.front();
        });
    JavaClass c = JavaClass::Find("com.test.Sdk");
    EXPECT_EQ(c.CallStatic<int>("count").value(), 0);
    EXPECT_EQ(c.CallStatic<int>("count", 1, "a", 2.f, nullptr).value(), 4);
    EXPECT_EQ(c.CallStatic<int>("incTwice", 1).value(), 3);
    // The result is dropped, but n has moved to 1, so the next call gives 2. This needs the stored
    // function to be called itself and not a fresh copy of it.
    c.CallStatic("next");
    EXPECT_EQ(c.CallStatic<int>("next").value(), 2); // a peer's own state lasts across calls
    JavaObjectPtr o = c.New().value();
    EXPECT_EQ(o->Call<std::string>("first", "x", 1).value(), "x");
    // With no arguments the handler returns an empty JavaValue, and asking for JavaValue hands it
    // back without conversion.
    EXPECT_EQ(o->Call<JavaValue>("first").value(), JavaValue());
}

// SetPlayerClass gives a class the static field through which the current activity is read. The
// field is computed on reading, so it follows SetCurrentActivity although the classes were set up
// earlier.
TEST_F(JavaBridgeTest, TheActivityIsReachedThroughThePlayerClass) {
    auto activityClass = JavaPeerRegistry::Define("com.test.MainActivity");
    activityClass->Method("getPackageName", [](JavaObject&) { return Application::identifier(); });
    sdk->StaticMethod("version", [] { return 7; });
    // No class of this name was defined before, yet Find succeeds below: the call creates it.
    JavaBridge::SetPlayerClass("com.test.Player");
    JavaBridge::SetPlayerClass("com.test.Sdk"); // an existing class keeps what it had

    JavaClass player = JavaClass::Find("com.test.Player");
    ASSERT_TRUE(player);
    // Reading the field before an activity is set is an error with a reason and not a successful
    // null.
    auto none = player.GetStatic<JavaObjectPtr>(JavaBridge::kActivityField);
    EXPECT_FALSE(none);
    EXPECT_NE(none.error().find("no current activity"), std::string::npos) << none.error();

    JavaObjectPtr activity = activityClass->Instantiate();
    JavaBridge::SetCurrentActivity(activity);
    EXPECT_EQ(JavaBridge::CurrentActivity(), activity);
    // Uses the literal name where the earlier read used kActivityField; both must reach the same
    // field.
    auto got = player.GetStatic<JavaObjectPtr>("currentActivity");
    ASSERT_TRUE(got) << got.error();
    EXPECT_EQ(got.value(), activity);
    EXPECT_EQ(got.value()->Call<std::string>("getPackageName").value(), Application::identifier());
    // Both classes named to SetPlayerClass answer, so naming the second does not take the field
    // from the first.
    EXPECT_EQ(JavaClass::Find("com.test.Sdk").GetStatic<JavaObjectPtr>("currentActivity").value(), activity);
    EXPECT_EQ(JavaClass::Find("com.test.Sdk").CallStatic<int>("version").value(), 7);
    EXPECT_FALSE(player.SetStatic("currentActivity", nullptr)); // read-only
}

// The registry only decides whether a name can be found. Objects made earlier keep using their
// class after it is unregistered, while Clear also empties the classes themselves.
TEST_F(JavaBridgeTest, UnregisteredClassesAreNotFoundButTheirObjectsStillAnswer) {
    sdk->Method("ping", [](JavaObject&) { return true; });
    JavaObjectPtr o = JavaClass::Find("com.test.Sdk").New().value();
    EXPECT_EQ(JavaPeerRegistry::Names(), std::vector<std::string>{"com.test.Sdk"});
    EXPECT_TRUE(JavaPeerRegistry::Unregister("com.test.Sdk"));
    // The return value says whether the name was present, so removing it a second time gives
    // false.
    EXPECT_FALSE(JavaPeerRegistry::Unregister("com.test.Sdk"));
    EXPECT_FALSE(JavaClass::Find("com.test.Sdk"));
    EXPECT_TRUE(o->Call<bool>("ping").value());

    // Puts the same class back under its own name and then under a second one; a class can be
    // registered under several names.
    JavaPeerRegistry::Register(sdk);
    JavaPeerRegistry::Register("com.test.Alias", sdk);
    EXPECT_TRUE(JavaClass::Find("com.test.Alias"));
    JavaPeerRegistry::Clear();
    EXPECT_TRUE(JavaPeerRegistry::Names().empty());
    EXPECT_FALSE(o->Call<bool>("ping")); // a cleared class forgets its methods
}

// Uses no fixture because the world has to end inside the test body, where its effects can still
// be checked.
TEST(JavaPeerRegistryTest, PeersAndTheirObjectsEndWithTheEngine) {
    // Weak pointers watch the objects without keeping them alive, so expired() shows whether
    // anything else still does.
    std::weak_ptr<JavaPeerClass> cls;
    std::weak_ptr<JavaObject> obj, orphan;
    {
        TestWorld w;
        auto c = JavaPeerRegistry::Define("com.test.Cycle");
        JavaObjectPtr o = c->Instantiate();
        // Every way of holding on: a static field, an object holding itself, a method holding its
        // class, a recorded argument, the activity, and a class nobody registered.
        c->StaticField("instance", o).StaticMethod("keep", [c](JavaObjectPtr) {});
        o->SetField("self", o);
        // The call is recorded with its argument, so the class's own call list now holds the
        // object.
        JavaClass::Find("com.test.Cycle").CallStatic("keep", o);
        JavaBridge::SetCurrentActivity(o);
        auto internal = JavaPeerClass::Create("com.test.Internal");
        JavaObjectPtr io = internal->Instantiate();
        io->SetField("self", io);
        // c, o, internal and io were declared after w and are released before it. From then on
        // only the cycles and the engine's activity hold the objects, and the end of the world has
        // to break them.
        cls = c;
        obj = o;
        orphan = io;
    }
    EXPECT_TRUE(cls.expired());
    EXPECT_TRUE(obj.expired());
    EXPECT_TRUE(orphan.expired());

    // A second world must start with an empty registry and no activity, or one test could affect
    // the next.
    TestWorld next;
    EXPECT_FALSE(JavaPeerRegistry::Contains("com.test.Cycle"));
    EXPECT_FALSE(JavaClass::Find("com.test.Cycle"));
    EXPECT_EQ(JavaBridge::CurrentActivity(), nullptr);
}

// Two Listeners with a Bystander between them show that a message goes to every component that has
// the handler, and that one without it does not stop the rest.
TEST_F(JavaBridgeTest, MessagesFromAnotherThreadArriveInOrderOnTheMainThreadNextFrame) {
    GameObject* go = w.Create("SdkReceiver");
    auto* first = go->AddComponent<Listener>();
    go->AddComponent<Bystander>();
    auto* second = go->AddComponent<Listener>();
    w.Step();

    std::vector<std::string> sent;
    for (int i = 0; i < 50; ++i)
        sent.push_back("event " + std::to_string(i));
    // sent is captured by reference and read on the other thread, so the thread must be joined
    // before the test compares or leaves it. The join also ensures that all 50 messages are queued
    // before the next Step.
    std::thread java([&] {
        for (const std::string& s : sent)
            JavaBridge::SendMessage("SdkReceiver", "OnSdkEvent", s);
    });
    java.join();
    // Nothing has run yet: sending only queues and never calls the handler on the sender's thread.
    EXPECT_TRUE(first->got.empty());

    const int64_t frame = Time::frameCount();
    w.Step();
    // The whole queue is delivered in one frame, in sending order, to both Listeners.
    EXPECT_EQ(first->got, sent);
    EXPECT_EQ(second->got, sent);
    EXPECT_TRUE(first->onMainThread);
    EXPECT_EQ(first->frame, frame + 1);
    // The Bystander lacks the method, but that is no cause for a warning as long as another
    // component took the message.
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
}

// The five sends cover an unknown object, an object without a handler, an inactive object, an
// unknown method and one good message. The good one comes last, so it also shows that earlier
// failures do not stop the queue.
TEST_F(JavaBridgeTest, MessagesWithoutAReceiverAreLoggedAndDropped) {
    GameObject* go = w.Create("SdkReceiver");
    auto* listener = go->AddComponent<Listener>();
    w.Create("Quiet")->AddComponent<Bystander>();
    GameObject* hidden = w.Create("Hidden");
    auto* hiddenListener = hidden->AddComponent<Listener>();
    hidden->SetActive(false);

    JavaBridge::SendMessage("Nobody", "OnSdkEvent", "a");
    JavaBridge::SendMessage("Quiet", "OnSdkEvent", "b");
    JavaBridge::SendMessage("Hidden", "OnSdkEvent", "c");
    JavaBridge::SendMessage("SdkReceiver", "OnMissing", "d");
    JavaBridge::SendMessage("SdkReceiver", "OnSdkEvent", "e");
    w.Step();

    EXPECT_EQ(listener->got, std::vector<std::string>{"e"});
    EXPECT_TRUE(hiddenListener->got.empty());
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "'Nobody'"), 1) << w.log().Dump();
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "'Quiet'"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "'Hidden'"), 1);
    EXPECT_EQ(w.log().Count(LogLevel::Warning, "OnMissing"), 1);
    // A second frame must not deliver "e" again.
    w.Step();
    EXPECT_EQ(listener->got.size(), 1u);
}
