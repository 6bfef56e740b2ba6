/*
 * Boots the game in a test world, looks up the garage with its camera and its two carports, and
 * offers tests short ways to drive and read them. Boot has to run first, because ShowGarage and
 * PivotYaw dereference the pointers it fills without checking them.
 */
#include "tests/game/garage/CarportFixture.h"

#include "engine/animation/Animator.h"
#include "game/core/ItemManager.h"
#include "game/core/TimeScale.h"
#include "game/garage/PanelSelectTank.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"

using namespace eng;

CarportFixture::~CarportFixture() {
    // The count is static and outlives the test, so a pause still open at its end would carry over
    // into the next one.
    TimeScale::pauseNum = 0;
}

void CarportFixture::Boot() {
    ASSERT_TRUE(w.LoadScene("Boot"));
    ASSERT_TRUE(w.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) << w.log().Dump();
    data = Data::self;
    // The catalogue's object goes with the boot scene; the garage keeps one of its own.
    if (!ItemManager::GetInstance) {
        GameObject* items = w.Create("ItemManager");
        items->AddComponent<ItemManager>();
        Object::DontDestroyOnLoad(items);
    }
    garage = PanelCarport::self;
    ASSERT_NE(garage, nullptr) << w.log().Dump();
    camera = garage->camerachange.get();
    tanks = garage->tankCarport.get();
    planes = garage->planeCarport.get();
    ASSERT_TRUE(camera && tanks && planes);
    w.Step();
}

void CarportFixture::ShowGarage(int carportType) {
    garage->setCameraMoveChange(CameraMoveType::NOMAL, carportType, nullptr);
    w.Step();
}

void CarportFixture::OpenGarageScreen(bool open) {
    // The screen is made once, inactive, and kept; later calls only switch it.
    if (!screen) {
        screen = w.Create("PanelSelectTank", &UiMgr::self->uiCanvas->transform());
        screen->SetActive(false);
        screen->AddComponent<PanelSelectTank>();
    }
    screen->SetActive(open);
}

float CarportFixture::PivotYaw() const {
    return camera->transform().eulerAngles().y;
}

UiRole* CarportFixture::ModelOf(CarportRoles* carport, int index) const {
    // An index outside the slots gives null, as do an empty slot and a model without a UiRole.
    if (index < 0 || index >= static_cast<int>(carport->roles.size())) return nullptr;
    Transform* model = carport->roles[index].get();
    return model ? model->gameObject().GetComponent<UiRole>() : nullptr;
}

std::string CarportFixture::StateOf(const UiRole* role) {
    // A missing role or animator reads as an empty state name.
    const Animator* a = role ? role->myAnimator.get() : nullptr;
    return a ? a->GetCurrentAnimatorStateInfo(0).name : std::string();
}
