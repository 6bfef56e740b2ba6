#include "game/core/Data.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/store/PlayerPrefs.h"
#include "game/core/InitSet.h"

using namespace eng;

Data* Data::self = nullptr;

void Data::Awake() {
    self = this;
    chapterStars.assign(ChapterMaxNum > 0 ? ChapterMaxNum : 0, 0);
    Object::DontDestroyOnLoad(&gameObject());
    _savePlayers.assign(MaxPlayer, SavePlayer{});
    _saveFollowC.assign(MaxFollowC, SavePlayer{});
    playerLayer = LayerMask::NameToLayer("Player");
    enemyLayer = LayerMask::NameToLayer("Enemy");
    sceneLayer = LayerMask::NameToLayer("Scene");
    playerLayerMask = playerLayer >= 0 ? 1 << playerLayer : 0;
    enemyLayerMask = enemyLayer >= 0 ? 1 << enemyLayer : 0;
    sceneLayerMask = sceneLayer >= 0 ? 1 << sceneLayer : 0;
}

void Data::Start() {
    if (InitSet::self && InitSet::self->beClearAllData) PlayerPrefs::DeleteAll();
    SetLoadData();
}

void Data::OnDestroy() {
    if (self == this) self = nullptr;
}

void Data::SetLoadData() {}

void Data::SetSaveData() {
    PlayerPrefs::Save();
}

void Data::Register(TypeBuilder<Data>& t) {
    t.field("ChapterMaxNum", &Data::ChapterMaxNum)
        .field("PlayerPropertys", &Data::PlayerPropertys)
        .field("FollowCPropertys", &Data::FollowCPropertys)
        .field("PlayerShieldEffect", &Data::PlayerShieldEffect)
        .field("PlaneShieldEffect", &Data::PlaneShieldEffect)
        .field("playerShieldCardTime", &Data::playerShieldCardTime)
        .order(-800);
}
