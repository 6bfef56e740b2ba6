#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Chooses the art variant of an offer's parts by the server's layout switches when it is enabled.
class ShowBTUi : public eng::Behaviour {
public:
    bool beGiftBox = false;
    bool beSmallGift = false;
    std::vector<eng::Ref<eng::GameObject>> YG_UITF;
    std::vector<eng::Ref<eng::GameObject>> KS_UITF;
    std::vector<eng::Ref<eng::GameObject>> YL_UITF;
    std::vector<eng::Ref<eng::GameObject>> UITF_GET_BWC_Nomal;
    std::vector<eng::Ref<eng::GameObject>> UITF_GET_BWC;

    void OnEnable() override;

    static void Register(eng::TypeBuilder<ShowBTUi>& t);
};
