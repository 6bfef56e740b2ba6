/*
 * Compares the running channel with channelID once and switches two lists of objects to opposite
 * states, skipping empty references.
 */
#include "game/ui/UIShowOnChannel.h"

#include "engine/core/TypeBuilder.h"
#include "game/services/TarvicManager.h"

using namespace eng;

void UIShowOnChannel::Awake() {
    bool same = TarvicManager::GetChannelID() == channelID;
    for (const Ref<GameObject>& o : showUIObjList)
        if (GameObject* go = o.get()) go->SetActive(same);
    // Runs second, so an object in both lists ends up active only off the channel.
    for (const Ref<GameObject>& o : unShowUIObjList)
        if (GameObject* go = o.get()) go->SetActive(!same);
}

void UIShowOnChannel::Register(eng::TypeBuilder<UIShowOnChannel>& t) {
    t.field("channelID", &UIShowOnChannel::channelID)
        .field("showUIObjList", &UIShowOnChannel::showUIObjList)
        .field("unShowUIObjList", &UIShowOnChannel::unShowUIObjList);
}
