#include "tests/game/shop/RewardFixture.h"

#include "engine/device/Application.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/services/ADControl.h"

#include <algorithm>

using namespace eng;

void RewardFixture::SetUp() {
    GarageFixture::SetUp();
    // The fixture's garage taps go to the store on the phone; the rewards here need no store.
    Videos({});
}

void RewardFixture::SetDayOfYear(int day) {
    Clock::SetFake(DateTime(2026, 1, 1, 10, 0, 0).AddSeconds(static_cast<double>(day - 1) * 86400.0));
}

void RewardFixture::Videos(const std::vector<WatchVideoSite>& sites) {
    ADControl* ad = ADControl::instance;
    ASSERT_TRUE(ad);
    ad->beTestADSite = true;
    ad->AdSiteInfo.clear();
    // The placements a test names are only heeded on the editor platform; without any, the phone stays (and its
    // store answers the payments).
    if (!sites.empty()) Application::SetPlatform(RuntimePlatform::Editor);
    for (WatchVideoSite s : sites)
        ad->AdSiteInfo.push_back(static_cast<int>(s));
}

std::string RewardFixture::TextOf(const Behaviour* panel, const std::string& child) const {
    std::string path;
    for (const Transform* t = &panel->transform(); t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    GameObject* g = GameObject::Find(path + "/" + child);
    const Text* text = g ? g->GetComponent<Text>() : nullptr;
    return text ? text->text : std::string("<none>");
}

bool RewardFixture::Toasted(const std::string& text) const {
    const std::vector<std::string> all = Toasts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

int RewardFixture::Item(int id) const {
    const ::Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(id) : nullptr;
    return item ? item->Count : -1;
}

void RewardFixture::SetItem(int id, int count) {
    ASSERT_TRUE(ItemManager::GetInstance);
    ::Item* item = ItemManager::GetInstance->GetItem(id);
    ASSERT_TRUE(item) << "item " << id;
    ItemManager::GetInstance->AddItem(id, count - item->Count);
}
