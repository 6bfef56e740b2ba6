#include "engine/core/RegisteredTypes.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"
#include "game/ui/UiPanelBase.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace eng;
namespace fs = std::filesystem;

// Every game behaviour is there to run in the shipped game: a shipped scene or template places it, or game code
// adds it to an object. Every panel template is there to be opened by game code. What is neither is listed
// below with the reason it may stay so, and a listed name that is in fact placed or opened fails too, so the
// lists only shrink.
namespace {

const fs::path kAssets = TANKGAME_ASSETS_DIR;
const fs::path kRoot = kAssets.parent_path();

// Behaviours that neither content nor code places, with the reason.
const std::map<std::string, std::string> kUnplacedBehaviours = {
    // Bases of the behaviours that are placed.
    {"Biont", "a base class"},
    {"Bullet", "a base class"},
    {"FormBase", "a base for forms that none derives from"},
    {"GroundBoss", "a base class"},
    {"Monster1Balloon", "a base class"},
    {"MonsterBullet", "a base class"},
    {"ObjectBase", "a base class"},
    {"PanelBase", "a base class"},
    {"StringResultReceiver", "a base class"},
    {"UiPanelBase", "a base class"},
    {"BtnActivity", "its click does nothing"},
    {"BulletSpeed", "it only holds the shared bullet speed"},
    {"ChangeUIImageTarget", "no screen uses it"},
    {"LE", "no screen uses it"},
    {"LightBullet", "empty: it does nothing"},
    {"LockDoor", "empty: it does nothing"},
    {"ShowMemoryInfo", "debug only"},
    {"TreasureReward", "no screen uses it"},
    {"AniShowADEvent", "no animation opens the native ad"},
    {"LogPage", "no page is counted"},
    {"PanelInAni", "no panel sets its action"},
    {"SDKLinkUI", "no scene needs the extra receiver"},
    {"ResuceAnimal", "a marker whose counters nothing reads"},
    {"Rival", "a marker with no fields that nothing reads"},
    {"CountDown", "no screen enables it"},
};

// Panel templates no game code opens, with the reason.
const std::map<std::string, std::string> kUnopenedPanels = {
    {"UI/PanelGameRun", "no screen opens it"},
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void CollectComponentTypes(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        if (auto it = j.find("components"); it != j.end() && it->is_array())
            for (const nlohmann::json& c : *it)
                if (c.is_object())
                    if (auto t = c.find("type"); t != c.end() && t->is_string()) out.insert(t->get<std::string>());
        for (const auto& [key, value] : j.items())
            CollectComponentTypes(value, out);
    } else if (j.is_array()) {
        for (const nlohmann::json& v : j)
            CollectComponentTypes(v, out);
    }
}

// The component types that shipped content places: every "components" entry of every JSON file under assets/.
std::set<std::string> PlacedByContent() {
    std::set<std::string> types;
    for (const auto& e : fs::recursive_directory_iterator(kAssets)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        nlohmann::json j = nlohmann::json::parse(ReadFile(e.path()), nullptr, false);
        if (!j.is_discarded()) CollectComponentTypes(j, types);
    }
    return types;
}

struct Source {
    std::string stem; // the file's name without its extension: the class it holds
    bool registration = false;
    std::string text;
};

std::vector<Source> GameSources() {
    std::vector<Source> out;
    for (const char* dir : {"game", "app"})
        for (const auto& e : fs::recursive_directory_iterator(kRoot / dir)) {
            const fs::path& p = e.path();
            if (!e.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
            const std::string stem = p.stem().string();
            out.push_back({stem, stem.size() > 5 && stem.ends_with("Types"), ReadFile(p)});
        }
    return out;
}

// Whether code outside the class's own files and the registrations names the class (calls into it).
bool UsedOutside(const std::vector<Source>& sources, const std::string& type) {
    const std::regex use("\\b" + type + "::");
    for (const Source& s : sources)
        if (s.stem != type && !s.registration && std::regex_search(s.text, use)) return true;
    return false;
}

// The types game code adds: AddComponent<T> and the receivers' Create<T>. An add inside the type's own files
// counts only when other code calls into the type (its factory is reached).
std::set<std::string> AddedByCode(const std::vector<Source>& sources) {
    std::set<std::string> added;
    const std::regex add(R"((?:AddComponent|Create)<\s*(\w+)\s*>)");
    for (const Source& s : sources)
        for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), add); it != std::sregex_iterator(); ++it) {
            const std::string type = (*it)[1];
            if (s.stem != type || UsedOutside(sources, type)) added.insert(type);
        }
    return added;
}

// The classes the game declares: one header per class under game/.
std::set<std::string> GameClasses() {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(kRoot / "game"))
        if (e.is_regular_file() && e.path().extension() == ".h") names.insert(e.path().stem().string());
    return names;
}

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v)
        s += "\n  " + x;
    return s;
}

} // namespace

TEST(Placement, EveryBehaviourIsPlacedByContentOrAddedByCode) {
    TestWorld w; // registers every game type
    const std::set<std::string> placed = PlacedByContent();
    const std::vector<Source> sources = GameSources();
    const std::set<std::string> added = AddedByCode(sources);
    const std::set<std::string> game = GameClasses();

    std::vector<std::string> unplaced, listedButPlaced;
    for (const TypeInfo* info : RegisteredTypes()) {
        // Plain structs and abstract bases cannot stand on an object themselves; the game's components are all
        // behaviours.
        if (info->isStruct || !info->create || !game.contains(info->name)) continue;
        const bool reached = placed.contains(info->name) || added.contains(info->name);
        const bool listed = kUnplacedBehaviours.contains(info->name);
        if (!reached && !listed) unplaced.push_back(info->name);
        if (reached && listed) listedButPlaced.push_back(info->name);
    }
    std::sort(unplaced.begin(), unplaced.end());
    std::sort(listedButPlaced.begin(), listedButPlaced.end());
    EXPECT_TRUE(unplaced.empty()) << "behaviours no shipped content places and no game code adds:" << Join(unplaced);
    EXPECT_TRUE(listedButPlaced.empty()) << "listed as unplaced, yet placed or added:" << Join(listedButPlaced);
    for (const auto& [name, reason] : kUnplacedBehaviours) {
        EXPECT_TRUE(TypeRegistry::Find(name)) << name << " is listed but no such behaviour is registered";
        EXPECT_FALSE(reason.empty()) << name << " is listed without a reason";
    }
    // A base is one only while some registered type derives from it.
    for (const auto& [name, reason] : kUnplacedBehaviours) {
        if (reason != "a base class") continue;
        const std::vector<const TypeInfo*> all = RegisteredTypes();
        EXPECT_TRUE(
            std::any_of(all.begin(), all.end(), [&](const TypeInfo* t) { return t->base && t->base->name == name; }))
            << name << " is listed as a base, but nothing derives from it";
    }
}

TEST(Placement, EveryPanelTemplateIsOpenedByGameCode) {
    TestWorld w;
    const std::vector<Source> sources = GameSources();
    const TypeInfo& panelBase = TypeRegistry::Of<PanelBase>();
    const TypeInfo& uiPanelBase = TypeRegistry::Of<UiPanelBase>();

    std::vector<std::string> unopened, listedButOpened;
    std::set<std::string> templates;
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "Resources")) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        nlohmann::json root = nlohmann::json::parse(ReadFile(e.path()), nullptr, false);
        if (!root.is_object() || !root.contains("components") || !root["components"].is_array()) continue;
        std::string panelType;
        for (const nlohmann::json& c : root["components"]) {
            const TypeInfo* t = c.is_object() && c.contains("type") && c["type"].is_string()
                                    ? TypeRegistry::Find(c["type"].get<std::string>())
                                    : nullptr;
            if (t && (t->IsA(panelBase) || t->IsA(uiPanelBase) || t->name.starts_with("Panel"))) panelType = t->name;
        }
        if (panelType.empty()) continue;
        const std::string path = fs::relative(e.path(), kAssets / "Resources").replace_extension().generic_string();
        templates.insert(path);
        // Opened: code outside the panel's own files calls into its class, or names the template to load it.
        bool opened = UsedOutside(sources, panelType);
        for (const Source& s : sources)
            if (!opened && s.stem != panelType && s.text.find('"' + path + '"') != std::string::npos) opened = true;
        const bool listed = kUnopenedPanels.contains(path);
        if (!opened && !listed) unopened.push_back(path + " (" + panelType + ")");
        if (opened && listed) listedButOpened.push_back(path);
    }
    EXPECT_TRUE(unopened.empty()) << "panel templates no game code opens:" << Join(unopened);
    EXPECT_TRUE(listedButOpened.empty()) << "listed as unopened, yet opened:" << Join(listedButOpened);
    for (const auto& [path, reason] : kUnopenedPanels)
        EXPECT_TRUE(templates.contains(path)) << path << " is no panel template";
}
