#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/JavaClass.h"
#include "game/services/ChannelID.h"

#include <string>
#include <vector>

// The bridge to the maker's game-centre SDK: start-up, the packs-list switches many panels read, the channel,
// user id and nickname, gift codes, server-granted items, server discounts and the SDK's own pages. Java is
// called only on Android; elsewhere each operation has a fixed fallback. The Java side answers by messages to
// this object, named after the callback methods below.
class TarvicManager : public eng::Behaviour {
public:
    static constexpr const char* kJavaClass = "com.tarvic.gamecenter.sdk.offline.api.SdkAPI";
    static constexpr int appId = 269;
    // Channels on which pushes and several offers are off.
    static inline const std::vector<std::string> ChannelIDs = {"1000000", "2000000", "0002160", "0001582"};
    // The user id off the phone.
    static constexpr const char* kEditorUserId = "12345654645";
    static constexpr const char* kNickNameFailTip = "修改昵称失败";
    static constexpr const char* kCdKeyFailTip = "兑换码错误！";
    static constexpr const char* kCdKeyGotTip = "恭喜您获得";
    static constexpr const char* kNoActivityTip = "暂无活动，敬请期待！";

    static TarvicManager* self;

    // Switches, from the packs-list reply and initPusePaymentData (whichever ran last).
    bool ShowBtUI = false;
    bool bePopTwice = true;
    bool bePopRole = false;
    bool ShowBigGold = false;
    bool RandomControl = false;
    bool is4399 = false;
    bool beStationBuy = false;
    bool beRepairBtn = false;
    bool beLaborDay = false;
    bool ShowLoginVIP = true;
    bool ShowCarportGift = false;
    bool beGetBWC = false;
    bool beShowGift001 = false;
    // Layout of the small offer parts: 0 default, 1 or 2.
    int SmallBtUI = 0;

    // The server's date text: empty before any packs-list reply, "0" after one without a date.
    std::string dataTime;
    bool beGetDateTime = false;
    // The server has accepted a nickname (saved).
    bool beUpdateNickName = false;

    // The last channel id the Java side reported.
    std::string channelId;
    // The last nickname the server accepted (saved), and the one being sent.
    std::string NickName;
    std::string setNickName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string getChannelID();
    // The channel family of getChannelID(); 通用 without a bridge or for an unknown id.
    static ChannelID GetChannelID();
    // True on the channels of ChannelIDs (refreshes channelId first).
    bool JudgeChannel();
    // The switches for this build, channel and SIM carrier.
    void initPusePaymentData();
    // The same with the carrier and the payment SDK's confirmation switch given.
    void initPusePaymentData(const std::string& carrier, bool channelBWC);

    std::string GetUserId();
    // The default nickname: "玩家_" + the user id.
    static std::string GetNickName();
    std::string getNickName();
    void updateNickName(const std::string& name);
    void getCdKey(const std::string& code);
    // -1 off the phone.
    int GetUnReadMailNum();

    void SetShowMail();
    void ShowKeFu();
    void getAcyivityUI();
    void Get4399SignPage();
    void showActivityPanel(int uiPos);
    // False (with a tip on the phone) when there is no activity.
    bool GetActivityPage();
    void setActivityUI(int score, int dayCharge, int totalPrice, int level, const std::string& prop);
    void getAddRank(const std::string& type);
    void setGameData(int score, int time, int distance, int deadRoadName, int otherScore, int baseScore);
    // The Java class; invalid off the phone.
    eng::JavaClass getCls() const { return mJavaClass; }

    // Applies one server reward entry (kind, id, count) through the central state; its display text.
    static std::string addData(const std::vector<std::string>& data);

    // Java callbacks.
    void getPacksListBack(const std::string& text);
    void updateNameBack(const std::string& text);
    void getCdkeyBack(const std::string& text);
    void addUserItem(const std::string& text);
    void giveUserReward(const std::string& text);
    void discount(const std::string& text);
    void LoginQHSuccess();
    void LoginAZSuccess();
    void GetNeverReadMailNum();
    void getRankBack(const std::string& text);

    static void Register(eng::TypeBuilder<TarvicManager>& t);

private:
    // The server items of addUserItem and giveUserReward.
    void GrantServerItems(const char* what, const std::string& text);
    void ShowTip(const std::string& text);
    // What a Java message reaches: the text is owned here for the length of the call.
    template <void (TarvicManager::*Fn)(const std::string&)> void Receive(std::string text) { (this->*Fn)(text); }

    eng::JavaClass mJavaClass;
};
