#pragma once
#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/LogmentMgr.h"
#include "game/services/Payment.h"
#include "game/ui/PanelBase.h"
#include "game/ui/UiDepth.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A small screen of the fixture assets, template "PanelTestMenu" (shown as it loads): its start button hands
// over to the pop-up, its back button closes it.
class TestMenuPanel : public PanelBase {
public:
    static TestMenuPanel* self;
    static constexpr const char* panelName = "PanelTestMenu";

    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnBack;
    std::vector<std::string> handled;
    int backCalls = 0;

    static bool bePanelActive() { return IsShown(self); }
    static void OpenPanel() {
        if (FindPanel(self, panelName)) self->openPanel();
    }
    void openPanel() { gameObject().SetActive(true); }
    void exitPanel() { gameObject().SetActive(false); }

    void Awake() override;
    void OnDestroy() override;
    void BtnBack() override;

    static void Register(eng::TypeBuilder<TestMenuPanel>& t) {
        t.base<PanelBase>().field("btnStart", &TestMenuPanel::btnStart).field("btnBack", &TestMenuPanel::btnBack);
    }

protected:
    void OnButtonClick(eng::GameObject* go) override;
};

// A pop-up of the fixture assets, template "PanelTestPopup" (hidden as it loads). Its back action hides it
// unless told otherwise.
class TestPopupPanel : public PanelBase {
public:
    static TestPopupPanel* self;
    static constexpr const char* panelName = "PanelTestPopup";

    eng::Ref<eng::GameObject> btnClose;
    eng::Ref<eng::GameObject> btnOk;
    bool hideOnBack = true;
    int backCalls = 0;
    int okCalls = 0;

    static bool bePanelActive() { return IsShown(self); }
    static void OpenPanel() {
        if (FindPanel(self, panelName)) self->openPanel();
    }
    void openPanel() { gameObject().SetActive(true); }
    void exitPanel() { gameObject().SetActive(false); }

    void Awake() override;
    void OnDestroy() override;
    void BtnBack() override;

    static void Register(eng::TypeBuilder<TestPopupPanel>& t) {
        t.base<PanelBase>().field("btnClose", &TestPopupPanel::btnClose).field("btnOk", &TestPopupPanel::btnOk);
    }

protected:
    void OnButtonClick(eng::GameObject* go) override;
};

// The fixture UI root (scene "Test_UiRoot": manager, camera, canvas with the depth counter and a hidden
// loading panel) with the central state, the payment entry, the analytics manager and a sound manager whose
// click sounds the audio recorder hears.
class UiFixture : public ::testing::Test {
protected:
    UiFixture();

    // Sounds of a clip (by name) heard so far.
    int Heard(const std::string& clip) const { return eng::AudioRecorder::Get()->Count(clip); }
    // Lets the click debounce run out.
    void WaitDebounce() { w.RunFor(0.6f); }
    std::string Canvas() const { return "GameUI/UICanvas/"; }

    TestWorld w{TestWorldOptions::Fixtures()};
    UiMgr* ui = nullptr;
    UiDepth* depth = nullptr;
    Data* data = nullptr;
    Payment* payment = nullptr;
    LogmentMgr* logment = nullptr;
    SoundEffectMgr* sound = nullptr;
};
