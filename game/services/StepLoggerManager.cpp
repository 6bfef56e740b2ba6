/*
 * Gathers the identity used for step logging: version, app id, channel id and device id. Awake
 * loads the stored values and, when one is missing, starts a routine that reads a packaged text
 * file, then on Android asks the system for the version and the device id. The file supplies the
 * app and channel ids, so the two sources fill different fields. Instance finds or creates the
 * single manager, and sent steps are remembered in the preference store under keys that include
 * the version.
 */
#include "game/services/StepLoggerManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/device/Application.h"
#include "engine/device/HttpClient.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/store/PlayerPrefs.h"

#include <charconv>
#include <memory>
#include <vector>

using namespace eng;

namespace {
// Lines as a text reader gives them: split at "\r\n", "\r" or "\n".
std::vector<std::string_view> Lines(std::string_view text) {
    // The pieces are views into the given text, which must outlive them. An empty line in the
    // middle is kept, but a final line break adds none: "a\r\n\r\nb\n" gives "a", "" and "b".
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        out.push_back(text.substr(start, i - start));
        // The "\n" of a "\r\n" pair is skipped here, or each such pair would yield an extra empty
        // line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

// The text between the first and the second "=", once backslashes are gone; none without an "=".
bool SecondPart(std::string_view line, std::string& out) {
    // "gameId=12=x" gives "12", and "gameId=" succeeds with an empty text. Without an "=" the
    // output is left untouched.
    std::string clean;
    for (char c : line)
        if (c != '\\') clean += c;
    const size_t first = clean.find('=');
    if (first == std::string::npos) return false;
    const size_t second = clean.find('=', first + 1);
    out = clean.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return true;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text and
// an overflowing number give 0, which Awake treats as no version.
int ParseVersion(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

struct Download {
    bool done = false;
    HttpResponse response;
};
} // namespace

Ref<StepLoggerManager>& StepLoggerManager::Slot() {
    static Ref<StepLoggerManager> instance;
    return instance;
}

std::recursive_mutex& StepLoggerManager::lockObj() {
    static std::recursive_mutex m;
    return m;
}

StepLoggerManager* StepLoggerManager::Instance() {
    // An object already marked for destruction does not count, so a caller is not handed a manager
    // that is about to go.
    if (StepLoggerManager* s = Slot().get(); s && !s->destroyPending()) return s;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // A manager placed in a scene may not have woken and filled the slot yet; the search finds it
    // before a second one would be created.
    for (GameObject* go : engine->AllObjects())
        if (StepLoggerManager* s = go->GetComponent<StepLoggerManager>(); s && !s->destroyPending()) {
            Slot() = s;
            return s;
        }
    GameObject* go = GameObject::Create("StepLoggerManager");
    // Awake registers it and keeps it across loads.
    return go->AddComponent<StepLoggerManager>();
}

void StepLoggerManager::Awake() {
    Slot() = this;
    Object::DontDestroyOnLoad(&gameObject());
    version = ParseVersion(PlayerPrefs::GetString("version", "0"));
    appId = PlayerPrefs::GetString("appId", "");
    channelId = PlayerPrefs::GetString("channelId", "");
    imei = PlayerPrefs::GetString("imei", "");
    Log::Debug("version = ", version);
    Log::Debug("channelId = ", channelId);
    Log::Debug("imei = ", imei);
    Log::Debug("appId = ", appId);
    // All four values are needed to skip the lookups; a version of 0 counts as missing.
    if (version > 0 && !channelId.empty() && !imei.empty() && !appId.empty()) return;
    StartRoutine(ReadConfig());
    if (Application::isMobilePlatform()) ReadAndroidIdentity();
}

void StepLoggerManager::OnDestroy() {
    // If another manager has taken the slot, it stays registered.
    if (Slot().get() == this) Slot().reset();
}

void StepLoggerManager::SendStep(int) {}

// The version is part of the key, so a new version starts with no step marked as sent: step 3 of
// version 12 is kept under "Step_Logger_3_12".
std::string StepLoggerManager::StepKey(int step) const {
    return "Step_Logger_" + std::to_string(step) + "_" + std::to_string(version);
}

bool StepLoggerManager::IsStepSend(int step) const {
    return PlayerPrefs::GetInt(StepKey(step), 0) == 1;
}

void StepLoggerManager::SaveStepSaved(int step) {
    PlayerPrefs::SetInt(StepKey(step), 1);
    if (!PlayerPrefs::Save())
        Log::Warning("StepLoggerManager: step ", step, " is not saved as sent yet; it stays pending for the next save");
}

// The file name is appended unchanged, so it must bring its own separator after the package path.
std::string StepLoggerManager::PackageUrl(std::string_view file) {
    return "jar:file://" + Application::dataPath() + std::string(file);
}

void StepLoggerManager::ReadConfigText(std::string_view text, std::string_view appKey, std::string_view channelKey) {
    // A line is matched by its beginning alone, with no space allowed before the key. When a key
    // occurs twice the later line wins, and a matching line without "=" keeps the earlier value.
    for (std::string_view line : Lines(text)) {
        if (line.empty()) continue;
        std::string value;
        if (line.substr(0, appKey.size()) == appKey) {
            if (SecondPart(line, value)) appId = value;
        } else if (line.substr(0, channelKey.size()) == channelKey) {
            if (SecondPart(line, value)) channelId = value;
        }
    }
}

Routine StepLoggerManager::ReadConfig() {
    // Released when the read ends, or when the routine is dropped with its object.
    std::unique_lock<std::recursive_mutex> hold(lockObj());
    reading_ = true;
    // The callback shares ownership, so an answer that arrives after the routine was dropped still
    // has a valid place to write to.
    auto download = std::make_shared<Download>();
    auto fetch = [](const std::string& url, std::shared_ptr<Download> d) {
        // Both requests use the same Download. Without this reset the second wait would see the
        // first answer's flag and end at once.
        d->done = false;
        HttpClient::Get(url, [d](const HttpResponse& r) {
            d->response = r;
            d->done = true;
        });
    };
    // The frame owns the download; the waits see it through a plain pointer, as a temporary of a co_await
    // expression must not own anything.
    const Download* state = download.get();
    bool second = false;
    fetch(PackageUrl(kChannelFile), download);
    co_await WaitUntil([state] { return state->done; });
    // The second file is tried only when the first cannot be fetched; a first file that lacks the
    // keys does not lead to it.
    if (!download->response.ok) {
        second = true;
        fetch(PackageUrl(kSdkConfigFile), download);
        co_await WaitUntil([state] { return state->done; });
    }
    if (download->response.ok) {
        const std::string text = download->response.text();
        // The two files name the same values differently, so the flag picks the keys that belong
        // to the file that was read.
        if (second)
            ReadConfigText(text, "zq_appid", "zq_channelid");
        else
            ReadConfigText(text, "gameId", "channelId");
    } else {
        Log::Debug("StepLoggerManager: no packaged configuration; the identity stays as it was");
    }
    reading_ = false;
}

// Asks the package manager for the version code, then the phone service for the device id. A null
// manager or service is no failure: its part is skipped and the step goes on.
void StepLoggerManager::ReadAndroidIdentity() {
    // The first failure ends the step; what was set before it stays.
    auto fail = [](const std::string& message) { Log::Error("get versionCode error:", message); };
    JavaObjectPtr activity = JavaBridge::CurrentActivity();
    if (!activity) return fail("no current activity");
    JavaResult<JavaObjectPtr> manager = activity->Call<JavaObjectPtr>("getPackageManager");
    if (!manager) return fail(manager.error());
    if (manager.value()) {
        JavaResult<std::string> name = activity->Call<std::string>("getPackageName");
        if (!name) return fail(name.error());
        JavaResult<JavaObjectPtr> info = manager.value()->Call<JavaObjectPtr>("getPackageInfo", name.value(), 0);
        if (!info) return fail(info.error());
        if (!info.value()) return fail("no package info");
        JavaResult<int> code = info.value()->Get<int>("versionCode");
        if (!code) return fail(code.error());
        version = code.value();
    }
    JavaResult<JavaObjectPtr> phone = activity->Call<JavaObjectPtr>("getSystemService", "phone");
    if (!phone) return fail(phone.error());
    if (phone.value()) {
        JavaResult<std::string> id = phone.value()->Call<std::string>("getDeviceId");
        if (!id) return fail(id.error());
        imei = id.value();
    }
    // Reached when no call above failed; the engine's own device identifier fills in if neither
    // the store nor the phone service gave an id.
    if (imei.empty()) imei = SystemInfo::deviceUniqueIdentifier();
}

void StepLoggerManager::Register(eng::TypeBuilder<StepLoggerManager>& t) {
    // Makes the switch known to the type system by name; the identity fields are not listed, as
    // they are filled at run time.
    t.field("printSendData", &StepLoggerManager::printSendData);
}
