/*
 * Simulates a payment SDK whose charges are answered at once, after a delay, or by hand. OnPay()
 * records each charge in purchases_ and, unless it can be answered immediately, queues a Waiting
 * entry that points back to it by index. Tick(), run from the engine's input phase, sends the
 * answers that have come due, while Answer() settles the oldest waiting one whatever its delay.
 * The mutex guards settings and charges, and messages are sent only after it is released, so a
 * receiver may call back into the peer.
 */
#include "engine/device/peers/PaymentTarvicPeer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaException.h"
#include "engine/device/JavaValue.h"
#include "engine/device/peers/PeerSettings.h"

#include <charconv>
#include <utility>

namespace eng {

// Every missing or mistyped setting keeps its default, so a partial document is enough; one that
// is not an object gives the defaults throughout.
PaymentTarvicPeer::Settings PaymentTarvicPeer::ParseSettings(const nlohmann::json& doc) {
    Settings s;
    if (!doc.is_object()) return s;
    s.musicOn = PeerSettings::Get<bool>(doc, "musicOn", s.musicOn);
    s.moreGame = PeerSettings::Get<bool>(doc, "moreGame", s.moreGame);
    s.about = PeerSettings::Get<std::string>(doc, "about", s.about);
    s.help = PeerSettings::Get<std::string>(doc, "help", s.help);
    s.internet = PeerSettings::Get<bool>(doc, "internet", s.internet);
    s.carrier = PeerSettings::Get<std::string>(doc, "carrier", s.carrier);
    s.bwc = PeerSettings::Get<bool>(doc, "bwc", s.bwc);
    s.isCT = PeerSettings::Get<bool>(doc, "isCT", s.isCT);
    s.payResult = PeerSettings::Get<std::string>(doc, "payResult", s.payResult);
    s.payDelayFrames = PeerSettings::Get<int>(doc, "payDelayFrames", s.payDelayFrames);
    s.payDelaySeconds = PeerSettings::Get<float>(doc, "payDelaySeconds", s.payDelaySeconds);
    if (auto it = doc.find("payResults"); it != doc.end()) {
        if (!it->is_object()) {
            Log::Error("Simulated device: setting \"payResults\" is not an object of pay points; ignored");
        } else {
            for (const auto& [key, value] : it->items()) {
                int point = 0;
                const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), point);
                // The whole key must be a number: "7" gives pay point 7, while "7a" stops before
                // the end and is logged and skipped. One bad entry does not discard the others.
                if (ec != std::errc() || end != key.data() + key.size() || !value.is_string()) {
                    Log::Error("Simulated device: payResults entry \"", key, "\" is not a pay point with a result");
                    continue;
                }
                // Keys that parse to the same number overwrite each other in the document's key
                // order.
                s.payResults[point] = value.get<std::string>();
            }
        }
    }
    return s;
}

PaymentTarvicPeer::Settings PaymentTarvicPeer::LoadSettings() {
    return ParseSettings(PeerSettings::Load(kSettingsFile));
}

std::shared_ptr<PaymentTarvicPeer> PaymentTarvicPeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<PaymentTarvicPeer> PaymentTarvicPeer::Register(Settings settings) {
    auto peer = std::make_shared<PaymentTarvicPeer>();
    peer->settings_ = std::move(settings);
    auto c = peer->DefineClass(kClassName);
    // Weak, because the class's methods hold the peer; a strong pointer back would form a cycle
    // that keeps both alive.
    peer->class_ = c;

    auto needActivity = [](const JavaObjectPtr& activity, const char* method) {
        if (!activity) throw JavaException(std::string(method) + ": no activity", "java.lang.NullPointerException");
    };

    // Only "init" insists on an activity; a null one raises the Java exception before started_ is
    // set.
    c->StaticMethod("init",
                    [peer, needActivity](JavaObjectPtr activity) {
                        needActivity(activity, "init");
                        std::lock_guard lock(peer->mutex_);
                        peer->started_ = true;
                    })
        .StaticMethod("pay",
                      [peer](JavaObjectPtr, int payPoint, std::string objectName, std::string method) {
                          peer->OnPay(payPoint, std::move(objectName), std::move(method));
                      })
        .StaticMethod("exitGame", [](JavaObjectPtr) {})
        .StaticMethod("pause", [](JavaObjectPtr) {})
        .StaticMethod("getaboutstr", [peer] { return peer->settings().about; })
        .StaticMethod("gethelpstr", [peer] { return peer->settings().help; })
        .StaticMethod("isMusicon", [peer] { return peer->settings().musicOn; })
        .StaticMethod("haveMoreGame", [peer] { return peer->settings().moreGame; })
        .StaticMethod("startMoreGame", [](JavaObjectPtr) {})
        .StaticMethod("IsHaveInternet", [peer](JavaObjectPtr) { return peer->settings().internet; })
        .StaticMethod("initOperator", [](JavaObjectPtr) {})
        .StaticMethod("setMobileNet", [](JavaObjectPtr, bool) {})
        .StaticMethod("getPcardType", [peer](JavaObjectPtr) { return peer->settings().carrier; })
        .StaticMethod("getBwc", [peer] { return peer->settings().bwc; })
        .StaticMethod("isCT", [peer] { return peer->settings().isCT; })
        // The page on top, from the page tracker; only recorded.
        .StaticMethod("setMapid", [](std::vector<JavaValue>&) {});
    MakeCurrent(peer);
    // The hook holds the peer weakly, so it does not prolong its life and does nothing once the
    // peer is gone. Without an engine there is no hook, and delayed charges stay pending until
    // Answer().
    if (Engine* e = Engine::Current()) {
        std::weak_ptr<PaymentTarvicPeer> weak = peer;
        e->AddHook(FramePhase::Input, [weak] {
            if (auto p = weak.lock()) p->Tick();
        });
    }
    return peer;
}

PaymentTarvicPeer::Settings PaymentTarvicPeer::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void PaymentTarvicPeer::SetSettings(Settings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

bool PaymentTarvicPeer::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::vector<PaymentTarvicPeer::Purchase> PaymentTarvicPeer::purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

std::vector<PaymentTarvicPeer::Purchase> PaymentTarvicPeer::pending() const {
    std::lock_guard lock(mutex_);
    std::vector<Purchase> out;
    // The indices stay valid because purchases_ only grows, and waiting_ keeps the order in which
    // the charges came.
    for (const Waiting& w : waiting_)
        out.push_back(purchases_[w.index]);
    return out;
}

void PaymentTarvicPeer::OnPay(int payPoint, std::string objectName, std::string method) {
    Purchase p;
    bool now = false;
    {
        std::lock_guard lock(mutex_);
        // The result is fixed when the charge is made, so later settings do not alter it. With
        // payResult "success" and payResults {"7": "cancel"}, point 7 is cancelled and point 8
        // succeeds.
        auto it = settings_.payResults.find(payPoint);
        p = {payPoint, std::move(objectName), std::move(method),
             it != settings_.payResults.end() ? it->second : settings_.payResult};
        purchases_.push_back(p);
        Waiting w;
        w.index = purchases_.size() - 1;
        w.framesLeft = settings_.payDelayFrames;
        // A delay in seconds takes precedence over the frame count, since a dueAt of 0 or more
        // makes Tick() ignore framesLeft.
        if (settings_.payDelaySeconds > 0.f) w.dueAt = Time::realtimeAsDouble() + settings_.payDelaySeconds;
        // Answered inside the "pay" call itself only when the result is not held and neither delay
        // applies.
        now = p.result != kHold && w.dueAt < 0 && w.framesLeft <= 0;
        if (!now) waiting_.push_back(w);
    }
    if (now) JavaBridge::SendMessage(p.objectName, p.method, p.result);
}

// The given result replaces the recorded one, so purchases() shows what was really sent. This
// works for held charges and for those still counting down.
bool PaymentTarvicPeer::Answer(const std::string& result) {
    Purchase p;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) return false;
        Purchase& rec = purchases_[waiting_.front().index];
        rec.result = result;
        p = rec;
        waiting_.erase(waiting_.begin());
    }
    JavaBridge::SendMessage(p.objectName, p.method, p.result);
    return true;
}

void PaymentTarvicPeer::Tick() {
    std::vector<Purchase> due;
    {
        std::lock_guard lock(mutex_);
        const double now = Time::realtimeAsDouble();
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            const Purchase& p = purchases_[it->index];
            // Held charges do not count down and do not block those behind them, which may be
            // answered first.
            if (p.result == kHold) {
                ++it;
                continue;
            }
            // Frames are counted down before the test: a delay of 30 is answered on the 30th
            // Tick() after the charge, a delay of 1 on the next.
            const bool ready = it->dueAt >= 0 ? now >= it->dueAt : --it->framesLeft <= 0;
            if (ready) {
                due.push_back(p);
                it = waiting_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Sent from a copy after the scan, so a charge made in reply to a message can join waiting_
    // without disturbing the loop.
    for (const Purchase& p : due)
        JavaBridge::SendMessage(p.objectName, p.method, p.result);
}

// The class keeps the call record, so once it is gone the record reads as empty.
std::vector<JavaCall> PaymentTarvicPeer::calls() const {
    auto c = class_.lock();
    return c ? c->calls() : std::vector<JavaCall>{};
}

std::vector<JavaCall> PaymentTarvicPeer::CallsTo(const std::string& method) const {
    auto c = class_.lock();
    return c ? c->CallsTo(method) : std::vector<JavaCall>{};
}

int PaymentTarvicPeer::CallCount(const std::string& method) const {
    auto c = class_.lock();
    return c ? c->CallCount(method) : 0;
}

} // namespace eng
