#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

class ChapterItem;

// The chapter map of the hub: pages of five chapter buttons, one viewport wide each, opened on the page of the
// next chapter and moved a page at a time.
class ChaptersMap : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> viewPort;
    // Parent of the pages; each page holds its chapter buttons as children.
    eng::Ref<eng::Transform> chapters;
    // The scrolled content (the pages).
    eng::Ref<eng::RectTransform> chaptersTF;
    eng::Ref<eng::Transform> mapBgTF;
    eng::Ref<eng::Transform> selectPointTF;
    eng::Ref<eng::GameObject> btnLeft;
    eng::Ref<eng::GameObject> btnRight;

    std::vector<eng::Ref<ChapterItem>> chapterItem;
    eng::Vector2 viewSize;
    eng::Vector3 initChaptersMapPos;
    bool canChaptersMapMove = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void BtnLeft();
    void BtnRight();
    // Puts the content on the page of the next chapter.
    void showChapterMapInit();
    void showChapterItems();
    // Arrows, clamps, background tilt and the marker on the next chapter.
    void adjustChaptersMap();
    // Moves the content by offset in 0.3 s; dropped while a move runs.
    void chapersMapMoveTo(eng::Vector3 offset);

    // The page a chapter index sits on.
    static int PageOf(int chapterI) { return chapterI < 0 ? 0 : chapterI / 5; }

    static void Register(eng::TypeBuilder<ChaptersMap>& t);

private:
    void MoveEnded();
};
