#include "game/shop/PanelVip_ZhiZun.h"

#include "game/core/Data.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/level/PanelStoryDialog.h"

namespace {

void GoOnWithTheWin() {
    const int chapter = Data::self ? Data::self->selectChapterI : 0;
    if (!PanelStoryDialog::OpenPanel(chapter, DialogPath::Path_ChapterEnd)) PanelGameSuccess::OpenPanel();
}

} // namespace

int PanelVip_ZhiZun::openCalls = 0;

void PanelVip_ZhiZun::OpenPanel(bool gamesuccesspop, bool) {
    ++openCalls;
    // No offer shows yet: inside a win the sequence goes on as after a declined offer.
    if (gamesuccesspop) GoOnWithTheWin();
}
