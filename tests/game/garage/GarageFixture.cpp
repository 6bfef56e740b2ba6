/*
 * Boots the game to its title screen and gives garage tests the steps a player would take: open a
 * screen, tap a child of a panel, answer a payment. SetUp gets past the start notice before it
 * switches the platform to Android and registers the payment store, whose handle Answer and
 * Waiting use later. Taps and visibility checks both find their target by the full path that
 * PathOf builds.
 */
#include "tests/game/garage/GarageFixture.h"

#include "engine/device/Application.h"
#include "engine/device/peers/ActivityPeer.h"
#include "game/garage/PanelSelectTank.h"
#include "game/level/PanelTeach.h"
#include "game/services/PanelBanHao.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/UiMgr.h"
#include "tests/support/UiDriver.h"

using namespace eng;

namespace {

// The tutorial overlay is looked up by name and may be found without ever being shown; a world that goes then
// never clears its handle. Each test starts and ends without one.
void ForgetTutorialPanel() {
    PanelTeach::self = nullptr;
}

} // namespace

void GarageFixture::SetUp() {
    ForgetTutorialPanel();
    ASSERT_TRUE(BootToTitleScreen(w)) << w.log().Dump();
    data = Data::self;
    ASSERT_TRUE(data);
    // The start notice comes up over the title screen; leave it first, as a player does.
    ASSERT_TRUE(w.RunUntil([] { return PanelBanHao::bePanelActive(); }, 1200)) << w.log().Dump();
    PanelBanHao::self->BtnStart();
    w.Step(2);
    Application::SetPlatform(RuntimePlatform::Android);
    ActivityPeer::Register();
    PaymentTarvicPeer::Settings s;
    s.payResult = PaymentTarvicPeer::kHold;
    store = PaymentTarvicPeer::Register(s);
}

void GarageFixture::TearDown() {
    // The platform is a global setting, so it is put back for the tests that run afterwards.
    Application::SetPlatform(RuntimePlatform::Editor);
}

GarageFixture::~GarageFixture() {
    // A destructor's body runs before the members are destroyed, so the handle is dropped while
    // the world still exists.
    ForgetTutorialPanel();
}

void GarageFixture::OpenTankScreen() {
    PanelSelectTank::OpenPanel(false, false, false);
    // The active check comes first, so self is read only once the panel is up.
    ASSERT_TRUE(w.RunUntil([] { return PanelSelectTank::bePanelActive() && PanelSelectTank::self->canClick; }, 120))
        << w.log().Dump();
}

std::string GarageFixture::PathOf(const Behaviour* panel, const std::string& child) const {
    std::string path;
    // Walks from the panel to the root, putting each name in front: a panel P under Canvas with
    // child "Frame/BtnBack" gives "Canvas/P/Frame/BtnBack".
    for (const Transform* t = &panel->transform(); t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path + "/" + child;
}

void GarageFixture::Tap(const Behaviour* panel, const std::string& child) {
    ASSERT_TRUE(panel);
    ASSERT_TRUE(UiDriver::ClickPath(w, PathOf(panel, child))) << child;
    w.Step(30);
}

bool GarageFixture::Shown(const Behaviour* panel, const std::string& child) const {
    GameObject* g = panel ? GameObject::Find(PathOf(panel, child)) : nullptr;
    // A null panel or a path that finds nothing also counts as not shown, so a false result does
    // not prove that the child exists.
    return g && g->activeInHierarchy();
}

void GarageFixture::Answer(const std::string& result) {
    ASSERT_TRUE(store->Answer(result));
    w.Step(2);
}

int GarageFixture::Waiting() const {
    return static_cast<int>(store->pending().size());
}

std::vector<std::string> GarageFixture::Toasts() const {
    std::vector<std::string> out;
    for (const auto& item : UiMgr::self->panelShowTips->specialAniList)
        if (item)
            if (auto* tip = item->GetComponent<ShowWordTips>(); tip && tip->wordTip) out.push_back(tip->wordTip->text);
    return out;
}
