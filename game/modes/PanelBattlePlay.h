#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <vector>

class LabelHp;
class PkDownCountAni;

// The PK layout of the HUD: both fighters' names, tank names, stars and HP bars, the start and win banners and
// the closing countdown.
class PanelBattlePlay : public PanelBase {
public:
    eng::Ref<eng::Text> playerName, rivalName;
    eng::Ref<eng::Image> playerTankName, rivalTankName, playerStarLV, rivalLV;
    eng::Ref<LabelHp> playerHpLab, rivalHpLab;
    eng::Ref<PkDownCountAni> downCountAni;
    eng::Ref<eng::Animator> pkReady, pkSuccess;
    std::vector<eng::Ref<eng::Animator>> pkFaces;
    eng::Ref<eng::Transform> pkFaceTF;
    eng::Ref<eng::Animator> curFaceAnimator;
    bool bePkReadyOver = false;
    bool bePkSuccessOver = false;
    // The values last shown on each bar.
    float playerHp = 0.f, playerMaxHp = 0.f;
    float rivalHp = 0.f, rivalMaxHp = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShowHp(bool bePlayer, float curHp, float maxHp);
    void ShowFace(eng::Vector3 pos, int index, bool bePlayer);
    void Hide();
    void ShowReady();
    void ShowSuccess();

    static void Register(eng::TypeBuilder<PanelBattlePlay>& t);
};
