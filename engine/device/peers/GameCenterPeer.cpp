/*
 * Simulates the game-centre SDK: Register defines a Java class whose handlers read or change one
 * shared peer. The game's calls are answered by a return value or a Java message, while the
 * setters and Push methods let the hosting code play the server's side. Settings, used codes, open
 * pages and start-up flags are guarded by mutex_. Code that sends a message gives the mutex up
 * first, since Send and settings() take it themselves and the receiver may call back in. initAPIT
 * has to precede doInit for the peer to count as started.
 */
#include "engine/device/peers/GameCenterPeer.h"

#include "engine/core/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaException.h"
#include "engine/device/peers/PeerSettings.h"

namespace eng {

GameCenterPeer::Settings GameCenterPeer::LoadSettings() {
    const nlohmann::json doc = PeerSettings::Load(kSettingsFile);
    Settings s;
    s.gameRecordPermit = PeerSettings::Get<std::string>(doc, "gameRecordPermit", s.gameRecordPermit);
    s.accountLogoutReply = PeerSettings::Get<std::string>(doc, "accountLogoutReply", s.accountLogoutReply);
    s.answerAccountLogout = PeerSettings::Get<bool>(doc, "answerAccountLogout", s.answerAccountLogout);
    s.closePagesAtOnce = PeerSettings::Get<bool>(doc, "closePagesAtOnce", s.closePagesAtOnce);
    s.bridgeObject = PeerSettings::Get<std::string>(doc, "bridgeObject", s.bridgeObject);
    s.channelId = PeerSettings::Get<std::string>(doc, "channelId", s.channelId);
    s.uid = PeerSettings::Get<std::string>(doc, "uid", s.uid);
    s.nickName = PeerSettings::Get<std::string>(doc, "nickName", s.nickName);
    s.acceptNickName = PeerSettings::Get<bool>(doc, "acceptNickName", s.acceptNickName);
    s.neverReadMailNum = PeerSettings::Get<int>(doc, "neverReadMailNum", s.neverReadMailNum);
    s.activityPage = PeerSettings::Get<bool>(doc, "activityPage", s.activityPage);
    s.rankReply = PeerSettings::Get<std::string>(doc, "rankReply", s.rankReply);
    // Either form ends up as reply text: an object is wrapped by PacksListReply, a string is used
    // as it stands. With any other type, or no such key, the text stays empty and getPacksListT
    // sends nothing.
    if (auto it = doc.find("packsList"); it != doc.end()) {
        if (it->is_object())
            s.packsListReply = PacksListReply(*it);
        else if (it->is_string())
            s.packsListReply = it->get<std::string>();
        else
            Log::Error("Simulated device: setting \"packsList\" is neither the switches nor a reply text; none sent");
    }
    if (auto it = doc.find("cdKeys"); it != doc.end()) {
        if (!it->is_object()) {
            Log::Error("Simulated device: setting \"cdKeys\" is not an object of codes; no code works");
        } else {
            for (const auto& [code, rewards] : it->items()) {
                // The rewards are gathered aside and stored only if every entry is a string, so a
                // code is taken whole or not at all: {"A": ["1_1_100", 5]} drops A, while an empty
                // array gives a valid code without rewards.
                std::vector<std::string> list;
                bool ok = rewards.is_array();
                if (ok)
                    for (const nlohmann::json& r : rewards) {
                        if (!r.is_string()) {
                            ok = false;
                            break;
                        }
                        list.push_back(r.get<std::string>());
                    }
                if (!ok) {
                    Log::Error("Simulated device: gift code \"", code, "\" does not list reward texts; skipped");
                    continue;
                }
                s.cdKeys[code] = std::move(list);
            }
        }
    }
    return s;
}

std::string GameCenterPeer::PacksListReply(const nlohmann::json& param) {
    // The replace handler puts a substitute character where text is not valid UTF-8; the default
    // handler would throw out of dump.
    return nlohmann::json{{"status", 1}, {"param", param}}.dump(-1, ' ', false,
                                                                nlohmann::json::error_handler_t::replace);
}

// The reply form shared by gift codes and reward pushes: status 1 with "1_1_100" gives
// {"data":["1_1_100"],"status":1}.
std::string GameCenterPeer::Rewards(int status, const std::vector<std::string>& rewards) {
    return nlohmann::json{{"status", status}, {"data", rewards}}.dump(-1, ' ', false,
                                                                      nlohmann::json::error_handler_t::replace);
}

std::shared_ptr<GameCenterPeer> GameCenterPeer::Register() {
    return Register(LoadSettings());
}

std::shared_ptr<GameCenterPeer> GameCenterPeer::Register(Settings settings) {
    auto peer = std::make_shared<GameCenterPeer>();
    peer->settings_ = std::move(settings);
    auto c = peer->DefineClass(kClassName);
    // Kept weak because the handlers below hold the peer by shared_ptr; a strong reference back to
    // the class would keep both alive forever.
    peer->class_ = c;

    c->StaticMethod("initAPIT",
                    [peer](JavaObjectPtr activity, int appId, std::string) {
                        // Throws before any state changes, so a failed call leaves the earlier
                        // application id and flags as they were.
                        if (!activity) throw JavaException("initAPIT: no activity", "java.lang.NullPointerException");
                        std::lock_guard lock(peer->mutex_);
                        peer->appId_ = appId;
                        peer->initialized_ = true;
                    })
        .StaticMethod("doInit",
                      [peer](int, std::string) {
                          std::lock_guard lock(peer->mutex_);
                          if (!peer->initialized_) Log::Warning("SdkAPI.doInit before initAPIT");
                          // Copies the flag as it is now. After doInit comes too early, a later
                          // initAPIT does not start the peer by itself; doInit has to be called
                          // again.
                          peer->started_ = peer->initialized_;
                      })
        .StaticMethod("AccountLogout",
                      [peer](std::string objectName, std::string methodName) {
                          // One copy supplies both the switch and the reply. The answer goes to
                          // the object named in the call, not to bridgeObject.
                          const Settings s = peer->settings();
                          if (s.answerAccountLogout)
                              JavaBridge::SendMessage(std::move(objectName), std::move(methodName),
                                                      s.accountLogoutReply);
                      })
        .StaticMethod("getGameRecordPermit", [peer] { return peer->settings().gameRecordPermit; })
        .StaticMethod("ShowPersionInfo", [](std::string) {})
        .StaticMethod("ShowSDKInfo", [] {})
        .StaticMethod("showPortH5Page",
                      [peer](std::string url, std::string objectName, std::string methodName) {
                          {
                              // The scope ends the lock before settings() and ClosePages() below,
                              // which lock the same mutex.
                              std::lock_guard lock(peer->mutex_);
                              peer->pages_.push_back({std::move(url), std::move(objectName), std::move(methodName)});
                          }
                          // ClosePages empties the whole list, so pages left open while the
                          // setting was off are closed and reported here too.
                          if (peer->settings().closePagesAtOnce) peer->ClosePages();
                      })
        .StaticMethod("jumpUserprivacyPage", [] {})
        .StaticMethod("jumpUserServerPage", [] {})
        .StaticMethod("Controlprivacy", [] {})
        .StaticMethod("getPacksListT",
                      [peer](std::string method) {
                          // Taken once, so the text tested for emptiness is the text sent, even if
                          // SetPacksListReply runs in between.
                          const std::string reply = peer->settings().packsListReply;
                          if (!reply.empty()) peer->Send(method, reply);
                      })
        .StaticMethod("getChannelId", [peer] { return peer->settings().channelId; })
        .StaticMethod("getUid", [peer] { return peer->settings().uid; })
        .StaticMethod("getNickNameT", [peer] { return peer->settings().nickName; })
        .StaticMethod("updateNickNameT",
                      [peer](std::string name, std::string method) {
                          bool accepted = false;
                          {
                              // The permission check and the rename share one lock, so a
                              // concurrent SetAcceptNickName falls before or after both. A refused
                              // name leaves the old one in place.
                              std::lock_guard lock(peer->mutex_);
                              accepted = peer->settings_.acceptNickName;
                              if (accepted) peer->settings_.nickName = name;
                          }
                          peer->Send(method, accepted ? "{\"status\":1}" : "{\"status\":0,\"msg\":\"昵称不可用\"}");
                      })
        .StaticMethod("getCDKeyT",
                      [peer](std::string code, std::string method) {
                          std::vector<std::string> rewards;
                          bool valid = false;
                          {
                              // Lookup and marking as used happen under one lock; otherwise two
                              // threads offering the same code could both be granted it. The
                              // rewards are copied out because the map may change once the lock is
                              // gone.
                              std::lock_guard lock(peer->mutex_);
                              auto it = peer->settings_.cdKeys.find(code);
                              valid = it != peer->settings_.cdKeys.end() && !peer->usedCdKeys_.count(code);
                              if (valid) {
                                  rewards = it->second;
                                  peer->usedCdKeys_.insert(code);
                              }
                          }
                          // An unknown code and one already used get the same refusal. With "CODE"
                          // listed, the first call answers status 1 and its rewards, the second
                          // status 0.
                          peer->Send(method, valid ? Rewards(1, rewards) : "{\"status\":0,\"msg\":\"兑换码无效\"}");
                      })
        .StaticMethod("getNeverReadMailNum", [peer] { return peer->settings().neverReadMailNum; })
        .StaticMethod("getMailPage", [] {})
        .StaticMethod("showKefu", [] {})
        .StaticMethod("getAdPage", [] {})
        .StaticMethod("getSignPage", [] {})
        .StaticMethod("showInitAdByPositionT", [](int) {})
        .StaticMethod("getActivityPage", [peer] { return peer->settings().activityPage; })
        .StaticMethod("setPlayerScore", [](int) {})
        .StaticMethod("setPlayerDayCharge", [](int) {})
        .StaticMethod("setPlayerTotalPrice", [](int) {})
        .StaticMethod("setPlayerLevel", [](int) {})
        .StaticMethod("setPlayerDropCount", [](std::string) {})
        .StaticMethod("getAddRankT",
                      [peer](std::string, std::string method) { peer->Send(method, peer->settings().rankReply); })
        .StaticMethod("uploadRankDataT", [](std::string) {})
        .StaticMethod("setGameScore", [](int) {})
        .StaticMethod("setGameTime", [](int) {})
        .StaticMethod("setGameDistance", [](int) {})
        .StaticMethod("setGameDeadRoadName", [](int) {})
        .StaticMethod("setGameOtherScore", [](int) {})
        .StaticMethod("setGameBaseScore", [](int) {});
    // Comes last, so the peer becomes current with its methods already defined.
    MakeCurrent(peer);
    return peer;
}

GameCenterPeer::Settings GameCenterPeer::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

void GameCenterPeer::SetSettings(Settings settings) {
    std::lock_guard lock(mutex_);
    // Replaces the settings as a whole but not the record of used codes: a code redeemed earlier
    // stays refused even if the new settings list it.
    settings_ = std::move(settings);
}

void GameCenterPeer::SetChannelId(std::string channelId) {
    std::lock_guard lock(mutex_);
    settings_.channelId = std::move(channelId);
}

void GameCenterPeer::SetPacksListReply(std::string reply) {
    std::lock_guard lock(mutex_);
    settings_.packsListReply = std::move(reply);
}

void GameCenterPeer::SetAcceptNickName(bool accept) {
    std::lock_guard lock(mutex_);
    settings_.acceptNickName = accept;
}

void GameCenterPeer::AddCdKey(std::string code, std::vector<std::string> rewards) {
    std::lock_guard lock(mutex_);
    // Makes a used code redeemable again. It must run before the next line, which moves `code`
    // away and would leave nothing dependable to erase.
    usedCdKeys_.erase(code);
    settings_.cdKeys[std::move(code)] = std::move(rewards);
}

void GameCenterPeer::SetNeverReadMailNum(int count) {
    {
        // The count is stored before the message goes out, so a receiver that reacts by calling
        // getNeverReadMailNum reads the new value. The message itself carries no number. The lock
        // ends first because Send takes it.
        std::lock_guard lock(mutex_);
        settings_.neverReadMailNum = count;
    }
    Send("GetNeverReadMailNum", "");
}

void GameCenterPeer::SetActivityPage(bool shown) {
    std::lock_guard lock(mutex_);
    // Unlike the mail count, this sends no message; the game sees the change at its next
    // getActivityPage call.
    settings_.activityPage = shown;
}

void GameCenterPeer::PushUserItems(const std::vector<std::string>& rewards) {
    // Uses the same text as a granted gift code, so the method name is what tells the receiver
    // which of the two arrived.
    Send("addUserItem", Rewards(1, rewards));
}

void GameCenterPeer::PushUserReward(const std::vector<std::string>& rewards) {
    Send("giveUserReward", Rewards(1, rewards));
}

void GameCenterPeer::PushDiscount(int chargeId, const std::string& rewards) {
    // Here "data" is one string rather than an array, and there is no status: PushDiscount(5,
    // "1_1_100,2_1_5") sends {"chargeId":5,"data":"1_1_100,2_1_5"}.
    Send("discount", nlohmann::json{{"chargeId", chargeId}, {"data", rewards}}.dump(
                         -1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void GameCenterPeer::PushLogin360() {
    // Goes to bridgeObject and ignores ChannelSdkPeer's settings, although that peer sends the
    // same message name for its own login.
    Send("LoginQHSuccess", "");
}

void GameCenterPeer::PushLoginAnZhi() {
    Send("LoginAZSuccess", "");
}

void GameCenterPeer::Send(const std::string& method, const std::string& text) {
    // settings() locks and returns a copy, so callers must not hold mutex_ here, and none is held
    // during the send.
    JavaBridge::SendMessage(settings().bridgeObject, method, text);
}

std::set<std::string> GameCenterPeer::usedCdKeys() const {
    std::lock_guard lock(mutex_);
    return usedCdKeys_;
}

bool GameCenterPeer::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

int GameCenterPeer::appId() const {
    // Stays 0 until initAPIT succeeds; a repeated initAPIT overwrites it.
    std::lock_guard lock(mutex_);
    return appId_;
}

std::vector<GameCenterPeer::Page> GameCenterPeer::openPages() const {
    std::lock_guard lock(mutex_);
    return pages_;
}

void GameCenterPeer::ClosePages() {
    std::vector<Page> closing;
    {
        std::lock_guard lock(mutex_);
        // Taking the list over in one step means no page is reported twice. A page opened by a
        // receiver during the loop lands in the emptied list and is not part of this round.
        closing.swap(pages_);
    }
    for (Page& page : closing)
        JavaBridge::SendMessage(std::move(page.objectName), std::move(page.methodName), "");
}

std::vector<JavaCall> GameCenterPeer::calls() const {
    // Gives an empty list once the class is gone, or if the peer was not built by Register.
    auto c = class_.lock();
    return c ? c->calls() : std::vector<JavaCall>{};
}

int GameCenterPeer::CallCount(const std::string& method) const {
    auto c = class_.lock();
    return c ? c->CallCount(method) : 0;
}

} // namespace eng
