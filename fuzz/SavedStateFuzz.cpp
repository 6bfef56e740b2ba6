// The saved state as a damaged or edited store holds it: each line "KEY=VALUE" of the input stores a whole number,
// or a float when VALUE ends in 'f' ("73f"), else a text. The shipped boot then loads the game from that store up to
// its title screen, and the month card and the lottery wheel show what they read.
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "game/level/PanelTeach.h"
#include "game/sdk/LCommonAPI.h"
#include "game/services/PanelUserPrivacy.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelLotteryModule.h"
#include "game/shop/ShowGiftBox.h"
#include "game/ui/PanelMainMenu.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
// What a world leaves behind in the game's statics, put back before the next.
void ResetStatics() {
    PanelTeach::self = nullptr;
    ShowGiftBox::Reset();
    LCommonAPI::Reset();
    PanelUserPrivacy::BeUserServerPrivacy = false;
}

void Store(const std::string& line) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(value.c_str(), &end, 10);
    if (!value.empty() && end == value.c_str() + value.size() && errno == 0 && n >= INT_MIN && n <= INT_MAX) {
        eng::PlayerPrefs::SetInt(key, static_cast<int>(n));
        return;
    }
    const float f = std::strtof(value.c_str(), &end);
    if (value.size() > 1 && value.back() == 'f' && end == value.c_str() + value.size() - 1)
        eng::PlayerPrefs::SetFloat(key, f);
    else
        eng::PlayerPrefs::SetString(key, value);
}

// The month card's claim line counts the days left of 30.
void CheckMonthTip() {
    const std::string tip = PanelBuyMonth::TipText();
    if (tip.empty()) return;
    const std::string head = "还可领取", tail = "天";
    FuzzCheck(tip.rfind(head, 0) == 0 && tip.size() > head.size() + tail.size(), "the month tip reads as a count");
    const int days = std::atoi(tip.substr(head.size(), tip.size() - head.size() - tail.size()).c_str());
    FuzzCheck(days >= 1 && days <= PanelBuyMonth::kDays, "the month tip counts 1 to 30 days");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetStatics();
    {
        TestWorld world;
        for (const std::string& line : FuzzInput(data, size).Split('\n'))
            Store(line);
        if (world.LoadScene("Boot") && world.RunUntil([] { return PanelMainMenu::bePanelActive(); }, 1500)) {
            CheckMonthTip();
            PanelBuyMonth::OpenPanel(false);
            world.Step(2);
            CheckMonthTip();
            if (UiMgr::self)
                if (eng::Transform* t = UiMgr::self->GetPanel("PanelLotteryModule"))
                    if (auto* wheel = t->gameObject().GetComponent<PanelLotteryModule>()) {
                        wheel->ShowPage();
                        world.Step(30);
                    }
        }
    }
    ResetStatics();
    return 0;
}
