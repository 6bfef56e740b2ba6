#pragma once
#include "engine/core/GameObject.h"
#include "engine/device/peers/PaymentTarvicPeer.h"
#include "game/core/Data.h"
#include "tests/game/ui/TitleScreenFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The shipped game booted to the title screen, then its garage screens driven by taps. Payments go to the
// phone's store, which holds each charge until the test answers it.
class GarageFixture : public ::testing::Test {
protected:
    ~GarageFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the tank selection screen as the title screen's start does and waits until it takes taps.
    void OpenTankScreen();
    // Taps a child of a shown panel, then waits the half second a finger takes.
    void Tap(const eng::Behaviour* panel, const std::string& child);
    bool Shown(const eng::Behaviour* panel, const std::string& child) const;
    // The store answers the oldest waiting charge; the answer arrives in the next frame.
    void Answer(const std::string& result);
    int Waiting() const;
    std::vector<std::string> Toasts() const;

    FrontScreenStatics statics;
    TestWorld w;
    AnalyticsRecorder analytics;
    Data* data = nullptr;
    std::shared_ptr<eng::PaymentTarvicPeer> store;

private:
    std::string PathOf(const eng::Behaviour* panel, const std::string& child) const;
};
