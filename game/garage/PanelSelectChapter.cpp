#include "game/garage/PanelSelectChapter.h"

#include "engine/core/GameObject.h"

PanelSelectChapter* PanelSelectChapter::self = nullptr;
std::vector<PanelSelectChapter::OpenCall> PanelSelectChapter::openCalls;
bool PanelSelectChapter::bePushGift = true;

void PanelSelectChapter::Awake() {
    self = this;
}

void PanelSelectChapter::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelSelectChapter::OpenPanel(bool beShowGoal, bool beShowEndlessGoal, bool beShowPkGoal) {
    openCalls.push_back({beShowGoal, beShowEndlessGoal, beShowPkGoal});
}

void PanelSelectChapter::exitPanel() {
    gameObject().SetActive(false);
}
