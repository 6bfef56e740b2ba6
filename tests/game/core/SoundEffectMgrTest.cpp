/*
 * These tests play clips through a SoundEffectMgr made from its real template and check the
 * outcome on its audio sources and in the AudioRecorder's list of events. Music, overlapping
 * effects and voices each have a source of their own, and there are two separate ways to loop: one
 * fixed source, and a pool of sources looked up by clip name. The pool counts the users of each
 * clip and moves sources between a list in use and a free list. Tests that play sound call
 * SetAllSoundPlay first, since the manager starts with its sound switch off.
 */
#include "game/core/SoundEffectMgr.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

class SoundTest : public ::testing::Test {
protected:
    // The world is a member and so is ready before this body runs. The manager is taken from self,
    // which the template's component must have set while being instantiated.
    SoundTest() {
        w.Instantiate("Managers/SoundEffectMgr");
        mgr = SoundEffectMgr::self;
    }
    AudioRecorder& rec() { return *AudioRecorder::Get(); }
    // An empty clip is looked up as "?", so a missing clip shows as a wrong count instead of a
    // crash.
    int Count(const AudioClip* clip, AudioEventKind kind) { return rec().Count(clip ? clip->name : "?", kind); }

    TestWorld w;
    SoundEffectMgr* mgr = nullptr;
};

} // namespace

TEST_F(SoundTest, TheManagerTemplateWiresItsSourcesAndEveryNamedClipLoads) {
    ASSERT_NE(mgr, nullptr);
    // Asserted rather than expected, because the next lines go through these references.
    ASSERT_TRUE(mgr->bgAS && mgr->effectAS && mgr->speakAS && mgr->loopaudio);
    EXPECT_TRUE(mgr->bgAS->loop);
    EXPECT_FALSE(mgr->effectAS->loop);
    EXPECT_FALSE(mgr->beAllSoundPlay);
    // The type has the 65 named clips, and the template gives each of them clips that exist with a length.
    const TypeInfo* info = TypeRegistry::Find("SoundEffectMgr");
    ASSERT_NE(info, nullptr);
    auto isClip = [](const std::string& n) {
        return n.rfind("E_", 0) == 0 || n.rfind("M_", 0) == 0 || n.rfind("m_", 0) == 0;
    };
    int clipFields = 0;
    for (const FieldInfo& f : info->fields)
        if (isClip(f.name)) ++clipFields;
    EXPECT_EQ(clipFields, 65);
    auto prefab = Resources::Load<Prefab>("Managers/SoundEffectMgr");
    ASSERT_TRUE(prefab);
    // Only the first component of the template is read, so the manager has to stay in that place.
    const nlohmann::json& fields = prefab->doc["components"][0];
    int given = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!isClip(it.key())) continue;
        ++given;
        // A field holds either one path or a list of them; wrapping the single one lets the same
        // loop check both.
        const nlohmann::json paths = it->is_array() ? *it : nlohmann::json::array({*it});
        EXPECT_FALSE(paths.empty()) << it.key();
        for (const auto& path : paths) {
            auto clip = Resources::Load<AudioClip>(path.get<std::string>());
            ASSERT_TRUE(clip) << path;
            EXPECT_GT(clip->length, 0.f) << path;
        }
    }
    // Fields are counted, not clips: E_UI_Tank adds one here although it lists seven paths.
    EXPECT_EQ(given, 65);
    EXPECT_EQ(mgr->E_UI_Tank.size(), 7u);
    EXPECT_EQ(mgr->E_UI_Plane.size(), 6u);
    EXPECT_EQ(mgr->E_Settle_Star.size(), 3u);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
}

TEST_F(SoundTest, RoleVoicesAndPkHurtsGoToTheSpeechSourceAndCutOffTheVoiceBefore) {
    mgr->SetAllSoundPlay();
    mgr->SetPlayEffectAC(mgr->E_UI_Tank[2]);
    EXPECT_TRUE(mgr->speakAS->isPlaying());
    EXPECT_EQ(mgr->speakAS->clip.get(), mgr->E_UI_Tank[2].get());
    w.Step(10);
    mgr->SetPlayEffectAC(mgr->E_PK_Hurts[0], 0.5f);
    EXPECT_EQ(mgr->speakAS->clip.get(), mgr->E_PK_Hurts[0].get());
    // No one-shot for the voice means that it went to the speech source by Play, where a new clip
    // replaces the old one; one-shots would have sounded over each other.
    EXPECT_EQ(Count(mgr->E_UI_Tank[2].get(), AudioEventKind::OneShot), 0);
    EXPECT_EQ(Count(mgr->E_PK_Hurts[0].get(), AudioEventKind::Play), 1);
    EXPECT_GE(rec().Count("", AudioEventKind::Stop), 1);
    EXPECT_TRUE(mgr->beRoleAudio(mgr->E_UI_Plane[5]));
    EXPECT_FALSE(mgr->beRoleAudio(mgr->E_Btn_Back));
    EXPECT_TRUE(mgr->bePKHurtAudio(mgr->E_PK_Hurts[3]));

    // When the voice has ended the speech source is emptied.
    w.RunFor(mgr->E_PK_Hurts[0]->length + 0.2f);
    // The run lasts 0.2 longer than the clip, which leaves the manager updates after the end in
    // which to let go of it.
    EXPECT_TRUE(mgr->speakAS->clip.empty());
}

TEST_F(SoundTest, EffectsOverlapAndMissingClipsAreIgnored) {
    mgr->SetAllSoundPlay();
    mgr->SetPlayEffectAC(mgr->E_Btn_Back);
    mgr->SetPlayEffectAC(mgr->E_Btn_Click);
    EXPECT_EQ(Count(mgr->E_Btn_Back.get(), AudioEventKind::OneShot), 1);
    EXPECT_EQ(Count(mgr->E_Btn_Click.get(), AudioEventKind::OneShot), 1);
    EXPECT_TRUE(mgr->effectAS->isPlaying());
    // Comparing the total number of events catches any reaction to an empty clip, not just a Play.
    const size_t before = rec().events().size();
    mgr->SetPlayEffectAC(AssetRef<AudioClip>());
    mgr->SetPlayLoopAudio(AssetRef<AudioClip>());
    mgr->SetStopLoopAudio(AssetRef<AudioClip>());
    EXPECT_EQ(rec().events().size(), before);

    mgr->SetPlayBgAC(mgr->M_BG_Menu);
    EXPECT_EQ(mgr->bgAS->clip.get(), mgr->M_BG_Menu.get());
    mgr->SetPlayBgAC(false);
    EXPECT_FALSE(mgr->bgAS->isPlaying());
    // This pair uses the single loopaudio source and counts no users, unlike SetPlayLoopAudio and
    // SetStopLoopAudio with their pool.
    mgr->SetPlayloopAC(mgr->E_HT_Effect);
    EXPECT_TRUE(mgr->loopaudio->isPlaying());
    mgr->SetLoopAudioStop();
    EXPECT_FALSE(mgr->loopaudio->isPlaying());
}

TEST_F(SoundTest, TheSoundSwitchSetsEveryVolumeAndLaterLoopsFollowIt) {
    mgr->SetAllSoundPlay();
    // Started before the switch goes off, so this loop shows that sources already in use are
    // silenced too.
    mgr->SetPlayLoopAudio(mgr->E_HT_Break);
    mgr->SetAllSoundStop();
    EXPECT_FALSE(mgr->beAllSoundPlay);
    for (const AudioSource* s : {mgr->bgAS.get(), mgr->effectAS.get(), mgr->speakAS.get(), mgr->loopaudio.get()})
        EXPECT_EQ(s->volume(), 0.f) << s->gameObject().name();
    ASSERT_EQ(mgr->loopAudioSourceUse.size(), 1u);
    EXPECT_EQ(mgr->loopAudioSourceUse[0]->volume(), 0.f);
    // A loop begun while the sound is off really plays, at volume 0. Turning the sound on then
    // only has to raise the volume, and the loop is heard without being started again.
    mgr->SetPlayLoopAudio(mgr->E_FlySkillCome);
    ASSERT_EQ(mgr->loopAudioSourceUse.size(), 2u);
    EXPECT_EQ(mgr->loopAudioDic.at("E_FlySkillCome")->volume(), 0.f);
    EXPECT_TRUE(mgr->loopAudioDic.at("E_FlySkillCome")->isPlaying());

    mgr->SetAllSoundPlay();
    EXPECT_TRUE(mgr->beAllSoundPlay);
    for (const AudioSource* s : {mgr->bgAS.get(), mgr->effectAS.get(), mgr->speakAS.get(), mgr->loopaudio.get()})
        EXPECT_EQ(s->volume(), 1.f) << s->gameObject().name();
    EXPECT_EQ(mgr->loopAudioDic.at("E_FlySkillCome")->volume(), 1.f);
}

// Two plays of one clip share one source and give one Play event. The first stop leaves it running
// for the other user; the second stops it and moves the source from the used list to the free one.
TEST_F(SoundTest, ASharedLoopStopsWithItsLastUserAndItsSourceIsReused) {
    mgr->SetAllSoundPlay();
    mgr->SetPlayLoopAudio(mgr->E_HT_Effect);
    mgr->SetPlayLoopAudio(mgr->E_HT_Effect);
    AudioSource* s = mgr->loopAudioDic.at("E_HT_Effect").get();
    EXPECT_EQ(mgr->loopAudioSourceUse.size(), 1u);
    EXPECT_EQ(Count(mgr->E_HT_Effect.get(), AudioEventKind::Play), 1);
    mgr->SetStopLoopAudio(mgr->E_HT_Effect);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(mgr->BeLoopAudioPlaying(mgr->E_HT_Effect));
    mgr->SetStopLoopAudio(mgr->E_HT_Effect);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(mgr->BeLoopAudioPlaying(mgr->E_HT_Effect));
    EXPECT_TRUE(mgr->loopAudioSourceUse.empty());
    ASSERT_EQ(mgr->loopAudioSource.size(), 1u);
    // One stop more than there were plays; it must pass without trouble although the clip has no
    // user left.
    mgr->SetStopLoopAudio(mgr->E_HT_Effect);

    mgr->SetPlayLoopAudio(mgr->E_HT_Break);
    // The same pointer as before proves that the freed source was taken again instead of a new one
    // being made.
    EXPECT_EQ(mgr->loopAudioDic.at("E_HT_Break").get(), s);
    EXPECT_TRUE(s->loop);
    mgr->SetClearAudioSource();
    EXPECT_FALSE(s->isPlaying());
    // Clearing must also forget the clip's users. If the old user still counted, this call would
    // merely add a second one and the source would stay silent.
    mgr->SetPlayLoopAudio(mgr->E_HT_Break);
    EXPECT_TRUE(s->isPlaying());
}
