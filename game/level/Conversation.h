#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/core/RoleType.h"
#include "game/level/ChapterMgr.h"

#include <string>
#include <vector>

namespace eng {
class Text;
}

// The speech bubble of the tank's and the plane's characters at a level's opening: a pooled UI object that takes
// its line by the chapter's goal kind and the speaker, shows it over the speaker and goes back to its pool after
// the line's time. It always ends and lets the tank go on, also when the table has no line for it.
class Conversation : public eng::Behaviour {
public:
    struct TypeDia {
        RoleType type = RoleType::T_Tank;
        std::string word;
        eng::AssetRef<eng::AudioClip> speakAudio;
        float speakSecond = 2.f;
        static void Register(eng::TypeBuilder<TypeDia>& t);
    };
    struct Dialoue {
        ChapterTargetType kind = ChapterTargetType::Resuce_Animal;
        std::vector<TypeDia> typeDias;
        static void Register(eng::TypeBuilder<Dialoue>& t);
    };

    eng::Ref<eng::GameObject> Brannoc;
    eng::Ref<eng::GameObject> Tumbry;
    eng::Ref<eng::Text> TextBrannoc;
    eng::Ref<eng::Text> TextTumbry;
    std::vector<Dialoue> PlayerDialogues;
    float speakTm = 0.f;
    // How long a bubble with no line of its own stays (a missing table entry still ends the opening's turn).
    float missingLineTm = 1.f;

    void OnDisable() override;

    // Shows the current chapter's line of that role over the world position and starts the hide timer.
    void conversation(RoleType type, eng::Vector3 pos);
    // Places the bubble on the UI over a world position.
    void SetPos(eng::Vector3 pos);

    // The line for a chapter goal kind and role, or null.
    const TypeDia* FindLine(ChapterTargetType kind, RoleType type) const;

    static void Register(eng::TypeBuilder<Conversation>& t);

private:
    eng::Routine HideAfter(float seconds);
    void Finish();
    bool pending_ = false;
};
