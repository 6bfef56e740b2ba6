/*
 * Gathers the chapter buttons from the page hierarchy, paints them from saved progress and scrolls
 * the pages sideways. Awake records the resting position and the window size, and the later
 * position sums build on both. Enabling the map jumps to the page of the next chapter and redraws
 * the items. After that, Update clamps the content each frame and refreshes arrows, tilt and
 * marker, while the arrow buttons start tweens of one window width.
 */
#include "game/garage/ChaptersMap.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/garage/ChapterItem.h"
#include "game/level/ChapterMgr.h"

using namespace eng;

void ChaptersMap::Awake() {
    // Slots are made for the expected number of chapters, not for the buttons found, so a slot
    // without a button stays null and readers must check for it.
    const int count = Data::self ? Data::self->ChapterMaxNum : 25;
    chapterItem.assign(count > 0 ? count : 0, Ref<ChapterItem>());
    if (RectTransform* c = chaptersTF.get()) initChaptersMapPos = c->anchoredPosition3D();
    // Pages in order, buttons in order: the running count is the chapter index.
    int index = 0;
    if (Transform* pages = chapters.get())
        for (Transform* page : pages->children())
            for (Transform* b : page->children()) {
                ChapterItem* item = b->gameObject().GetComponent<ChapterItem>();
                if (!item) continue;
                // A surplus button is never bound to an index, so this class gives it no click
                // action. The count stays put, and each further surplus button is reported too.
                if (index >= static_cast<int>(chapterItem.size())) {
                    Log::Error("ChaptersMap \"", gameObject().name(), "\": more chapter buttons than the ",
                               chapterItem.size(), " chapters; \"", b->gameObject().name(), "\" is left out");
                    continue;
                }
                chapterItem[index] = item;
                item->setChapterI(index);
                ++index;
            }
    if (index < static_cast<int>(chapterItem.size()))
        Log::Error("ChaptersMap \"", gameObject().name(), "\": ", index, " chapter buttons for ", chapterItem.size(),
                   " chapters");
    if (RectTransform* v = viewPort.get()) viewSize = Vector2(v->rect().width, v->rect().height);
}

void ChaptersMap::OnEnable() {
    showChapterMapInit();
    showChapterItems();
}

void ChaptersMap::Update() {
    adjustChaptersMap();
}

// With savePassChapterI at 7 the next chapter is 8, which sits on page 8 / 5 = 1, so the content
// starts one window width left of its resting place. Once the last chapter is cleared this can
// point past the final page; the clamp in adjustChaptersMap then pulls it back.
void ChaptersMap::showChapterMapInit() {
    RectTransform* c = chaptersTF.get();
    if (!c) return;
    const int next = Data::self ? Data::self->savePassChapterI + 1 : 0;
    Vector3 p = c->anchoredPosition3D();
    p.x = initChaptersMapPos.x - viewSize.x * static_cast<float>(PageOf(next));
    c->SetAnchoredPosition3D(p);
    adjustChaptersMap();
}

void ChaptersMap::showChapterItems() {
    const Data* d = Data::self;
    const ChapterMgr* mgr = ChapterMgr::self;
    const int next = d ? d->savePassChapterI + 1 : 0;
    for (int i = 0; i < static_cast<int>(chapterItem.size()); ++i) {
        ChapterItem* item = chapterItem[i].get();
        if (!item) continue;
        ChapterTargetType kind = ChapterTargetType::Reach_End;
        // A chapter beyond the end of the manager's list borrows the kind of entry 0; with no list
        // at all it stays Reach_End.
        if (mgr && !mgr->chaptersCtrl.empty())
            kind = mgr->chaptersCtrl[i < static_cast<int>(mgr->chaptersCtrl.size()) ? i : 0].chapterType;
        // If next is 3, items 0 to 2 get 2, item 3 gets 1 and the rest get 0.
        const int lock = i < next ? 2 : i == next ? 1 : 0;
        item->showChapter(i, kind, lock);
    }
}

void ChaptersMap::adjustChaptersMap() {
    RectTransform* c = chaptersTF.get();
    if (!c) return;
    Vector3 p = c->anchoredPosition3D();
    const float W = c->rect().width;
    const float X0 = initChaptersMapPos.x;
    const float V = viewSize.x;
    // The 20 units of slack hide an arrow just before its end is reached. With X0 = 0, V = 1000
    // and W = 5000, the right arrow shows while x is above -3980 and the left one while x is below
    // -20.
    if (GameObject* r = btnRight.get()) r->SetActive(p.x > X0 + V - W + 20.f);
    if (GameObject* l = btnLeft.get()) l->SetActive(p.x < X0 - 20.f);
    // The right end is clamped first and the left end second, so content narrower than the window
    // finishes at X0. Anything within 20 units of X0 also snaps onto it.
    if (p.x + W <= X0 + V) p.x = X0 + V - W;
    if (p.x >= X0 - 20.f) p.x = X0;
    c->SetAnchoredPosition3D(p);
    if (Transform* bg = mapBgTF.get()) {
        // A map no wider than its window has nothing to tilt by.
        const float span = W - V;
        // The tilt grows from 0 degrees at X0 to 20 at the far end; halfway along the span it is
        // 10.
        bg->SetLocalEulerAngles(Vector3(0.f, 0.f, span > 0.f ? (X0 - p.x) / span * 20.f : 0.f));
    }
    // The marker takes the button's world position, so it has to be set again whenever the content
    // moves. With no next chapter in the list it stays where it was.
    const int next = Data::self ? Data::self->savePassChapterI + 1 : 0;
    if (Transform* mark = selectPointTF.get())
        if (next >= 0 && next < static_cast<int>(chapterItem.size()))
            if (ChapterItem* item = chapterItem[next].get()) mark->SetPosition(item->transform().position());
}

void ChaptersMap::BtnLeft() {
    chapersMapMoveTo(Vector3(viewSize.x, 0.f, 0.f));
}

// Showing the page to the right means moving the content left, hence the negative offset.
void ChaptersMap::BtnRight() {
    chapersMapMoveTo(Vector3(-viewSize.x, 0.f, 0.f));
}

void ChaptersMap::chapersMapMoveTo(Vector3 offset) {
    RectTransform* c = chaptersTF.get();
    // The flag is true while a move is running, whatever its name suggests. A press during that
    // time is dropped, so a new move cannot start from a halfway position and end between pages.
    if (!c || canChaptersMapMove) return;
    canChaptersMapMove = true;
    const Vector2 to(c->anchoredPosition().x + offset.x, c->anchoredPosition().y + offset.y);
    Tweens::MoveAnchored(*c, to, 0.3f)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnKill(BindLive(this, &ChaptersMap::MoveEnded));
}

// Releases the flag set in chapersMapMoveTo; without this callback no later page move would start.
void ChaptersMap::MoveEnded() {
    canChaptersMapMove = false;
    adjustChaptersMap();
}

void ChaptersMap::Register(TypeBuilder<ChaptersMap>& t) {
    t.field("viewPort", &ChaptersMap::viewPort)
        .field("chapters", &ChaptersMap::chapters)
        .field("chaptersTF", &ChaptersMap::chaptersTF)
        .field("mapBgTF", &ChaptersMap::mapBgTF)
        .field("selectPointTF", &ChaptersMap::selectPointTF)
        .field("btnLeft", &ChaptersMap::btnLeft)
        .field("btnRight", &ChaptersMap::btnRight)
        .method("BtnLeft", &ChaptersMap::BtnLeft)
        .method("BtnRight", &ChaptersMap::BtnRight);
}
