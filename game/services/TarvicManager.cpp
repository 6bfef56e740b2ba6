/*
 * Passes the game's requests to a Java SDK class through static calls and turns the answers into
 * switches, rewards and tips. Awake finds the class, and where it is not found mJavaClass stays
 * unset, which each method tests before it calls Java. Requests that expect an answer hand Java
 * the name of a callback method, and the reply comes back later as JSON text to that method.
 * Replies pass through the parse and check helpers at the top before they change state, and
 * rewards reach the game state through addData. The offer switches have two writers,
 * getPacksListBack and initPusePaymentData, so the order in which they run decides the final
 * values.
 */
#include "game/services/TarvicManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/Application.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaObject.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/BuildChannnel.h"
#include "game/core/Data.h"
#include "game/core/GamePrefs.h"
#include "game/core/InitSet.h"
#include "game/modes/PanelSetNickName.h"
#include "game/sdk/SdkText.h"
#include "game/services/CDKeyPanel.h"
#include "game/services/ChargeLog.h"
#include "game/services/Logment.h"
#include "game/services/Payment.h"
#include "game/services/StepLoggerManager.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using eng::Log;
using nlohmann::json;

// Set in Awake and cleared in OnDestroy, so code that goes through it has to expect null outside
// that span, as GetChannelID and GetNickName do.
TarvicManager* TarvicManager::self = nullptr;

namespace {

// The packs-list keys, in the order they are read; getPacksListBack indexes its values by this table.
constexpr const char* kPacksKeys[] = {"ShowBtUI",        "bePopTwice",   "bePopRole",   "ShowBigGold", "RandomControl",
                                      "is4399",          "beStationBuy", "beRepairBtn", "beLaborDay",  "ShowLoginVIP",
                                      "ShowCarportGift", "SmallBtUI",    "datetime",    "ShowGiftsbox"};

// Used for log messages. The replace handler matters because the default one throws on invalid
// UTF-8, and a bad server text must not turn a warning into an exception.
std::string Show(const json& v) {
    return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A server value as the text it was sent as: texts as they are, numbers in their shortest form (a whole
// float as a whole number), true and false as 1 and 0. Nothing for null, arrays and objects.
std::optional<std::string> ValueText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    // A whole float loses its fraction so that later text comparisons match: 1.0 becomes "1" and
    // 0.0 becomes "0", while 2.5 stays "2.5". The 1e15 bound keeps the cast within long long and
    // within the range where a double holds whole numbers exactly.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
        return v.dump();
    }
    // Booleans take the same "1" and "0" as numbers, so the switch tests in getPacksListBack need
    // no separate case for them.
    if (v.is_boolean()) return std::string(v.get<bool>() ? "1" : "0");
    return std::nullopt;
}

// The reply as a JSON object; nothing (logged) when it is not one.
std::optional<json> ParseObject(const char* what, const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, which
    // is what the next test looks for.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("TarvicManager: ", what, " reply is not JSON; refused: ", text);
        return std::nullopt;
    }
    if (!doc.is_object()) {
        Log::Error("TarvicManager: ", what, " reply is not a JSON object; refused: ", text);
        return std::nullopt;
    }
    return doc;
}

// A server whole number: a JSON integer, or a text that reads as one ("1"), as some servers send their status.
std::optional<long long> WholeNumber(const json& v) {
    // A float is not accepted even when it is whole: 1 and "1" both give 1, but 1.0 gives nothing.
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_string()) {
        if (std::optional<std::int64_t> n = SdkText::Long(v.get_ref<const std::string&>())) return *n;
    }
    return std::nullopt;
}

// The reply's "status" as a whole number; nothing (logged) when it is missing or mistyped.
std::optional<long long> Status(const char* what, const json& doc) {
    auto it = doc.find("status");
    if (it == doc.end()) {
        Log::Error("TarvicManager: ", what, " reply has no \"status\"; refused");
        return std::nullopt;
    }
    std::optional<long long> status = WholeNumber(*it);
    if (!status)
        Log::Error("TarvicManager: ", what, " reply \"status\" ", Show(*it), " is not a whole number; refused");
    return status;
}

bool StatusIsOne(const char* what, const json& doc) {
    // An empty optional never equals 1, so a missing or mistyped status counts as a refusal
    // without a separate test.
    return Status(what, doc) == 1;
}

// The reply's "data" as reward texts. Elements that are not texts are skipped with a warning and the rest is
// kept; nothing (logged) when "data" is not a list, or when it held elements and none of them was a text.
std::optional<std::vector<std::string>> RewardList(const char* what, const json& doc) {
    auto it = doc.find("data");
    if (it == doc.end() || !it->is_array()) {
        Log::Error("TarvicManager: ", what, " reply \"data\" is not a list of rewards; refused");
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const json& e : *it) {
        if (!e.is_string()) {
            Log::Warning("TarvicManager: ", what, " reply reward ", Show(e), " is not a text; skipped");
            continue;
        }
        out.push_back(e.get<std::string>());
    }
    // An empty list from the server is a valid answer and is returned as such; only a list whose
    // elements were all skipped is refused. So [] gives no rewards, ["1_5_10", 7] gives one, and
    // [7] is an error.
    if (out.empty() && !it->empty()) {
        Log::Error("TarvicManager: ", what, " reply holds no reward text; refused");
        return std::nullopt;
    }
    return out;
}

bool IsAndroid() {
    return eng::Application::isMobilePlatform();
}

} // namespace

// The static pointer and the object's survival across scene loads are set up before the platform
// test, so the object is reachable and its fallbacks work on every platform. On the phone the same
// object must outlive scene changes because Java's replies are addressed to it.
void TarvicManager::Awake() {
    if (StepLoggerManager* steps = StepLoggerManager::Instance()) steps->SendStep(1);
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    // Leaving here keeps mJavaClass unset, and that is what selects the fallback branch in the
    // other methods.
    if (!IsAndroid()) return;
    mJavaClass = eng::JavaClass::Find(kJavaClass);
    if (!mJavaClass) return;
    eng::JavaObjectPtr activity = eng::JavaBridge::CurrentActivity();
    // Only the SDK start is skipped in this case. mJavaClass remains set, so later methods still
    // make their Java calls.
    if (!activity) {
        Log::Error("TarvicManager: no current activity; the game centre is not started");
        return;
    }
    if (auto r = mJavaClass.CallStatic("initAPIT", activity, appId, ""); !r)
        Log::Error("TarvicManager: initAPIT failed: ", r.error());
}

// Asks for the packs list, whose answer arrives in getPacksListBack, and restores what
// updateNameBack stored. The accepted flag lives in GamePrefs and the name in PlayerPrefs, so both
// stores have to be kept in step. Without a saved name the current NickName is kept.
void TarvicManager::Start() {
    if (mJavaClass) mJavaClass.CallStatic("getPacksListT", "getPacksListBack");
    beUpdateNickName = GamePrefs::GetInt("beUpdateNickName", 0) != 0;
    NickName = eng::PlayerPrefs::GetString("NickName", NickName);
}

void TarvicManager::OnDestroy() {
    // The test matters when a second instance has already taken over the pointer: destroying the
    // older one must not clear the newer one.
    if (self == this) self = nullptr;
}

// Refreshes channelId as a side effect. If the call fails, or there is no Java class, the previous
// value is kept and returned, so callers may get an older id or an empty one.
std::string TarvicManager::getChannelID() {
    if (mJavaClass) {
        eng::JavaResult<std::string> r = mJavaClass.CallStatic<std::string>("getChannelId");
        if (r)
            channelId = r.value();
        else
            Log::Error("TarvicManager: getChannelId failed: ", r.error());
    }
    return channelId;
}

ChannelID TarvicManager::GetChannelID() {
    // Without a live instance the id is empty, matches none of the cases below and ends as 通用.
    const std::string id = self ? self->getChannelID() : std::string();
    if (id == "1000000") return ChannelID::移动;
    if (id == "0002160") return ChannelID::电信;
    if (id == "2000000") return ChannelID::联通;
    if (id == "0001582") return ChannelID::移动MM;
    return ChannelID::通用;
}

bool TarvicManager::JudgeChannel() {
    const std::string id = getChannelID();
    return !id.empty() && std::find(ChannelIDs.begin(), ChannelIDs.end(), id) != ChannelIDs.end();
}

// Supplies the carrier and the confirmation switch from Payment; the rules themselves are in the
// overload below.
void TarvicManager::initPusePaymentData() {
    initPusePaymentData(Payment::GetPcardType(), Payment::GetBWC());
}

// Applies its rules in layers, from channel to InitSet overrides to build channel, and a later
// layer wins over an earlier one. Moving a step therefore changes the result. Several rules only
// switch a value one way and otherwise leave what was there, for instance from an earlier
// packs-list reply.
void TarvicManager::initPusePaymentData(const std::string& carrier, bool channelBWC) {
    InitSet* set = InitSet::self;
    // This mode fixes its own set of switches and skips everything below, including the channel
    // refresh in JudgeChannel. ShowBigGold, is4399, beGetBWC and beShowGift001 keep their values.
    // getPacksListBack returns early on the same flag, so a server reply does not undo these
    // settings.
    if (set && set->beNewADVersion) {
        bePopRole = beStationBuy = beLaborDay = ShowBtUI = ShowCarportGift = false;
        SmallBtUI = 0;
        bePopTwice = RandomControl = beRepairBtn = ShowLoginVIP = true;
        return;
    }
    // JudgeChannel also refreshes channelId, so the comparisons with channelId further down depend
    // on this call coming first.
    if (JudgeChannel()) {
        ShowBtUI = bePopRole = ShowBigGold = RandomControl = is4399 = beStationBuy = beRepairBtn = beGetBWC =
            ShowCarportGift = false;
        bePopTwice = true;
        SmallBtUI = 0;
        if (set) set->BeDisappearLottery = true;
        PanelBuyMonth::BeShowBuyMonthGift = false;
        // Both conditions are needed here: carrier "CM" on channel "1000000" gives true, while
        // "CM" on "2000000" gives false. On channels outside ChannelIDs the carrier alone decides.
        beShowGift001 = carrier == "CM" && (channelId == "1000000" || channelId == "0001582");
    } else {
        Log::Debug("手机卡 === ", carrier);
        Log::Debug("渠道号 === ", channelId);
        PanelBuyMonth::BeShowBuyMonthGift = false;
        beShowGift001 = carrier == "CM";
        if (channelId == "0002275" || channelId == "0001142") ShowBtUI = false;
        static const std::vector<std::string> noConfirm = {"0000699", "0001062", "0001142", "0002275", "0002427"};
        // Only ever turns beGetBWC on. With channelBWC false, or on a listed channel such as
        // "0000699", the earlier value stays.
        if (channelBWC && std::find(noConfirm.begin(), noConfirm.end(), channelId) == noConfirm.end()) beGetBWC = true;
    }
    if (channelId == "2000000") ShowLoginVIP = false;
    // Comes after the channel rules so that it can switch back on what they cleared: on "1000000"
    // ShowBtUI was just set to false and becomes true again. ShowLoginVIP is not in the list, so
    // the "2000000" rule above still holds.
    if (set && set->popUpPayment) {
        ShowBtUI = bePopTwice = bePopRole = ShowBigGold = beShowGift001 = ShowCarportGift = RandomControl = is4399 =
            beStationBuy = beRepairBtn = true;
        PanelBuyMonth::BeShowBuyMonthGift = true;
    }
    if (set && set->beShowLabourDay) beLaborDay = true;
    if (set && set->beTestBWC) beGetBWC = true;
    // Tested after beTestBWC, so closing wins when both flags are set.
    if (set && set->beCloseBWC) beGetBWC = false;
    // Without an InitSet the build counts as 通用, which leaves is4399 alone. For builds other than
    // 通用 and V_4399 this last step clears is4399 even if popUpPayment has just set it.
    const BuildChannnel build = set ? set->buildChannel : BuildChannnel::通用;
    if (build != BuildChannnel::通用 && build != BuildChannnel::V_4399) is4399 = false;
}

// Has two different fallbacks: the fixed editor id without a Java class, but an empty text when
// the call itself fails. In the second case GetNickName yields just the "玩家_" prefix.
std::string TarvicManager::GetUserId() {
    if (!mJavaClass) return kEditorUserId;
    eng::JavaResult<std::string> r = mJavaClass.CallStatic<std::string>("getUid");
    if (!r) Log::Error("TarvicManager: getUid failed: ", r.error());
    return r.value_or("");
}

std::string TarvicManager::GetNickName() {
    return "玩家_" + (self ? self->GetUserId() : std::string(kEditorUserId));
}

// Asks the SDK for the name and falls back to the default built by GetNickName when there is no
// Java class or the call fails. It does not read or change the NickName field.
std::string TarvicManager::getNickName() {
    if (!mJavaClass) return GetNickName();
    eng::JavaResult<std::string> r = mJavaClass.CallStatic<std::string>("getNickNameT");
    if (!r) {
        Log::Error("TarvicManager: getNickNameT failed: ", r.error());
        return GetNickName();
    }
    Log::Debug("getNickNameT: ", r.value());
    return r.value();
}

void TarvicManager::updateNickName(const std::string& name) {
    // Kept before any answer can come, because updateNameBack takes the accepted name from this
    // field and not from the reply. The branches below may call it before this method returns.
    setNickName = name;
    // Tested before the Java class, so in this mode the name is accepted locally and never sent.
    // Local answers use the same JSON form as the server's, so saving and informing the panel
    // follow one path.
    if (InitSet::self && InitSet::self->beInter) {
        updateNameBack("{\"status\":1}");
        return;
    }
    if (!mJavaClass) {
        updateNameBack("{\"status\":0}");
        return;
    }
    if (auto r = mJavaClass.CallStatic("updateNickNameT", name, "updateNameBack"); !r) {
        // No answer will come: the panel must not wait for one.
        Log::Error("TarvicManager: updateNickNameT failed: ", r.error());
        updateNameBack("{\"status\":0}");
    }
}

// Ends every rename attempt, whether the answer came from Java or was made up by updateNickName.
// Success stays false unless a readable status says otherwise, so a malformed reply shows the
// failure tip and still reaches the panel.
void TarvicManager::updateNameBack(const std::string& text) {
    bool success = false;
    if (text.find("status") != std::string::npos) {
        if (std::optional<json> doc = ParseObject("nickname", text)) {
            const std::optional<long long> status = Status("nickname", *doc);
            // Any status other than zero is accepted here, so 2 counts as success. Gift codes and
            // granted items are stricter and require exactly 1.
            success = status && *status != 0;
        }
    } else {
        Log::Warning("TarvicManager: nickname reply without status: ", text);
    }
    if (success) {
        beUpdateNickName = true;
        GamePrefs::SetInt("beUpdateNickName", 1);
        NickName = setNickName;
        eng::PlayerPrefs::SetString("NickName", NickName);
        if (!GamePrefs::Save())
            Log::Warning("TarvicManager: the nickname is not saved yet; it stays pending for the next save");
    } else {
        ShowTip(kNickNameFailTip);
    }
    // Runs after success and failure alike, since an open panel waits for the outcome.
    if (PanelSetNickName::bePanelActive()) PanelSetNickName::self->UpdateNickNameBack(success);
}

// The panel closes at once, without waiting for the server; the outcome is shown later as a tip by
// getCdkeyBack. Without a Java class the panel closes and no tip follows.
void TarvicManager::getCdKey(const std::string& code) {
    if (mJavaClass) mJavaClass.CallStatic("getCDKeyT", code, "getCdkeyBack");
    if (PanelMainMenu::self && PanelMainMenu::self->cdKeyPanel) PanelMainMenu::self->cdKeyPanel->closePanel();
}

void TarvicManager::getCdkeyBack(const std::string& text) {
    Log::Error("getCdkeyBack: ", text);
    // Starts as the failure text and is replaced only once the status is 1 and the reward list is
    // usable, so each refused reply ends in the same tip.
    std::string message = kCdKeyFailTip;
    if (text.find("status") != std::string::npos) {
        std::optional<json> doc = ParseObject("gift code", text);
        if (doc && StatusIsOne("gift code", *doc)) {
            if (std::optional<std::vector<std::string>> rewards = RewardList("gift code", *doc)) {
                message = kCdKeyGotTip;
                for (std::size_t i = 0; i < rewards->size(); ++i) {
                    std::vector<std::string> fields = SdkText::Split((*rewards)[i], '_');
                    // Rewards of kinds other than "1" and "3" are neither granted nor named in the
                    // tip. For example "1_5_10" splits into "1", "5" and "10" and is passed on,
                    // while "2_5_10" is passed over.
                    if (fields[0] != "1" && fields[0] != "3") continue;
                    // Granting and describing are one step: addData applies the reward and returns
                    // the text shown to the player.
                    message += addData(fields);
                    if (i + 1 < rewards->size()) message += ",";
                }
            }
        }
    }
    ShowTip(message);
}

void TarvicManager::addUserItem(const std::string& text) {
    GrantServerItems("addUserItem", text);
}

void TarvicManager::giveUserReward(const std::string& text) {
    GrantServerItems("giveUserReward", text);
}

// Shared path for items the server pushes. A reply is applied only with status 1 and a usable
// list, and the caller's name serves just to label log lines. No tip is shown, and the display
// text from addData is dropped.
void TarvicManager::GrantServerItems(const char* what, const std::string& text) {
    std::optional<json> doc = ParseObject(what, text);
    if (!doc || !StatusIsOne(what, *doc)) return;
    std::optional<std::vector<std::string>> rewards = RewardList(what, *doc);
    if (!rewards) return;
    for (const std::string& reward : *rewards) {
        std::vector<std::string> fields = SdkText::Split(reward, '_');
        // Narrower than the gift-code path: only kind "1" is granted here, and an entry of kind
        // "3" is passed over without a log line.
        if (fields[0] == "1") addData(fields);
    }
}

// Turns a server offer into a purchase action: nothing is granted here, the rewards are handed to
// Payment::SetBuy as a callback for the pay point. Unlike the other reward replies this one needs
// no status, and its "data" is a single text instead of a list.
void TarvicManager::discount(const std::string& text) {
    std::optional<json> doc = ParseObject("discount", text);
    if (!doc) return;
    auto id = doc->find("chargeId");
    auto data = doc->find("data");
    if (id == doc->end() || !id->is_number_integer()) {
        Log::Error("TarvicManager: discount reply \"chargeId\" is missing or not a whole number; refused: ", text);
        return;
    }
    if (data == doc->end() || !data->is_string()) {
        Log::Error("TarvicManager: discount reply \"data\" is missing or not a text; refused: ", text);
        return;
    }
    const long long raw = id->get<long long>();
    // Checked while still a long long, because narrowing first could turn an oversized id into
    // another valid pay point. An id of 3000000000 is refused here.
    if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
        Log::Error("TarvicManager: discount pay point ", raw, " is out of range; refused");
        return;
    }
    const int chargeId = static_cast<int>(raw);
    // The callback owns copies of the pay point and the reward text, so it does not depend on the
    // parsed reply, which ends with this method. It needs no instance either, as addData is
    // static. A text such as "1_5_10,1_7_2" is split at commas into entries and then at
    // underscores into fields.
    Payment::SetBuy(chargeId, [chargeId, rewards = data->get<std::string>()] {
        for (const std::string& reward : SdkText::Split(rewards, ',')) {
            std::vector<std::string> fields = SdkText::Split(reward, '_');
            if (fields[0] == "1") addData(fields);
        }
        if (Logment::self)
            Logment::self->setCharge(ChargeLog(chargeId, 0));
        else
            Log::Warning("TarvicManager: no analytics sender; the charge of pay point ", chargeId, " is not logged");
    });
}

// Without the game state nothing happens, so the button stays visible too. With it, the login flag
// is set and saved even when the main menu is not there to hide its button.
void TarvicManager::LoginQHSuccess() {
    if (!Data::self) {
        Log::Warning("TarvicManager: 360 login without the game state; not kept");
        return;
    }
    Data::self->beLogin360 = true;
    if (PanelMainMenu::self && PanelMainMenu::self->btn360TF)
        PanelMainMenu::self->btn360TF->gameObject().SetActive(false);
    Data::self->SetSaveData();
}

// Follows the same steps as LoginQHSuccess with its own flag and button: state first, then the
// button if the menu exists, then the save.
void TarvicManager::LoginAZSuccess() {
    if (!Data::self) {
        Log::Warning("TarvicManager: Anzhi login without the game state; not kept");
        return;
    }
    Data::self->beLoginAniZhi = true;
    if (PanelMainMenu::self && PanelMainMenu::self->btnAniZhi)
        PanelMainMenu::self->btnAniZhi->gameObject().SetActive(false);
    Data::self->SetSaveData();
}

// A message that arrives while there is no main menu is dropped; it is not kept for later.
void TarvicManager::GetNeverReadMailNum() {
    if (PanelMainMenu::self) PanelMainMenu::self->showEmailNum();
}

// getAddRank gives Java this name for its reply, and Register exposes it, so the message has a
// receiver although its text is not used.
void TarvicManager::getRankBack(const std::string&) {}

// Returns -1 for a failed call as well as for no Java class, so callers can tell "unknown" from a
// real count of 0.
int TarvicManager::GetUnReadMailNum() {
    if (!mJavaClass) return -1;
    eng::JavaResult<int> r = mJavaClass.CallStatic<int>("getNeverReadMailNum");
    if (!r) Log::Error("TarvicManager: getNeverReadMailNum failed: ", r.error());
    return r.value_or(-1);
}

void TarvicManager::SetShowMail() {
    if (mJavaClass) mJavaClass.CallStatic("getMailPage");
}

void TarvicManager::ShowKeFu() {
    if (mJavaClass) mJavaClass.CallStatic("showKefu");
}

void TarvicManager::getAcyivityUI() {
    if (mJavaClass) mJavaClass.CallStatic("getAdPage");
}

void TarvicManager::Get4399SignPage() {
    if (mJavaClass) mJavaClass.CallStatic("getSignPage");
}

void TarvicManager::showActivityPanel(int uiPos) {
    if (mJavaClass) mJavaClass.CallStatic("showInitAdByPositionT", uiPos);
}

// A failed call is treated like "no activity" and shows the tip. Without a Java class the result
// is also false, but no tip appears.
bool TarvicManager::GetActivityPage() {
    if (!mJavaClass) return false;
    eng::JavaResult<bool> r = mJavaClass.CallStatic<bool>("getActivityPage");
    if (!r) Log::Error("TarvicManager: getActivityPage failed: ", r.error());
    const bool shown = r.value_or(false);
    if (!shown) ShowTip(kNoActivityTip);
    return shown;
}

// Hands over the values one setter at a time and does not look at the results, so a failed call
// does not stop the ones after it.
void TarvicManager::setActivityUI(int score, int dayCharge, int totalPrice, int level, const std::string& prop) {
    if (!mJavaClass) return;
    mJavaClass.CallStatic("setPlayerScore", score);
    mJavaClass.CallStatic("setPlayerDayCharge", dayCharge);
    mJavaClass.CallStatic("setPlayerTotalPrice", totalPrice);
    mJavaClass.CallStatic("setPlayerLevel", level);
    mJavaClass.CallStatic("setPlayerDropCount", prop);
}

void TarvicManager::getAddRank(const std::string& type) {
    if (mJavaClass) mJavaClass.CallStatic("getAddRankT", type, "getRankBack");
}

void TarvicManager::setGameData(int score, int time, int distance, int deadRoadName, int otherScore, int baseScore) {
    if (!mJavaClass) return;
    mJavaClass.CallStatic("uploadRankDataT", "");
    mJavaClass.CallStatic("setGameScore", score);
    mJavaClass.CallStatic("setGameTime", time);
    mJavaClass.CallStatic("setGameDistance", distance);
    mJavaClass.CallStatic("setGameDeadRoadName", deadRoadName);
    mJavaClass.CallStatic("setGameOtherScore", otherScore);
    mJavaClass.CallStatic("setGameBaseScore", baseScore);
}

// Grants through the game state and returns its display text. Without that state the reward is not
// kept for later, and the empty text means a gift-code tip names nothing for it.
std::string TarvicManager::addData(const std::vector<std::string>& data) {
    if (!Data::self) {
        Log::Warning("TarvicManager: no game state; server reward not granted");
        return {};
    }
    return Data::self->ShowKeyAchieve(data);
}

// Works in two passes: first all known keys are read and converted into values, then the switches
// are set from them. beGetBWC and beShowGift001 are not part of the reply and keep what
// initPusePaymentData gave them.
void TarvicManager::getPacksListBack(const std::string& text) {
    Log::Debug("getPacksListBack: ", text);
    if (InitSet::self && InitSet::self->beNewADVersion) return;
    if (text.empty()) return;
    std::optional<json> doc = ParseObject("packs-list", text);
    if (!doc) return;
    auto param = doc->find("param");
    if (param == doc->end() || !param->is_object()) {
        Log::Error("TarvicManager: packs-list reply has no \"param\" object; refused: ", text);
        return;
    }
    // Every value is checked before any switch moves, so a bad reply changes nothing.
    std::vector<std::optional<std::string>> values;
    for (const char* key : kPacksKeys) {
        auto it = param->find(key);
        if (it == param->end()) {
            // An empty entry is stored for a missing key so that positions keep matching
            // kPacksKeys; skipping it would shift every later index by one.
            values.emplace_back();
            continue;
        }
        std::optional<std::string> v = ValueText(*it);
        if (!v) {
            Log::Error("TarvicManager: packs-list \"", key, "\" holds ", Show(*it),
                       ", not a number or a text; refused");
            return;
        }
        values.push_back(std::move(v));
    }
    auto value = [&](int i) -> const std::optional<std::string>& { return values[i]; };
    // The two tests differ only for a missing key: onWhenSet gives false and offWhenZero gives
    // true. Both give false for "0" and true for "1". So the switches using offWhenZero stay on
    // unless the server sends an explicit zero.
    auto onWhenSet = [&](int i) { return value(i).has_value() && *value(i) != "0"; };
    auto offWhenZero = [&](int i) { return !(value(i).has_value() && *value(i) == "0"); };

    ShowBtUI = onWhenSet(0);
    bePopTwice = offWhenZero(1);
    bePopRole = onWhenSet(2);
    ShowBigGold = onWhenSet(3);
    RandomControl = onWhenSet(4);
    is4399 = onWhenSet(5);
    beStationBuy = onWhenSet(6);
    beRepairBtn = onWhenSet(7);
    beLaborDay = onWhenSet(8);
    // Reading the value without a test is valid because onWhenSet is true only when the key was
    // present.
    if (beLaborDay) Log::Debug("beLaborDay: ", *value(8));
    ShowLoginVIP = offWhenZero(9);
    ShowCarportGift = onWhenSet(10);
    // Only "1" and "2" select a layout; a missing key, "0" or something like "3" falls back to 0.
    SmallBtUI = value(11) == "1" ? 1 : value(11) == "2" ? 2 : 0;
    // A reply without a date resets the text to "0" but leaves beGetDateTime as it was, so the
    // flag tells that some reply has carried a date, not necessarily the last one.
    if (value(12)) {
        dataTime = *value(12);
        beGetDateTime = true;
    } else {
        dataTime = "0";
    }
    if (value(13)) ShowGiftBox::GetShowGiftBoxData(*value(13));
}

// When the interface is not there yet, the tip is written to the log and not queued.
void TarvicManager::ShowTip(const std::string& text) {
    if (UiMgr::self && UiMgr::self->panelShowTips)
        UiMgr::self->panelShowTips->ShowWordTips(text);
    else
        Log::Warning("TarvicManager: no toast layer for \"", text, "\"");
}

// The method names are the link to Java: the texts passed as callback names, such as
// "getPacksListBack" and "updateNameBack", must match the ones registered here, so renaming one
// means changing both. Callbacks with a text go through Receive, while those without one are bound
// directly.
void TarvicManager::Register(eng::TypeBuilder<TarvicManager>& t) {
    t.field("ShowBtUI", &TarvicManager::ShowBtUI)
        .field("SmallBtUI", &TarvicManager::SmallBtUI)
        .field("bePopTwice", &TarvicManager::bePopTwice)
        .field("bePopRole", &TarvicManager::bePopRole)
        .field("ShowBigGold", &TarvicManager::ShowBigGold)
        .field("RandomControl", &TarvicManager::RandomControl)
        .field("is4399", &TarvicManager::is4399)
        .field("beStationBuy", &TarvicManager::beStationBuy)
        .field("beRepairBtn", &TarvicManager::beRepairBtn)
        .field("beLaborDay", &TarvicManager::beLaborDay)
        .field("ShowLoginVIP", &TarvicManager::ShowLoginVIP)
        .field("ShowCarportGift", &TarvicManager::ShowCarportGift)
        .field("beGetBWC", &TarvicManager::beGetBWC)
        .field("beShowGift001", &TarvicManager::beShowGift001)
        .field("channelId", &TarvicManager::channelId)
        .method("getPacksListBack", &TarvicManager::Receive<&TarvicManager::getPacksListBack>)
        .method("updateNameBack", &TarvicManager::Receive<&TarvicManager::updateNameBack>)
        .method("getCdkeyBack", &TarvicManager::Receive<&TarvicManager::getCdkeyBack>)
        .method("addUserItem", &TarvicManager::Receive<&TarvicManager::addUserItem>)
        .method("giveUserReward", &TarvicManager::Receive<&TarvicManager::giveUserReward>)
        .method("discount", &TarvicManager::Receive<&TarvicManager::discount>)
        .method("LoginQHSuccess", &TarvicManager::LoginQHSuccess)
        .method("LoginAZSuccess", &TarvicManager::LoginAZSuccess)
        .method("GetNeverReadMailNum", &TarvicManager::GetNeverReadMailNum)
        .method("getRankBack", &TarvicManager::Receive<&TarvicManager::getRankBack>)
        .order(-1000);
}
