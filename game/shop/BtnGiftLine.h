#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The gift-pack entry button. Each frame it shows or hides the button by channel, the packs owned and the
// birthday video; a click of the button (its screen calls BtnGift) opens the pack that fits.
class BtnGiftLine : public eng::Behaviour {
public:
    // The store channel whose button leads with the paid birthday pack.
    static constexpr const char* kBirthdayChannel = "0002160";

    // The shown button; the component stays on its holder so that it keeps deciding while the button is hidden.
    // Without one the holder's first child is used.
    eng::Ref<eng::GameObject> btnObj;

    void OnEnable() override;
    void Update() override;

    // Whether the button shows now.
    static bool BeShow();
    void BtnGift();

    static void Register(eng::TypeBuilder<BtnGiftLine>& t);

private:
    eng::GameObject* Target();
};
