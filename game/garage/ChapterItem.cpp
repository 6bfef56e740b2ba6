/*
 * Draws one chapter's button and handles its press. The owner first hands over the index, which is
 * bound into the click, and later has the picture, number and stars drawn for it. A press checks
 * the saved progress, stores the chosen chapter and opens its goal panel.
 */
#include "game/garage/ChapterItem.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/level/PanelLevelGoal.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

// Call this once per item: each call adds another listener and removes none, so a second call
// would make one press run BtnChapterInto twice.
void ChapterItem::setChapterI(int i) {
    chapterI = i;
    // The button is this object or a child of it and goes with it.
    if (Button* b = btn.get()) b->onClick.AddListener(BindLive(this, &ChapterItem::BtnChapterInto, i));
}

void ChapterItem::hideStars() {
    for (const auto& s : starsTF)
        if (GameObject* go = s.get()) go->SetActive(false);
}

void ChapterItem::showChapter(int i, ChapterTargetType kind, int lockState) {
    if (Button* b = btn.get())
        if (Image* img = b->gameObject().GetComponent<Image>())
            if (PanelSelectChapter* hub = PanelSelectChapter::self)
                img->sprite = hub->getChapterImgType(kind, lockState);
    // The loop below only switches stars on, so those lit by an earlier call must go dark first.
    hideStars();
    if (SpriteNumber* n = chapterNum.get()) n->setNumber(i + 1);
    const Data* d = Data::self;
    // Without save data, or for an index outside the saved list, the chapter counts as having no
    // stars.
    const int stars = d && i >= 0 && i < static_cast<int>(d->chapterStars.size()) ? d->chapterStars[i] : 0;
    // Lit in the order middle, left, right.
    static constexpr int kOrder[3] = {1, 0, 2};
    // With 2 stars, k runs over 0 and 1 and lights slots 1 and 0; a count above 3 lights three.
    for (int k = 0; k < 3 && k < stars; ++k)
        if (kOrder[k] < static_cast<int>(starsTF.size()))
            if (GameObject* go = starsTF[kOrder[k]].get()) go->SetActive(true);
}

void ChapterItem::BtnChapterInto(int index) {
    Data* d = Data::self;
    if (!d) return;
    // With savePassChapterI at 4, index 5 still opens and 6 is refused unless passAll is set. The
    // sum is widened so that adding 1 cannot overflow.
    const bool passAll = InitSet::self && InitSet::self->passAllChapter;
    // Locked chapters never open, and say nothing.
    if (static_cast<long long>(d->savePassChapterI) + 1 < index && !passAll) return;
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_Btn_Back);
    const int count = ChapterMgr::self ? static_cast<int>(ChapterMgr::self->chaptersCtrl.size()) : 0;
    // An index outside the chapter list, or a missing ChapterMgr (count 0), selects chapter 0.
    d->selectChapterI = index >= 0 && index < count ? index : 0;
    d->SetSaveData();
    PanelLevelGoal::OpenPanel(d->selectChapterI);
}

void ChapterItem::Register(TypeBuilder<ChapterItem>& t) {
    t.field("btn", &ChapterItem::btn)
        .field("starsTF", &ChapterItem::starsTF)
        .field("chapterNum", &ChapterItem::chapterNum)
        .method("BtnChapterInto", &ChapterItem::BtnChapterInto);
}
