#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

class SpriteNumber;
namespace eng {
class RawImage;
class Text;
} // namespace eng

// The rival matching before a PK match: the player's card, a pretended search of 2 or 3 seconds, the rival the PK
// manager chose, then the PK scene. It has no buttons and cannot be cancelled.
class PanelMatchRival : public PanelBase {
public:
    static constexpr const char* panelName = "PanelBattleMatchRival";
    static PanelMatchRival* self;

    eng::Ref<SpriteNumber> downCountNum;
    eng::Ref<SpriteNumber> playerFightNum;
    eng::Ref<SpriteNumber> rivalFightNum;
    eng::Ref<eng::Text> playerNameTX;
    eng::Ref<eng::Text> rivalNameTX;
    eng::Ref<eng::RawImage> playerImg;
    eng::Ref<eng::RawImage> rivalImg;
    eng::Ref<eng::Transform> rivalTF;
    eng::Ref<eng::GameObject> rivalFindEffect;
    eng::Ref<eng::GameObject> rivalAppearEffect;

    // Seconds the appear effect plays before the rival shows.
    float appearTM = 0.6f;
    // Texture names: the one shown while searching and the cards by tank index.
    std::string matchRivalImg;
    std::vector<std::string> playerCardImg;
    int chapterId = 0;

    bool beMatchRival = false;
    int matchRivalTM = 2;
    float curTime = 0.f;
    bool beRivalAppear = false;
    bool beShowFindRivalAC = false;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();
    // The flag is ignored; refills the player's side.
    void ShowDetial(bool beChange);
    void ShowRival();
    void DelayStart();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelMatchRival>& t);

private:
    std::string CardOf(int roleI) const;
    eng::Routine ShowFindRivalAC();
    eng::Routine DelayAppear();
};
