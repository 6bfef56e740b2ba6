#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

// The seven day tiles of the login panel: what each day pays, which days are claimed, today's frame and the
// claim animation.
class LoginReward : public eng::Behaviour {
public:
    static constexpr float kClaimAnimationSeconds = 1.5f;

    std::vector<eng::Ref<eng::Transform>> loginsTF;
    // Per tile: child 0 the normal look, child 1 today's look.
    std::vector<eng::Ref<eng::Transform>> daysTF;
    std::vector<eng::Ref<eng::GameObject>> gousTF;
    std::vector<eng::Ref<eng::Text>> rewardNumsTX;
    eng::Ref<eng::Transform> selectDayTF;
    eng::Ref<eng::Transform> selectDayTF1;
    eng::Ref<eng::Transform> selectGetTF;
    eng::Ref<eng::Transform> getGouTF;
    eng::Ref<eng::GameObject> sevenDayLogin;
    eng::Ref<eng::GameObject> sevenDayLogin_first;
    std::function<void()> rewardaction;

    void OnEnable() override;

    // The tiles' texts and today's look, from the reward table and the cycle.
    void showRewardDatas();
    // Check marks of the claims before `index`, greyed past days and today's frames.
    void showLogin(int index);
    // The claim animation on tile `index`; `action` runs when it ends.
    void ShowGetReward(std::function<void()> action, int index);

    static void Register(eng::TypeBuilder<LoginReward>& t);

private:
    eng::Routine RunRewardAction();
};
