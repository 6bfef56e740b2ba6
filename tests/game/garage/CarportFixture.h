#pragma once
#include "engine/core/GameObject.h"
#include "game/core/Data.h"
#include "game/garage/CameraChange.h"
#include "game/garage/CarportRoles.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/UiRole.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

// The shipped game booted to its title screen, with the garage the loader put away.
class CarportFixture : public ::testing::Test {
protected:
    ~CarportFixture() override;

    void Boot();
    // Opens the garage on a carport as a garage screen does.
    void ShowGarage(int carportType);
    // A stand-in garage screen is open, which is what lets the models play their entrances.
    void OpenGarageScreen(bool open);
    // The pivot's yaw in degrees, 0 to 360.
    float PivotYaw() const;
    UiRole* ModelOf(CarportRoles* carport, int index) const;
    static std::string StateOf(const UiRole* role);

    TestWorld w;
    Data* data = nullptr;
    PanelCarport* garage = nullptr;
    CameraChange* camera = nullptr;
    CarportRoles* tanks = nullptr;
    CarportRoles* planes = nullptr;
    eng::GameObject* screen = nullptr;
};
