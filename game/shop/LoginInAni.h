#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The buttons of the login panel: claim (or the claimed mark), then the double claim by video, by VIP or the plain
// close, whichever the player can use.
class LoginInAni : public eng::Behaviour {
public:
    static constexpr float kSecondButtonsDelay = 0.25f;

    eng::Ref<eng::GameObject> btnReward;
    eng::Ref<eng::GameObject> btnGetAlready;
    eng::Ref<eng::GameObject> btnVip;
    eng::Ref<eng::GameObject> btnBack1;
    eng::Ref<eng::GameObject> btnWatchVideo;

    void Awake() override;

    void HideAll();
    void ShowBtnAni();

    static void Register(eng::TypeBuilder<LoginInAni>& t);

private:
    void ShowSecondButtons();
};
