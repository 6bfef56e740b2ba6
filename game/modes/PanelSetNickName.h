#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

namespace eng {
class InputField;
}

// The nickname prompt: a name of at most five characters (code points, not bytes) goes to the server bridge; its
// answer closes the prompt and opens the PK entry screen, or lets the player try again.
class PanelSetNickName : public PanelBase {
public:
    static constexpr const char* panelName = "PanelSetNickName";
    static constexpr size_t kMaxChars = 5;
    static PanelSetNickName* self;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnOK;
    eng::Ref<eng::InputField> nickNameField;

    // The answers UpdateNickNameBack received, oldest first.
    std::vector<bool> nickNameBacks;

    static void OpenPanel();
    static bool bePanelActive();
    void openPanel();
    void exitPanel();
    void BtnOK();
    void UpdateNickNameBack(bool success);
    void BtnBack() override;

    // The first five characters of `text`.
    static std::string CutName(const std::string& text);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelSetNickName>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
