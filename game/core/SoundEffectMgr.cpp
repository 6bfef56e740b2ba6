/*
 * Routes each clip to one of four fixed sources or to a pool of looping ones. A clip handed in as
 * an effect is first matched against the role and hurt lists, which divert it to the speech
 * source. Pooled loops are counted by clip name: the first request takes a source, later ones only
 * raise the count, and the stop that brings it to zero returns the source to the free list. The
 * in-use list, the free list, the counts and the name-to-source map describe the same state and
 * must change together. Muting changes volumes only, so playback and counts carry on.
 */
#include "game/core/SoundEffectMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>

using namespace eng;

SoundEffectMgr* SoundEffectMgr::self = nullptr;

namespace {

// Compares clip pointers, not names. The null check comes first because an unfilled list entry
// would otherwise match a missing clip.
bool Among(const std::vector<AssetRef<AudioClip>>& list, const AudioClip* clip) {
    if (!clip) return false;
    return std::any_of(list.begin(), list.end(), [clip](const AssetRef<AudioClip>& c) { return c.get() == clip; });
}

} // namespace

// The last instance to wake becomes the one reached through self.
void SoundEffectMgr::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void SoundEffectMgr::OnDestroy() {
    // An older instance destroyed after a newer one woke must not clear the newer one's pointer.
    if (self == this) self = nullptr;
}

void SoundEffectMgr::Update() {
    // The speech source is kept empty whenever no voice plays.
    if (AudioSource* s = speakAS.get(); s && !s->clip.empty() && !s->isPlaying()) s->clip = AssetRef<AudioClip>();
}

void SoundEffectMgr::SetPlayEffectAC(const AssetRef<AudioClip>& audioClip) {
    SetPlayEffectAC(audioClip, 1.f);
}

// The volume applies to real one-shots only; a clip diverted to speech plays at the speech
// source's current volume.
void SoundEffectMgr::SetPlayEffectAC(const AssetRef<AudioClip>& audioClip, float volume) {
    if (!audioClip.get()) return;
    // Checked before the effect source is touched, so a voice is never layered over another by
    // PlayOneShot.
    if (beRoleAudio(audioClip) || bePKHurtAudio(audioClip)) {
        SetPlaySpeakAC(audioClip);
        return;
    }
    if (AudioSource* s = effectAS.get()) s->PlayOneShot(audioClip, volume);
}

// The clip is not checked here, unlike in SetPlayEffectAC, so an empty reference still stops the
// current voice and replaces its clip.
void SoundEffectMgr::SetPlaySpeakAC(const AssetRef<AudioClip>& audioClip) {
    AudioSource* s = speakAS.get();
    if (!s) return;
    s->Stop();
    s->clip = audioClip;
    s->Play();
}

// Leaves the clip in place; the next Update that finds the source silent empties it.
void SoundEffectMgr::SetStopSpeakAC() {
    if (AudioSource* s = speakAS.get()) s->Stop();
}

void SoundEffectMgr::SetPlayBgAC(const AssetRef<AudioClip>& audioClip) {
    AudioSource* s = bgAS.get();
    if (!s) return;
    s->clip = audioClip;
    s->Play();
}

// Restarts or stops whatever clip the music source already holds. A string literal converts to
// bool more readily than to an AssetRef, so the const char* overload is what keeps a path from
// landing here.
void SoundEffectMgr::SetPlayBgAC(bool isPlay) {
    AudioSource* s = bgAS.get();
    if (!s) return;
    if (isPlay)
        s->Play();
    else
        s->Stop();
}

// Uses the single loop source, outside the counted pool: a new clip simply replaces the old one,
// whoever asked for it.
void SoundEffectMgr::SetPlayloopAC(const AssetRef<AudioClip>& audioClip) {
    AudioSource* s = loopaudio.get();
    if (!s) return;
    s->clip = audioClip;
    s->Play();
}

// Acts on the clip already set; stopping keeps it, so a later true plays it again.
void SoundEffectMgr::SetPlayloopAC(bool isPlay) {
    AudioSource* s = loopaudio.get();
    if (!s) return;
    if (isPlay)
        s->Play();
    else
        s->Stop();
}

void SoundEffectMgr::SetLoopAudioStop() {
    if (AudioSource* s = loopaudio.get()) s->Stop();
}

// Only the two E_UI lists count as role voices. The other speech clips, such as E_Relive_Speak,
// answer false and play as overlapping one-shots when passed to SetPlayEffectAC.
bool SoundEffectMgr::beRoleAudio(const AssetRef<AudioClip>& audioClip) const {
    const AudioClip* clip = audioClip.get();
    return Among(E_UI_Tank, clip) || Among(E_UI_Plane, clip);
}

bool SoundEffectMgr::bePKHurtAudio(const AssetRef<AudioClip>& audioClip) const {
    return Among(E_PK_Hurts, audioClip.get());
}

void SoundEffectMgr::SetBgAudioVolume(float volume) {
    if (AudioSource* s = bgAS.get()) s->SetVolume(volume);
}

void SoundEffectMgr::SetEffectAudioVolume(float volume) {
    if (AudioSource* s = effectAS.get()) s->SetVolume(volume);
}

// Loops follow the speech volume, so there is no way to mute speech alone through this method.
void SoundEffectMgr::SetSpeakAudioVolume(float volume) {
    if (AudioSource* s = loopaudio.get()) s->SetVolume(volume);
    if (AudioSource* s = speakAS.get()) s->SetVolume(volume);
    SetLoopAudioSourceVolume(volume);
}

// Free sources are set as well as busy ones, so that a source taken from the pool later does not
// carry an outdated volume.
void SoundEffectMgr::SetLoopAudioSourceVolume(float volume) {
    for (auto* list : {&loopAudioSourceUse, &loopAudioSource})
        for (auto& ref : *list)
            if (AudioSource* s = ref.get()) s->SetVolume(volume);
}

// The flag is kept besides the volumes because SetPlayLoopAudio reads it to choose the volume of
// loops started later.
void SoundEffectMgr::SetAllSoundPlay() {
    beAllSoundPlay = true;
    SetBgAudioVolume(1.f);
    SetEffectAudioVolume(1.f);
    SetSpeakAudioVolume(1.f);
}

// Nothing is stopped here: loops keep their users and sources, and SetAllSoundPlay makes them
// audible again without a new request.
void SoundEffectMgr::SetAllSoundStop() {
    beAllSoundPlay = false;
    SetBgAudioVolume(0.f);
    SetEffectAudioVolume(0.f);
    SetSpeakAudioVolume(0.f);
}

// Each call must be paired with one SetStopLoopAudio for the same clip. Two plays and one stop
// leave the count at 1 and the loop running; the second stop ends it.
void SoundEffectMgr::SetPlayLoopAudio(const AssetRef<AudioClip>& audioClip) {
    const AudioClip* clip = audioClip.get();
    if (!clip) return;
    // Looking up a new name inserts it with 0, which counts as not playing. The reference stays
    // valid while the other containers change, since std::map does not move its elements.
    int& users = loopAudioClipIndex[clip->name];
    if (users > 0) {
        ++users;
        return;
    }
    users = 1;
    AudioSource* s = GetLoopAudioSource();
    if (!s) return;
    // Remembered by name, because the stop call brings only a clip and has to find its source
    // again.
    loopAudioDic[clip->name] = s;
    s->clip = audioClip;
    // Overrides the volume copied from the model, so a loop started while sound is off stays
    // silent.
    s->SetVolume(beAllSoundPlay ? 1.f : 0.f);
    s->Play();
}

// Hands out a source already entered in the in-use list. The caller sets its clip and volume, as a
// reused source still has those of its last loop.
AudioSource* SoundEffectMgr::GetLoopAudioSource() {
    AudioSource* s = nullptr;
    // References to destroyed sources read as null; they are dropped here until a live one turns
    // up or the list runs out.
    while (!s && !loopAudioSource.empty()) {
        s = loopAudioSource.back().get();
        loopAudioSource.pop_back();
    }
    if (!s) {
        // Created under this object, which is kept across scene loads.
        GameObject* go = GameObject::Create("LoopAudio", &transform());
        s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = true;
        // Only new sources copy the model, so later changes to its pitch or mute do not reach
        // sources already in the pool.
        if (const AudioSource* model = loopaudio.get()) {
            s->loop = model->loop;
            s->pitch = model->pitch;
            s->mute = model->mute;
            s->ignoreListenerPause = model->ignoreListenerPause;
            s->SetVolume(model->volume());
        }
    }
    loopAudioSourceUse.emplace_back(s);
    return s;
}

// Releases one user. A clip that was never started, or whose count is already 0, is ignored, so
// surplus stops cannot drive the count negative.
void SoundEffectMgr::SetStopLoopAudio(const AssetRef<AudioClip>& audioClip) {
    const AudioClip* clip = audioClip.get();
    if (!clip) return;
    auto it = loopAudioClipIndex.find(clip->name);
    if (it == loopAudioClipIndex.end() || it->second <= 0) return;
    // The entry stays in the map at 0 after the last release, which is why readers test for a
    // count above 0 and not just for presence.
    if (--it->second > 0) return;
    auto src = loopAudioDic.find(clip->name);
    if (src == loopAudioDic.end()) return;
    AudioSource* s = src->second.get();
    loopAudioDic.erase(src);
    if (!s) return;
    // The source must leave the in-use list before joining the free one. Listed in both, it would
    // be added to the free list again by SetClearAudioSource and could then serve two clips at
    // once.
    loopAudioSourceUse.erase(std::remove_if(loopAudioSourceUse.begin(), loopAudioSourceUse.end(),
                                            [s](const Ref<AudioSource>& r) { return r.get() == s; }),
                             loopAudioSourceUse.end());
    loopAudioSource.emplace_back(s);
    s->Stop();
}

// Tells whether the clip still has users, not whether a source is audible: it stays true while
// sound is off.
bool SoundEffectMgr::BeLoopAudioPlaying(const AssetRef<AudioClip>& audioClip) const {
    const AudioClip* clip = audioClip.get();
    if (!clip) return false;
    auto it = loopAudioClipIndex.find(clip->name);
    return it != loopAudioClipIndex.end() && it->second > 0;
}

void SoundEffectMgr::SetClearAudioSource() {
    // In-use sources join the free list first, so the single loop below stops them all.
    for (auto& ref : loopAudioSourceUse)
        loopAudioSource.push_back(ref);
    loopAudioSourceUse.clear();
    for (auto& ref : loopAudioSource)
        if (AudioSource* s = ref.get()) s->Stop();
    // Forgetting the users too lets a cleared clip start again.
    loopAudioClipIndex.clear();
    // Cleared together with the counts; an entry left here would tie a clip name to a source that
    // is free for others.
    loopAudioDic.clear();
}

// The loop pool, its two maps and beAllSoundPlay are not registered; they are working state built
// up by the calls above.
void SoundEffectMgr::Register(TypeBuilder<SoundEffectMgr>& t) {
    t.field("bgAS", &SoundEffectMgr::bgAS)
        .field("effectAS", &SoundEffectMgr::effectAS)
        .field("speakAS", &SoundEffectMgr::speakAS)
        .field("loopaudio", &SoundEffectMgr::loopaudio)
        .field("M_BG_Menu", &SoundEffectMgr::M_BG_Menu)
        .field("M_BG_Try", &SoundEffectMgr::M_BG_Try)
        .field("m_BG_Sky", &SoundEffectMgr::m_BG_Sky)
        .field("M_BG_SkyBoss", &SoundEffectMgr::M_BG_SkyBoss)
        .field("E_Btn_Back", &SoundEffectMgr::E_Btn_Back)
        .field("E_Btn_Click", &SoundEffectMgr::E_Btn_Click)
        .field("E_Btn_Start", &SoundEffectMgr::E_Btn_Start)
        .field("E_Btn_Appear", &SoundEffectMgr::E_Btn_Appear)
        .field("E_Btn_Move", &SoundEffectMgr::E_Btn_Move)
        .field("E_Open_ReadPacket", &SoundEffectMgr::E_Open_ReadPacket)
        .field("E_logo", &SoundEffectMgr::E_logo)
        .field("E_UpLV_Down", &SoundEffectMgr::E_UpLV_Down)
        .field("E_UpLV_Ani", &SoundEffectMgr::E_UpLV_Ani)
        .field("E_TargetApp", &SoundEffectMgr::E_TargetApp)
        .field("E_PropTip", &SoundEffectMgr::E_PropTip)
        .field("E_PropItem", &SoundEffectMgr::E_PropItem)
        .field("E_PropShieldApp", &SoundEffectMgr::E_PropShieldApp)
        .field("E_Settle_Star", &SoundEffectMgr::E_Settle_Star)
        .field("E_Pass_Level", &SoundEffectMgr::E_Pass_Level)
        .field("E_Settle_Fail", &SoundEffectMgr::E_Settle_Fail)
        .field("E_Settle_Success", &SoundEffectMgr::E_Settle_Success)
        .field("E_Login_Get", &SoundEffectMgr::E_Login_Get)
        .field("E_Luckey_Get", &SoundEffectMgr::E_Luckey_Get)
        .field("E_LotteryGet", &SoundEffectMgr::E_LotteryGet)
        .field("E_EndlessSuccess", &SoundEffectMgr::E_EndlessSuccess)
        .field("E_TreasureOpen", &SoundEffectMgr::E_TreasureOpen)
        .field("E_Score", &SoundEffectMgr::E_Score)
        .field("E_Repair", &SoundEffectMgr::E_Repair)
        .field("E_BuyChange", &SoundEffectMgr::E_BuyChange)
        .field("E_PkReward", &SoundEffectMgr::E_PkReward)
        .field("E_UI_Tank", &SoundEffectMgr::E_UI_Tank)
        .field("E_UI_Plane", &SoundEffectMgr::E_UI_Plane)
        .field("E_Role1_5", &SoundEffectMgr::E_Role1_5)
        .field("E_T5_Try", &SoundEffectMgr::E_T5_Try)
        .field("E_T5_Hand", &SoundEffectMgr::E_T5_Hand)
        .field("E_T5_Foot", &SoundEffectMgr::E_T5_Foot)
        .field("E_Tank6DuoJiao", &SoundEffectMgr::E_Tank6DuoJiao)
        .field("E_Relive_Speak", &SoundEffectMgr::E_Relive_Speak)
        .field("E_HT_Skill_Speak", &SoundEffectMgr::E_HT_Skill_Speak)
        .field("E_HT_Player_Speak", &SoundEffectMgr::E_HT_Player_Speak)
        .field("E_FlyToSky", &SoundEffectMgr::E_FlyToSky)
        .field("E_SkyBossWarn", &SoundEffectMgr::E_SkyBossWarn)
        .field("E_FlySkillCome", &SoundEffectMgr::E_FlySkillCome)
        .field("E_Skill_DownGround", &SoundEffectMgr::E_Skill_DownGround)
        .field("E_HT_DownGround", &SoundEffectMgr::E_HT_DownGround)
        .field("E_HT_Break", &SoundEffectMgr::E_HT_Break)
        .field("E_HT_Effect", &SoundEffectMgr::E_HT_Effect)
        .field("E_PK_DownCount", &SoundEffectMgr::E_PK_DownCount)
        .field("E_PK_Match", &SoundEffectMgr::E_PK_Match)
        .field("E_PK_Find", &SoundEffectMgr::E_PK_Find)
        .field("E_PK_Touch", &SoundEffectMgr::E_PK_Touch)
        .field("E_PK_Strike", &SoundEffectMgr::E_PK_Strike)
        .field("E_PK_StartAni", &SoundEffectMgr::E_PK_StartAni)
        .field("E_PK_Dead_Speak", &SoundEffectMgr::E_PK_Dead_Speak)
        .field("E_PK_Success_Speak", &SoundEffectMgr::E_PK_Success_Speak)
        .field("E_PK_VST_Speak", &SoundEffectMgr::E_PK_VST_Speak)
        .field("E_PK_Player1_Speak", &SoundEffectMgr::E_PK_Player1_Speak)
        .field("E_PK_Player2_Speak", &SoundEffectMgr::E_PK_Player2_Speak)
        .field("E_PK_AttackSpeak", &SoundEffectMgr::E_PK_AttackSpeak)
        .field("E_PK_Hurts", &SoundEffectMgr::E_PK_Hurts)
        .field("E_Ani_1_4", &SoundEffectMgr::E_Ani_1_4)
        .field("E_Ani_1_3", &SoundEffectMgr::E_Ani_1_3)
        .field("E_Ani_App", &SoundEffectMgr::E_Ani_App)
        .field("E_Ani_2_1", &SoundEffectMgr::E_Ani_2_1)
        .field("E_Ani_2_3", &SoundEffectMgr::E_Ani_2_3)
        .order(-500);
}
