#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/ChapterMgr.h"

#include <vector>

class SpriteNumber;

// One chapter button of the chapter map: its kind and lock picture, its best stars and its number.
class ChapterItem : public eng::Behaviour {
public:
    eng::Ref<eng::Button> btn;
    // Three stars; the middle one (1) is lit first, then the left (0), then the right (2).
    std::vector<eng::Ref<eng::GameObject>> starsTF;
    eng::Ref<SpriteNumber> chapterNum;
    // Set by the map when it wakes.
    int chapterI = -1;

    // Binds the button to open chapter index i.
    void setChapterI(int i);
    // lockState: 0 locked, 1 the next chapter, 2 cleared.
    void showChapter(int i, ChapterTargetType kind, int lockState);
    void hideStars();
    // Opens the goal panel of the chapter, unless it is locked.
    void BtnChapterInto(int index);

    static void Register(eng::TypeBuilder<ChapterItem>& t);
};
