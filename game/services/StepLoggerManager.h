#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <mutex>
#include <string>
#include <string_view>

// Collects the identity start-up steps would be reported under (version code, app id, store channel id,
// device id) from the preferences, else from the packaged configuration file and the Android package and
// telephony services, and keeps a per-version flag of each step sent. The report itself sends nothing.
class StepLoggerManager : public eng::Behaviour {
public:
    static constexpr const char* kChannelFile = "!/assets/cha.chg";
    static constexpr const char* kSdkConfigFile = "!/assets/zqsdk_res/config.txt";

    // The live logger; else the first one in the scene; else a new object "StepLoggerManager" kept across loads.
    static StepLoggerManager* Instance();

    int version = 0;
    std::string appId = "-1";
    std::string channelId = "0";
    std::string imei;
    bool printSendData = false;

    void Awake() override;
    void OnDestroy() override;

    // The report of start-up step `step`: sends nothing and changes nothing.
    void SendStep(int step);
    bool IsStepSend(int step) const;
    // Sets the flag of the step for the current version and flushes the store.
    void SaveStepSaved(int step);
    // The flag key of a step for the current version; the separator keeps (1, 20) apart from (12, 0).
    std::string StepKey(int step) const;

    // The address of a packaged file ("!/assets/..." name) of the application package.
    static std::string PackageUrl(std::string_view file);
    // Takes app id and channel id from key=value text, for the key pair of the file read.
    void ReadConfigText(std::string_view text, std::string_view appKey, std::string_view channelKey);

    // Held by a configuration read from its first step to its end, across frames.
    static std::recursive_mutex& lockObj();
    // A configuration read is running on this logger.
    bool reading() const { return reading_; }

    static void Register(eng::TypeBuilder<StepLoggerManager>& t);

private:
    eng::Routine ReadConfig();
    void ReadAndroidIdentity();

    static eng::Ref<StepLoggerManager>& Slot();
    bool reading_ = false;
};
