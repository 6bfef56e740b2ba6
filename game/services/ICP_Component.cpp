/*
 * Shows the game's licence number on a button that opens the filing page, and keeps the button
 * hidden when the platform returns no number.
 */
#include "game/services/ICP_Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/sdk/LCommonAPI.h"

#include <string>

using namespace eng;

void ICP_Component::Start() {
    // The button is on this object: it goes with it, so the listener never outlives it.
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener([this] { OnClickICP(); });
    // Hidden before the number is asked for, so the early return below leaves it hidden; it
    // reappears only with its text set.
    gameObject().SetActive(false);
    const std::string icp = LCommonAPI::GetGameLicense();
    Log::Debug("icpNumber: ", icp);
    if (icp.empty()) return;
    if (icpLabel) icpLabel->text = icp;
    gameObject().SetActive(true);
}

void ICP_Component::OnClickICP() {
    Log::Debug("点击备案号");
    LCommonAPI::OpenBeianWebPage([] { Log::Debug("页面关闭"); });
}

void ICP_Component::Register(eng::TypeBuilder<ICP_Component>& t) {
    t.field("icpLabel", &ICP_Component::icpLabel).method("OnClickICP", &ICP_Component::OnClickICP);
}
