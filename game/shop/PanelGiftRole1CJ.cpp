#include "game/shop/PanelGiftRole1CJ.h"

#include "game/core/Data.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelStoryDialog.h"

namespace {

void GoOnWithTheWin() {
    const int chapter = Data::self ? Data::self->selectChapterI : 0;
    if (!PanelStoryDialog::OpenPanel(chapter, DialogPath::Path_ChapterEnd)) PanelGameSuccess::OpenPanel();
}

} // namespace

int PanelGiftRole1CJ::buyBackCalls = 0;
int PanelGiftRole1CJ::openCalls = 0;

bool PanelGiftRole1CJ::CheckBuy() {
    const Data* d = Data::self;
    if (!d) return false;
    if (d->saveBuyGiftCJX_30) return true;
    for (size_t i = 0; i < 5; ++i)
        if (i >= d->_savePlayers.size() || d->_savePlayers[i].level <= 0) return false;
    return true;
}

void PanelGiftRole1CJ::OpenPanel(bool successpop, bool) {
    ++openCalls;
    // No offer shows yet: inside a win the sequence goes on as after a declined offer.
    if (successpop) GoOnWithTheWin();
}

void PanelGiftRole1CJ::BuyBack() {
    ++buyBackCalls;
}
