#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <map>
#include <string>
#include <vector>

// Plays every sound of the game: music, one-shot effects, speech (one voice at a time) and looping sounds. Callers
// name the clip they want by its field. Sound is on or off as a whole; nothing of it is saved here.
class SoundEffectMgr : public eng::Behaviour {
public:
    static SoundEffectMgr* self;

    eng::Ref<eng::AudioSource> bgAS;
    eng::Ref<eng::AudioSource> effectAS;
    eng::Ref<eng::AudioSource> speakAS;
    // The single looping sound, and the model of the pooled loop sources.
    eng::Ref<eng::AudioSource> loopaudio;

    // Music.
    eng::AssetRef<eng::AudioClip> M_BG_Menu;
    eng::AssetRef<eng::AudioClip> M_BG_Try;
    eng::AssetRef<eng::AudioClip> m_BG_Sky;
    eng::AssetRef<eng::AudioClip> M_BG_SkyBoss;
    // Buttons and screens.
    eng::AssetRef<eng::AudioClip> E_Btn_Back;
    eng::AssetRef<eng::AudioClip> E_Btn_Click;
    eng::AssetRef<eng::AudioClip> E_Btn_Start;
    eng::AssetRef<eng::AudioClip> E_Btn_Appear;
    eng::AssetRef<eng::AudioClip> E_Btn_Move;
    eng::AssetRef<eng::AudioClip> E_Open_ReadPacket;
    eng::AssetRef<eng::AudioClip> E_logo;
    eng::AssetRef<eng::AudioClip> E_UpLV_Down;
    eng::AssetRef<eng::AudioClip> E_UpLV_Ani;
    eng::AssetRef<eng::AudioClip> E_TargetApp;
    eng::AssetRef<eng::AudioClip> E_PropTip;
    eng::AssetRef<eng::AudioClip> E_PropItem;
    eng::AssetRef<eng::AudioClip> E_PropShieldApp;
    // Results and rewards.
    std::vector<eng::AssetRef<eng::AudioClip>> E_Settle_Star;
    std::vector<eng::AssetRef<eng::AudioClip>> E_Pass_Level;
    eng::AssetRef<eng::AudioClip> E_Settle_Fail;
    eng::AssetRef<eng::AudioClip> E_Settle_Success;
    eng::AssetRef<eng::AudioClip> E_Login_Get;
    eng::AssetRef<eng::AudioClip> E_Luckey_Get;
    eng::AssetRef<eng::AudioClip> E_LotteryGet;
    std::vector<eng::AssetRef<eng::AudioClip>> E_EndlessSuccess;
    eng::AssetRef<eng::AudioClip> E_TreasureOpen;
    eng::AssetRef<eng::AudioClip> E_Score;
    eng::AssetRef<eng::AudioClip> E_Repair;
    eng::AssetRef<eng::AudioClip> E_BuyChange;
    eng::AssetRef<eng::AudioClip> E_PkReward;
    // Role voices; E_UI_Tank and E_UI_Plane by role index, played on the speech source.
    std::vector<eng::AssetRef<eng::AudioClip>> E_UI_Tank;
    std::vector<eng::AssetRef<eng::AudioClip>> E_UI_Plane;
    eng::AssetRef<eng::AudioClip> E_Role1_5;
    eng::AssetRef<eng::AudioClip> E_T5_Try;
    eng::AssetRef<eng::AudioClip> E_T5_Hand;
    eng::AssetRef<eng::AudioClip> E_T5_Foot;
    eng::AssetRef<eng::AudioClip> E_Tank6DuoJiao;
    eng::AssetRef<eng::AudioClip> E_Relive_Speak;
    eng::AssetRef<eng::AudioClip> E_HT_Skill_Speak;
    std::vector<eng::AssetRef<eng::AudioClip>> E_HT_Player_Speak;
    // Fly section and combined form.
    eng::AssetRef<eng::AudioClip> E_FlyToSky;
    eng::AssetRef<eng::AudioClip> E_SkyBossWarn;
    eng::AssetRef<eng::AudioClip> E_FlySkillCome;
    eng::AssetRef<eng::AudioClip> E_Skill_DownGround;
    eng::AssetRef<eng::AudioClip> E_HT_DownGround;
    eng::AssetRef<eng::AudioClip> E_HT_Break;
    eng::AssetRef<eng::AudioClip> E_HT_Effect;
    // PK battle; E_PK_Hurts play on the speech source.
    eng::AssetRef<eng::AudioClip> E_PK_DownCount;
    eng::AssetRef<eng::AudioClip> E_PK_Match;
    eng::AssetRef<eng::AudioClip> E_PK_Find;
    eng::AssetRef<eng::AudioClip> E_PK_Touch;
    eng::AssetRef<eng::AudioClip> E_PK_Strike;
    eng::AssetRef<eng::AudioClip> E_PK_StartAni;
    eng::AssetRef<eng::AudioClip> E_PK_Dead_Speak;
    eng::AssetRef<eng::AudioClip> E_PK_Success_Speak;
    std::vector<eng::AssetRef<eng::AudioClip>> E_PK_VST_Speak;
    eng::AssetRef<eng::AudioClip> E_PK_Player1_Speak;
    eng::AssetRef<eng::AudioClip> E_PK_Player2_Speak;
    std::vector<eng::AssetRef<eng::AudioClip>> E_PK_AttackSpeak;
    std::vector<eng::AssetRef<eng::AudioClip>> E_PK_Hurts;
    // Intro animation.
    eng::AssetRef<eng::AudioClip> E_Ani_1_4;
    eng::AssetRef<eng::AudioClip> E_Ani_1_3;
    eng::AssetRef<eng::AudioClip> E_Ani_App;
    eng::AssetRef<eng::AudioClip> E_Ani_2_1;
    eng::AssetRef<eng::AudioClip> E_Ani_2_3;

    // Sound on; off until the UI root decides at its start.
    bool beAllSoundPlay = false;

    // The pool of loop sources shared by clip name (free, in use), the users of each looping clip and the source
    // that plays it.
    std::vector<eng::Ref<eng::AudioSource>> loopAudioSource;
    std::vector<eng::Ref<eng::AudioSource>> loopAudioSourceUse;
    std::map<std::string, int> loopAudioClipIndex;
    std::map<std::string, eng::Ref<eng::AudioSource>> loopAudioDic;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A one-shot on the effect source, so effects overlap; a role voice or a PK hurt clip goes to the speech
    // source instead. A missing clip is ignored.
    void SetPlayEffectAC(const eng::AssetRef<eng::AudioClip>& audioClip);
    void SetPlayEffectAC(const eng::AssetRef<eng::AudioClip>& audioClip, float volume);
    // A new voice cuts off the one before.
    void SetPlaySpeakAC(const eng::AssetRef<eng::AudioClip>& audioClip);
    void SetStopSpeakAC();
    // Puts the clip on the music source and plays it from the start.
    void SetPlayBgAC(const eng::AssetRef<eng::AudioClip>& audioClip);
    void SetPlayBgAC(const char* path) { SetPlayBgAC(eng::AssetRef<eng::AudioClip>(path)); }
    void SetPlayBgAC(bool isPlay);
    void SetPlayloopAC(const eng::AssetRef<eng::AudioClip>& audioClip);
    void SetPlayloopAC(const char* path) { SetPlayloopAC(eng::AssetRef<eng::AudioClip>(path)); }
    void SetPlayloopAC(bool isPlay);
    void SetLoopAudioStop();
    bool beRoleAudio(const eng::AssetRef<eng::AudioClip>& audioClip) const;
    bool bePKHurtAudio(const eng::AssetRef<eng::AudioClip>& audioClip) const;

    void SetBgAudioVolume(float volume);
    void SetEffectAudioVolume(float volume);
    // Speech, the single loop source and every pooled loop source.
    void SetSpeakAudioVolume(float volume);
    void SetLoopAudioSourceVolume(float volume);
    // Sound on at full volume, or off at volume 0.
    void SetAllSoundPlay();
    void SetAllSoundStop();

    // The shared loop pool: a clip asked for by several users plays once and stops with its last user.
    void SetPlayLoopAudio(const eng::AssetRef<eng::AudioClip>& audioClip);
    eng::AudioSource* GetLoopAudioSource();
    void SetStopLoopAudio(const eng::AssetRef<eng::AudioClip>& audioClip);
    bool BeLoopAudioPlaying(const eng::AssetRef<eng::AudioClip>& audioClip) const;
    // Stops and frees every pooled source and forgets every user.
    void SetClearAudioSource();

    static void Register(eng::TypeBuilder<SoundEffectMgr>& t);
};
