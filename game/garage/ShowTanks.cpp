#include "game/garage/ShowTanks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <vector>

void ShowTanks::showTanks(int index) {
    const std::vector<eng::Transform*> models = transform().children();
    if (index < 0 || index >= static_cast<int>(models.size()))
        eng::Log::Warning("ShowTanks: no model ", index, " under \"", gameObject().name(), "\"");
    for (int i = 0; i < static_cast<int>(models.size()); ++i)
        models[i]->gameObject().SetActive(i == index);
    showIndex = index;
}
