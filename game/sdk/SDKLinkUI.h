#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/sdk/SdkActions.h"

#include <string>

class SDKCallbackInf;

// A receiver of Java messages that a scene may hold under the object name "SDKLinkUI". The first one that
// wakes is the receiver; grants go on to the user module's receiver.
class SDKLinkUI : public eng::Behaviour {
public:
    static constexpr const char* kObjectName = "SDKLinkUI";

    SdkTextAction uploadRankCB;
    SdkTextAction getRanksDataCB;

    // The registered receiver, or any in the loaded scenes when none is registered.
    static SDKLinkUI* Instance();
    // Adds the receiver to a scene object named "SDKLinkUI" when none is registered.
    static void CheckEnv();

    void Awake() override;
    void OnDestroy() override;

    void giveUserReward(std::string data);
    void AddItem(std::string data);
    void reduceUserItems(std::string items);
    void getNeverReadMailNum();
    void OnUploadRankScoreResultReceiver(std::string data);
    void OnGetRankDataResultReceiver(std::string data);
    void RefuseStoragePermission(std::string s);

    static void Register(eng::TypeBuilder<SDKLinkUI>& t);

private:
    // The user module's receiver, fetched again whenever the held one is gone.
    SDKCallbackInf* Inf();

    static SDKLinkUI* _instance;
    eng::Ref<SDKCallbackInf> _inf;
};
