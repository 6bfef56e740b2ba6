/*
 * Follows coins and trial crates from their spawn in the world pool to the moment they are
 * deactivated. Throw and Drop place an object through the pool; the tests then step the world and
 * watch its position, its active flag and the changes in the tank, Data, camera and audio
 * recorder. A coin goes through an arc and then a fall, and ends by contact with the tank or by
 * its age. A crate falls until it lands, and then replaces the current tank with the one its
 * chapter rows name.
 */
#include "game/level/Coin.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "game/core/Pool.h"
#include "game/level/CameraMgr.h"
#include "game/level/CreatNewPlayer.h"
#include "tests/game/player/LevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace eng;

// Coins and crates from the world pool, in the test level with the tank driving and its targets gone.
class CoinTest : public LevelFixture {
protected:
    void SetUp() override { StartPlayWithoutTargets(); }

    // Spawning alone does not throw the coin; CoinExplode starts the arc. The result is null when
    // the pool gives no object or the object has no Coin, so a test can assert on it.
    Coin* Throw(const std::string& path, const Vector3& at) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef(path), at);
        Coin* c = go ? go->GetComponent<Coin>() : nullptr;
        if (c) c->CoinExplode();
        return c;
    }
    CreatNewPlayer* Drop(const Vector3& at) {
        GameObject* go = data->objectPool->SetSpawn(PrefabRef("Level/TrialCrate"), at);
        return go ? go->GetComponent<CreatNewPlayer>() : nullptr;
    }
};

TEST_F(CoinTest, AThrownCoinArcsBackToItsHeightThenFallsAndGoesWhenItsTimeIsOver) {
    const Vector3 at(0.f, 5.f, 40.f);
    Coin* c = Throw("Level/SilverCoin", at);
    ASSERT_NE(c, nullptr);
    ASSERT_FLOAT_EQ(c->MoveTm, 1.f);
    float top = at.y, topAt = 0.f;
    for (int f = 1; f <= 60; ++f) {
        w.Step();
        const float y = c->transform().position().y;
        if (y > top) {
            top = y;
            topAt = f * w.step();
        }
        // The last frame is left out because the arc ends on it: with MoveTm at 1 s, frame 60 is
        // where the flag may turn true.
        if (f < 60) {
            EXPECT_FALSE(c->IsCanCoinMove) << f;
        }
    }
    // The peak belongs halfway through the one-second arc, with a tolerance of a little over one
    // frame.
    EXPECT_NEAR(topAt, 0.5f, 0.02f);
    EXPECT_GE(top - at.y, c->ExplodeHighMin - 1e-3f);
    EXPECT_LE(top - at.y, c->ExplodeHighMax + 1e-3f);
    // At 1 s the arc is back at the starting height, sideways by the throw's range, and the fall begins.
    const Vector3 landed = c->transform().position();
    EXPECT_NEAR(landed.y, at.y, 1e-3f);
    const float side = std::fabs(landed.z - at.z);
    EXPECT_GE(side, c->ExplodeRadiusMin - 1e-3f);
    EXPECT_LE(side, c->ExplodeRadiusMax + 1e-3f);
    EXPECT_TRUE(c->IsCanCoinMove);
    w.RunFor(0.5f);
    // Two equal spans of half a second are measured from the same start. At constant speed the
    // second would add just as much as the first, so a larger gain proves acceleration.
    const float dropHalf = landed.y - c->transform().position().y;
    w.RunFor(0.5f);
    const float dropOne = landed.y - c->transform().position().y;
    EXPECT_GT(dropHalf, 0.f);
    // It speeds up as it falls.
    EXPECT_GT(dropOne - dropHalf, dropHalf);
    EXPECT_FLOAT_EQ(c->transform().position().z, landed.z);

    // Gone WaitForMoveTm after the throw began, wherever it is.
    w.RunFor(c->WaitForMoveTm - 2.f - 0.1f);
    // Two seconds have passed before the last wait, one in the arc and one falling, hence the 2
    // subtracted there. The coin is now 0.1 s short of its limit, and the next 0.2 s carry it
    // past.
    EXPECT_TRUE(c->gameObject().activeSelf());
    w.RunFor(0.2f);
    EXPECT_FALSE(c->gameObject().activeSelf());
}

TEST_F(CoinTest, TheTankPicksUpACoinOnContactForItsValueWithoutTouchingTheBalance) {
    const struct {
        const char* path;
        int value;
    } kinds[] = {{"Level/GoldCoin", 3}, {"Level/SilverCoin", 1}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.path);
        const int before = tank()->pickedCoinValue;
        const int balance = data->saveCoin;
        // Clearing the recorder keeps the first coin's sound from satisfying the check for the
        // second.
        AudioRecorder::Get()->Clear();
        Coin* c = Throw(k.path, tank()->transform().position() + Vector3(0.f, 0.8f, 0.f));
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(w.RunUntil([&] { return !c->gameObject().activeSelf(); }, 10));
        EXPECT_EQ(tank()->pickedCoinValue, before + k.value);
        // The pickup counts toward the tank's running total only; the saved coins stay as they
        // were.
        EXPECT_EQ(data->saveCoin, balance);
        const AudioEvent* e = AudioRecorder::Get()->Last("E_GetCoin", AudioEventKind::OneShot);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->volumeScale, 0.8f);
    }
    // A coin away from the tank stays.
    Coin* far = Throw("Level/GoldCoin", tank()->transform().position() + Vector3(0.f, 0.8f, 20.f));
    w.Step(5);
    EXPECT_TRUE(far->gameObject().activeSelf());
}

TEST_F(CoinTest, WithoutATankCoinsNeitherFallNorAge) {
    Object::Destroy(&tank()->gameObject());
    // The tank is gone only after a step has run, so the coin is not thrown before that.
    w.Step();
    ASSERT_EQ(tank(), nullptr);
    Coin* c = Throw("Level/GoldCoin", Vector3(0.f, 5.f, 40.f));
    // This waits a second longer than a coin's whole lifetime, so one that aged would already be
    // inactive.
    w.RunFor(c->WaitForMoveTm + 1.f);
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(c->tempWaitTm, 0.f);
    EXPECT_NEAR(c->transform().position().y, 5.f, 1e-3f);
}

TEST_F(CoinTest, TheCrateLendsTheChaptersTankTheRowsSayOrTankZero) {
    CreatNewPlayer* crate = Drop(Vector3(0.f, 50.f, 60.f));
    ASSERT_NE(crate, nullptr);
    // Rows pair a chapter with a tank and are matched against selectChapterI as it stands, with no
    // offset. Of the two rows for chapter 6 the first wins, giving 6 and not 3. Chapters 0 and 99
    // have no row and fall back to tank 0.
    crate->chapterNewPlayer = {{1, 5}, {2, 4}, {6, 6}, {6, 3}};
    for (auto [chapter, lent] : std::vector<std::pair<int, int>>{{1, 5}, {2, 4}, {6, 6}, {0, 0}, {99, 0}}) {
        data->selectChapterI = chapter;
        EXPECT_EQ(crate->getPlayerId(), lent) << chapter;
    }
    // It falls by itself at its speed.
    const float y = crate->transform().position().y;
    w.RunFor(0.5f);
    EXPECT_NEAR(y - crate->transform().position().y, crate->MoveSpeed * 0.5f, 0.05f);
}

TEST_F(CoinTest, ALandingCrateSwapsInTheTrialTankAndKeepsTheDamageTheOwnTankTook) {
    Player* own = tank();
    ASSERT_EQ(data->curPlayerI, 0);
    own->curHp -= 40;
    const int hurt = own->curHp;
    ASSERT_GT(hurt, 0);
    // The saved HP has to differ beforehand, otherwise finding it equal to hurt after the swap
    // would not show that the swap stored it.
    ASSERT_NE(data->_savePlayers[0].Hp, hurt);
    data->selectChapterI = 6;
    const int shakes = CameraMgr::self->shakeCount;
    CreatNewPlayer* crate = Drop(own->transform().position() + Vector3(0.f, 6.f, 0.f));
    ASSERT_NE(crate, nullptr);
    // From here own serves only for comparison with the new tank; the HP needed later was copied
    // into hurt.
    ASSERT_TRUE(w.RunUntil([&] { return tank() && tank() != own; }, 120)) << w.log().Dump();
    Player* lent = tank();
    EXPECT_EQ(data->_savePlayers[0].Hp, hurt);
    EXPECT_EQ(lent->id, 6);
    EXPECT_TRUE(lent->IsShiYong);
    EXPECT_EQ(data->tryLastPlayerI, 0);
    EXPECT_EQ(data->curPlayerI, 6);
    EXPECT_EQ(CameraMgr::self->lookTarget.get(), &lent->transform());
    EXPECT_EQ(CameraMgr::self->shakeCount, shakes + 1);
    EXPECT_FALSE(crate->gameObject().activeSelf());
    EXPECT_NEAR(lent->transform().position().z, 0.f, 2.f);
    Transform* fx = data->objectPool->transform().Find("TrialSwapEffect");
    ASSERT_NE(fx, nullptr);
    bool shown = false;
    // The effect's instances sit under its node in the pool, and a spent one stays there inactive,
    // so one active child is what shows that it played.
    for (Transform* t : fx->children())
        shown = shown || t->gameObject().activeSelf();
    EXPECT_TRUE(shown);

    // A second crate lends another tank; the one to give back is still the player's own.
    w.Step(2);
    data->selectChapterI = 2;
    CreatNewPlayer* again = Drop(lent->transform().position() + Vector3(0.f, 6.f, 0.f));
    again->chapterNewPlayer = {{2, 4}};
    ASSERT_TRUE(w.RunUntil([&] { return tank() && tank() != lent; }, 120)) << w.log().Dump();
    EXPECT_EQ(data->curPlayerI, 4);
    // Had the second swap recorded the tank it replaced, this would be 6, and the player would be
    // given back a borrowed tank.
    EXPECT_EQ(data->tryLastPlayerI, 0);
}

TEST_F(CoinTest, ACrateWithoutItsTanksTemplateLeavesTheTankAndSaysSo) {
    Player* own = tank();
    CreatNewPlayer* crate = Drop(own->transform().position() + Vector3(0.f, 6.f, 0.f));
    // Using the current chapter as the key makes the row match whichever chapter is selected; tank
    // 42 then has no template to spawn.
    crate->chapterNewPlayer = {{data->selectChapterI, 42}};
    ASSERT_TRUE(w.RunUntil([&] { return !crate->gameObject().activeSelf(); }, 120));
    w.Step();
    EXPECT_EQ(tank(), own);
    EXPECT_EQ(data->curPlayerI, 0);
    // No loan was recorded: -1 stays in place, where a completed swap would have stored the own
    // tank's index, 0.
    EXPECT_EQ(data->tryLastPlayerI, -1);
    EXPECT_TRUE(w.log().Contains("no tank template 42")) << w.log().Dump();
}
