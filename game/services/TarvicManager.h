#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeBuilder.h"
#include "engine/device/JavaClass.h"
#include "game/services/ChannelID.h"

#include <string>

// The server bridge. Only its switches from the packs-list reply are here so far; they stay off until a
// reply sets them.
class TarvicManager : public eng::Behaviour {
public:
    static TarvicManager* self;

    bool beGetBWC = false;
    bool ShowBigGold = false;
    bool bePopRole = false;
    bool is4399 = false;
    // The build's channel id text, as the channel SDK last reported it.
    std::string channelId;

    // The channel family of channelId; 通用 without a bridge or for an unknown id.
    static ChannelID GetChannelID();
    std::string getChannelID();
    void initPusePaymentData();
    std::string GetUserId();
    void getCdKey(const std::string& code);
    int GetUnReadMailNum();
    void SetShowMail();
    void ShowKeFu();
    void getAcyivityUI();
    void Get4399SignPage();
    bool GetActivityPage();
    void setActivityUI(int score, int dayCharge, int totalPrice, int level, const std::string& prop);
    eng::JavaClass getCls() const;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<TarvicManager>& t);
};
