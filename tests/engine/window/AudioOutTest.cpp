/*
 * Plays clips through an AudioSource and checks what the Speakers helper hears while the test
 * world runs. The fixture supplies a source with a clip that stays quiet until a test starts it,
 * and each fixture test first requires the speakers to be open. A separate test needs neither and
 * loads the sound of every clip listed in the content's tables.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/Speakers.h"
#include "tests/support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

class AudioOutTest : public ::testing::Test {
protected:
    AudioOutTest() {
        GameObject* go = w.Create("Speaker");
        source = go->AddComponent<AudioSource>();
        // The first test depends on this, as it expects silence before Play.
        source->playOnAwake = false;
        source->clip = AssetRef<AudioClip>("Audio/SoundEffect/E_Settle_Fail");
    }
    // Listener volume and pause are static, so they would carry over into the next test.
    ~AudioOutTest() override { AudioListener::Reset(); }

    // Members are destroyed in reverse order, so the world outlives the speakers.
    TestWorld w;
    AudioSource* source = nullptr;
    Speakers speakers;
};

TEST_F(AudioOutTest, AShippedClipReachesTheDevice) {
    ASSERT_TRUE(speakers.open) << speakers.error;
    EXPECT_EQ(speakers.Listen(w, 0.2f), 0u) << "nothing plays yet";
    source->Play();
    EXPECT_GT(speakers.Listen(w, 0.4f), 0u);
    EXPECT_TRUE(speakers.out.Heard("E_Settle_Fail"));
}

TEST_F(AudioOutTest, SilentWhenMutedAtVolumeZeroPausedOrStopped) {
    ASSERT_TRUE(speakers.open) << speakers.error;
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so a case can reach only
        // the source it is given and static state.
        void (*apply)(AudioSource&);
    } cases[] = {
        {"muted", [](AudioSource& s) { s.mute = true; }},
        {"volume 0", [](AudioSource& s) { s.SetVolume(0.f); }},
        {"listener at volume 0", [](AudioSource&) { AudioListener::SetVolume(0.f); }},
        {"listener paused", [](AudioSource&) { AudioListener::SetPause(true); }},
        {"source paused", [](AudioSource& s) { s.Pause(); }},
        {"stopped", [](AudioSource& s) { s.Stop(); }},
    };
    for (const Case& c : cases) {
        source->mute = false;
        source->SetVolume(1.f);
        AudioListener::Reset();
        source->Play();
        // The clip sounds for a moment first, so each case has to silence a source that is already
        // playing.
        speakers.Listen(w, 0.1f);
        c.apply(*source);
        speakers.Listen(w, 0.1f); // the device's buffer in flight drains
        EXPECT_EQ(speakers.Listen(w, 0.3f), 0u) << c.what;
        source->Stop();
    }
}

TEST_F(AudioOutTest, OneShotsAndLoopsSound) {
    ASSERT_TRUE(speakers.open) << speakers.error;
    source->PlayOneShot(AssetRef<AudioClip>("Audio/SoundEffect/E_Btn_Click"));
    speakers.Listen(w, 0.3f);
    // The name heard is that of the clip passed in, not of the source's own clip.
    EXPECT_TRUE(speakers.out.Heard("E_Btn_Click"));

    // The music's placeholder is shorter than its clip: a looping source sounds anywhere in its clip.
    source->clip = AssetRef<AudioClip>("Audio/SoundEffect/M_BG_Menu");
    source->loop = true;
    source->Play();
    source->SetTime(30.f);
    EXPECT_GT(speakers.Listen(w, 0.3f), 0u);
}

// Every clip a table of the content names has its sound beside it, and the sound loads.
TEST(AudioOutContentTest, EveryClipOfTheContentHasASoundThatLoads) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(TANKGAME_ASSETS_DIR) / "Resources";
    int clips = 0;
    for (const auto& e : fs::recursive_directory_iterator(resources)) {
        if (!e.is_regular_file() || e.path().filename() != "AudioClips.json") continue;
        std::ifstream in(e.path());
        // With exceptions off, malformed JSON gives a discarded value, which is not an object and
        // fails the next check with the file's path.
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << e.path();
        for (const auto& [key, length] : table.items()) {
            const fs::path wav = e.path().parent_path() / (key + ".wav");
            SDL_AudioSpec format{};
            Uint8* buf = nullptr;
            Uint32 len = 0;
            // A failed load leaves the buffer null, which SDL_FreeWAV accepts, so the loop goes on
            // and reports every bad clip in one run.
            EXPECT_NE(SDL_LoadWAV(wav.string().c_str(), &format, &buf, &len), nullptr) << wav << ": " << SDL_GetError();
            EXPECT_GT(len, 0u) << wav;
            SDL_FreeWAV(buf);
            ++clips;
        }
    }
    // Without a minimum, a walk that found no tables would pass.
    EXPECT_GT(clips, 200);
}

} // namespace
