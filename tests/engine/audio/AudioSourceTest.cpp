/*
 * Drives audio sources through a test world whose frames advance only when a test steps it, so
 * playback positions can be checked without sound hardware or waiting. The fixture builds a source
 * on a fresh object; a test then plays, pauses or stops it, runs the world for a while, and reads
 * the outcome from the source or from the recorder's event list. Order matters: a state change
 * made between two runs takes effect from the frames that follow it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace eng;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Static because it runs inside the initializer of w, while the fixture is still being
    // constructed.
    static TestWorldOptions Options() {
        TestWorldOptions o;
        // Adjacent literals are joined by the compiler, so the macro has to expand to a quoted
        // string.
        o.assetsDir = TANKGAME_TEST_DATA_DIR "/assets";
        return o;
    }
    AudioSource* Make(const std::string& name, std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* s = w.Create(name)->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
    AudioRecorder& rec() { return *AudioRecorder::Get(); }

    TestWorld w{Options()};
};

} // namespace

TEST_F(AudioSourceTest, ClipsLoadFromTheirOwnFileOrTheNearestTable) {
    struct Case {
        const char* path;
        const char* name;
        float length;
    };
    const Case cases[] = {
        {"Test/Render/Boom", "Boom", 0.5f},
        {"Test/Render/Engine", "Engine", 2.f},
        {"Test/Render/Sub/Click", "Click", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_FLOAT_EQ(clip->length, c.length);
    }
    for (const char* bad : {"Test/Render/BadClip", "Test/Render/Broken", "Test/Render/Nowhere"}) {
        SCOPED_TRACE(bad);
        // Emptying the log for each path ties the single expected error to that path alone.
        w.log().Clear();
        EXPECT_EQ(Resources::Load<AudioClip>(bad), nullptr);
        EXPECT_EQ(w.log().Count(LogLevel::Error), 1) << w.log().Dump();
    }
    // A negative length is stored as zero.
    auto made = AudioClip::Create("Made", -1.f);
    EXPECT_EQ(made->name, "Made");
    EXPECT_EQ(made->length, 0.f);
}

TEST_F(AudioSourceTest, ClipPlaysUntilItsLengthUnlessItLoops) {
    auto beep = AudioClip::Create("Beep", 0.5f);
    AudioSource* once = Make("once", beep);
    AudioSource* looped = Make("looped", beep, true);
    once->Play();
    looped->Play();
    w.RunFor(0.4f);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.4f, 0.02f);
    // 0.4 + 0.2 = 0.6 s is past the 0.5 s clip, so the unlooped source has ended and its time is
    // back at zero. The looped one wraps instead: after 3.1 s in total it is about 0.1 s into a
    // pass.
    w.RunFor(0.2f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.f);
    w.RunFor(2.5f);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_LT(looped->time(), 0.5f);

    // Play restarts a playing clip.
    looped->SetTime(0.3f);
    looped->Play();
    EXPECT_EQ(looped->time(), 0.f);
}

TEST_F(AudioSourceTest, AudioRunsOnRealTimeAndHoldsWhileThePauseLasts) {
    auto beep = AudioClip::Create("Beep", 0.5f);
    AudioSource* a = Make("a", beep);
    Time::SetTimeScale(0.f);
    a->Play();
    w.RunFor(0.6f);
    EXPECT_FALSE(a->isPlaying()); // a frozen game does not freeze audio

    AudioSource* held = Make("held", beep);
    AudioSource* ui = Make("ui", beep);
    ui->ignoreListenerPause = true;
    held->Play();
    ui->Play();
    // Paused before any frame has run, which is why the held source's time can be compared with
    // exactly zero.
    AudioListener::SetPause(true);
    w.RunFor(1.f);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_EQ(held->time(), 0.f);
    EXPECT_FALSE(ui->isPlaying());
    // Lifted before the source's own Pause, so the next second tests that pause by itself. The
    // final 0.3 s reading shows that neither pause counted towards the clip's time.
    AudioListener::SetPause(false);

    held->Pause();
    w.RunFor(1.f);
    EXPECT_FALSE(held->isPlaying());
    EXPECT_TRUE(held->isPaused());
    held->UnPause();
    w.RunFor(0.3f);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_NEAR(held->time(), 0.3f, 0.02f);
}

TEST_F(AudioSourceTest, RecorderSeesVolumeMuteAndOneShotScale) {
    auto music = AudioClip::Create("Music", 10.f);
    auto hit = AudioClip::Create("Hit", 0.2f);
    AudioSource* s = Make("tank", music);
    s->SetVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.f);
    s->SetVolume(0.8f);
    // One frame passes first, so the plays are stamped with frame 1 and the stop, after another
    // step, with frame 2.
    w.Step();
    s->Play();
    s->PlayOneShot(hit, 0.5f);
    s->mute = true;
    s->PlayOneShot(hit);
    w.Step();
    s->Stop();

    const auto& ev = rec().events();
    ASSERT_EQ(ev.size(), 4u);
    EXPECT_EQ(ev[0].kind, AudioEventKind::Play);
    EXPECT_EQ(ev[0].object, "tank");
    EXPECT_EQ(ev[0].clip, "Music");
    EXPECT_FLOAT_EQ(ev[0].effectiveVolume(), 0.8f);
    EXPECT_EQ(ev[0].frame, 1);
    EXPECT_EQ(ev[1].kind, AudioEventKind::OneShot);
    EXPECT_FLOAT_EQ(ev[1].volumeScale, 0.5f);
    // Source volume times one-shot scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(ev[1].effectiveVolume(), 0.4f);
    // A muted one-shot is still recorded, only with an effective volume of zero, so it counts
    // towards the two hits below.
    EXPECT_TRUE(ev[2].mute);
    EXPECT_EQ(ev[2].effectiveVolume(), 0.f);
    EXPECT_EQ(ev[3].kind, AudioEventKind::Stop);
    EXPECT_EQ(ev[3].clip, "Music");
    EXPECT_EQ(ev[3].frame, 2);
    EXPECT_EQ(rec().Count("Hit", AudioEventKind::OneShot), 2);
    EXPECT_EQ(rec().Last("", AudioEventKind::Play)->clip, "Music");

    // Stopping a silent source is not news.
    s->Stop();
    EXPECT_EQ(rec().events().size(), 4u);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipWithoutChangingIt) {
    auto hit = AudioClip::Create("Hit", 0.3f);
    AudioSource* s = Make("gun", AudioClip::Create("Idle", 5.f));
    s->PlayOneShot(hit);
    // A sounding one-shot alone makes the source report that it is playing, until its 0.3 s run
    // out.
    EXPECT_TRUE(s->isPlaying());
    w.RunFor(0.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f); // the clip itself never started
    w.RunFor(0.2f);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->PlayOneShot(hit);
    // Stop cuts off one-shots along with the clip; the hit had its full length left.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    w.RunFor(0.1f);
    EXPECT_FALSE(s->isPlaying());

    w.log().Clear();
    s->PlayOneShot(AssetRef<AudioClip>());
    EXPECT_EQ(w.log().Count(LogLevel::Warning), 1);
}

TEST_F(AudioSourceTest, TemplateSourcePlaysOnAwakeAndStopsWhenDeactivated) {
    GameObject* go = w.Instantiate("Test/Render/Speaker");
    ASSERT_NE(go, nullptr);
    auto* s = go->GetComponent<AudioSource>();
    auto* loud = go->transform().Find("Loud")->gameObject().GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(loud->isPlaying());
    EXPECT_EQ(loud->volume(), 1.f); // clamped from content
    const AudioEvent* played = rec().Last("Engine", AudioEventKind::Play);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->object, "Speaker(Clone)");
    EXPECT_TRUE(played->loop);
    EXPECT_FLOAT_EQ(played->volume, 0.6f);
    // Longer than the 2 s Engine clip, so only looping keeps it playing.
    w.RunFor(3.f);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec().Count("Engine", AudioEventKind::Stop), 1);
}

TEST_F(AudioSourceTest, ClipAtPointPlaysOnATemporaryObject) {
    AudioSource::PlayClipAtPoint(AudioClip::Create("Blast", 0.5f), Vector3(3, 1, 0), 0.7f);
    GameObject* go = GameObject::Find("One shot audio");
    ASSERT_NE(go, nullptr);
    // Becomes false once the object is destroyed, whereas the raw pointer must not be used after
    // that.
    Ref<GameObject> ref(go);
    EXPECT_EQ(go->transform().position(), Vector3(3, 1, 0));
    EXPECT_FLOAT_EQ(rec().Last("Blast")->volume, 0.7f);
    w.RunFor(0.4f);
    EXPECT_TRUE(ref);
    // 0.6 s in total, past the clip's 0.5 s, by which time the temporary object has been
    // destroyed.
    w.RunFor(0.2f);
    EXPECT_FALSE(ref);
}
