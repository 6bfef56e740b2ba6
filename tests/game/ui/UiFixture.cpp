/*
 * Two test panels count the clicks and back actions they receive, and the fixture's constructor
 * builds the world they are loaded into. A panel's Awake publishes the object through its static
 * self and subscribes its buttons, and OnDestroy withdraws it again. The constructor registers
 * both panel types first, then creates the services and the sound manager, and loads the UI scene
 * last.
 */
#include "tests/game/ui/UiFixture.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/ui/PanelMainMenu.h"

using namespace eng;

TestMenuPanel* TestMenuPanel::self = nullptr;
TestPopupPanel* TestPopupPanel::self = nullptr;

void TestMenuPanel::Awake() {
    self = this;
    AddEventListener({btnStart, btnBack});
    SetControlPhoneBack();
}

void TestMenuPanel::OnDestroy() {
    // Another copy may have woken since and taken over self; clearing it without the check would
    // lose that live panel.
    if (self == this) self = nullptr;
}

void TestMenuPanel::BtnBack() {
    ++backCalls;
    exitPanel();
}

void TestMenuPanel::OnButtonClick(GameObject* go) {
    PlayBtnBackSound();
    if (go == btnStart.get()) {
        handled.push_back("start");
        // Hands over: hides itself before it shows its successor, so the successor's entry is on top.
        exitPanel();
        TestPopupPanel::OpenPanel();
    } else if (go == btnBack.get()) {
        handled.push_back("back");
        BtnBack();
    }
}

void TestPopupPanel::Awake() {
    self = this;
    AddEventListener({btnClose, btnOk});
    SetControlPhoneBack();
}

void TestPopupPanel::OnDestroy() {
    if (self == this) self = nullptr;
}

void TestPopupPanel::BtnBack() {
    ++backCalls;
    // With hideOnBack false the press is still counted but the panel stays shown.
    if (hideOnBack) exitPanel();
}

void TestPopupPanel::OnButtonClick(GameObject* go) {
    PlayBtnClickSound();
    if (go == btnClose.get())
        BtnBack();
    else if (go == btnOk.get())
        ++okCalls;
}

UiFixture::UiFixture() {
    TypeRegistry::Register<TestMenuPanel>("TestMenuPanel");
    TypeRegistry::Register<TestPopupPanel>("TestPopupPanel");

    data = w.Create("Data")->AddComponent<Data>();
    payment = w.Create("Payment")->AddComponent<Payment>();
    logment = w.Create("LogmentMgr")->AddComponent<LogmentMgr>();
    w.Instantiate("Test/Ui/Sound");
    sound = SoundEffectMgr::self;
    EXPECT_TRUE(w.LoadScene("Test_UiRoot"));
    ui = UiMgr::self;
    depth = UiDepth::self;
    // ASSERT_* returns from the function and cannot be used in a constructor, so a failure here is
    // recorded and the test body still runs.
    EXPECT_NE(ui, nullptr);
    EXPECT_NE(depth, nullptr);
    w.Step();
}
