#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {
class Text;
}

// Typewriter text: on a text widget, shows its string whole or types it a few characters at a time. Restarted
// by SetDialogStr; a tap that wants the whole line at once calls SetDialogOver.
class DoDialogAni : public eng::Behaviour {
public:
    enum class DialogEnum { Dialog_All = 0, Dialog_Word = 1 };

    eng::Ref<eng::Text> dialogTX;
    DialogEnum dialogEnum = DialogEnum::Dialog_Word;
    // Steps wait in real time while the game is paused (the dialogues that use it pause the game).
    bool ignoreTime = true;
    float intervalTime = 0.05f;
    // Characters added per step.
    int dialogIndex = 1;
    std::string dialogStr;
    // Typing in progress.
    bool showDialogAni = false;
    // The text has been started since the component was last enabled.
    bool dialogani = false;
    int showWordIndex = 0;

    void OnEnable() override;
    void Update() override;

    // Restarts with a new text: the object is switched off and on, which stops a typing in progress.
    void SetDialogStr(const std::string& str);
    // Shows the whole text at once; the waiting step then ends the typing.
    void SetDialogOver();

    static void Register(eng::TypeBuilder<DoDialogAni>& t);

private:
    void Show(const std::string& s);
    eng::Routine Typing();
};
