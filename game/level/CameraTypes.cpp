/*
 * Describes the camera, shake, coin and crate components to the engine's type registry, tying a
 * string name to each listed member. RegisterCameraTypes makes all the entries in one call. The
 * strings are separate from the C++ identifiers, so renaming a member does not rename its entry,
 * and a member left out of a list is not reachable through that entry.
 */
#include "game/level/CameraTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/CameraMgr.h"
#include "game/level/CameraShake.h"
#include "game/level/Coin.h"
#include "game/level/CreatNewPlayer.h"

using namespace eng;

void RegisterCameraTypes() {
    // Pairs the coin names with numeric values, which have to stay in step with the enumerators of
    // Coin::CoinEnum.
    EnumTable<Coin::CoinEnum>::Set({{"GoldCoin", 0}, {"SilverCoin", 1}});
    TypeRegistry::Register<CameraMgr>("CameraMgr", [](TypeBuilder<CameraMgr>& t) {
        using C = CameraMgr;
        // myTF, saveHeigh and savewide are left out because Awake and Start set them. A savedeepth
        // given here lasts only until Start copies Orideepth over it, while a lookTarget given
        // here becomes the first target followed.
        t.field("thisCamera", &C::thisCamera)
            .field("doorS", &C::doorS)
            .field("doorE", &C::doorE)
            .field("ShakeScreenCamera", &C::ShakeScreenCamera)
            .field("ShakeScreenCamera2", &C::ShakeScreenCamera2)
            .field("ShakeScreenCamera3", &C::ShakeScreenCamera3)
            .field("SkillCamera", &C::SkillCamera)
            .field("CurDoorSPos", &C::CurDoorSPos)
            .field("CurDoorEPos", &C::CurDoorEPos)
            .field("lookTarget", &C::lookTarget)
            .field("Oriheigh", &C::Oriheigh)
            .field("Oriwide", &C::Oriwide)
            .field("Orideepth", &C::Orideepth)
            .field("savedeepth", &C::savedeepth)
            .field("cameraDampSpeed", &C::cameraDampSpeed);
    });
    // curTime is not listed, since OnEnable sets it to zero each time the shake is shown.
    TypeRegistry::Register<CameraShake>("CameraShake", [](TypeBuilder<CameraShake>& t) {
        t.field("shakeTime", &CameraShake::shakeTime).field("amplitude", &CameraShake::amplitude);
    });
    // The one entry here that also exposes methods by name, next to its fields.
    TypeRegistry::Register<Coin>("Coin", [](TypeBuilder<Coin>& t) {
        t.field("_coinEnum", &Coin::_coinEnum)
            .field("coinAC", &Coin::coinAC)
            .field("ExplodeRadiusMin", &Coin::ExplodeRadiusMin)
            .field("ExplodeRadiusMax", &Coin::ExplodeRadiusMax)
            .field("ExplodeHighMin", &Coin::ExplodeHighMin)
            .field("ExplodeHighMax", &Coin::ExplodeHighMax)
            .field("MoveTm", &Coin::MoveTm)
            .field("WaitForMoveTm", &Coin::WaitForMoveTm)
            .field("MoveSpeed", &Coin::MoveSpeed)
            .field("acceleration", &Coin::acceleration)
            .method("CoinExplode", &Coin::CoinExplode)
            .method("SetCoinMove", &Coin::SetCoinMove);
    });
    // The nested struct needs an entry of its own, under a name qualified by its outer class.
    TypeRegistry::Register<CreatNewPlayer::ChapterNewPlayer>(
        "CreatNewPlayer.ChapterNewPlayer", [](TypeBuilder<CreatNewPlayer::ChapterNewPlayer>& t) {
            t.field("chapterI", &CreatNewPlayer::ChapterNewPlayer::chapterI)
                .field("playerI", &CreatNewPlayer::ChapterNewPlayer::playerI);
        });
    TypeRegistry::Register<CreatNewPlayer>("CreatNewPlayer", [](TypeBuilder<CreatNewPlayer>& t) {
        t.field("MoveSpeed", &CreatNewPlayer::MoveSpeed)
            .field("DeadEffect", &CreatNewPlayer::DeadEffect)
            .field("chapterNewPlayer", &CreatNewPlayer::chapterNewPlayer);
    });
}
