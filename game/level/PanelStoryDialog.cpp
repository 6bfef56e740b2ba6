#include "game/level/PanelStoryDialog.h"

std::vector<PanelStoryDialog::Request> PanelStoryDialog::requests;

bool PanelStoryDialog::OpenPanel(int chapterI, DialogPath path) {
    requests.push_back({chapterI, path});
    return false;
}
