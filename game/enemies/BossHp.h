#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <vector>

class SpriteNumber;

// The boss kind whose name picture the boss HP gauge shows.
enum class ChapterBossEnum { Boss_VST = 0, Boss_Pig = 1, Boss_Fly = 2 };
// The keys of a chapter's per-bar boss health.
enum class BossType { Boss0 = 0, Boss1 = 1 };

// The boss HP gauge inside the HUD: the boss's name picture, the remaining health as a stack of coloured bars
// (the top one being emptied over the one below it) with the bar count in sprite digits, and a percentage.
class BossHp : public eng::Behaviour {
public:
    eng::Ref<eng::Image> bossName;
    eng::Ref<eng::Text> hpB;
    eng::Ref<eng::Image> hpTop;
    eng::Ref<eng::Image> hpBottom;
    // Holder of the bar count; pulses when the count changes.
    eng::Ref<eng::RectTransform> hpNum;
    eng::Ref<SpriteNumber> hpLanNums;
    // Bar colours: bars 1 to 4 have their own, later bars cycle through entries 3 to 5.
    std::vector<eng::AssetRef<eng::Sprite>> hpImgs;
    // Name pictures by ChapterBossEnum.
    std::vector<eng::AssetRef<eng::Sprite>> nameImg;
    ChapterBossEnum bossEnum = ChapterBossEnum::Boss_VST;
    // Set when enabled: the next update refreshes the name picture.
    bool showHp = false;
    // Bar count shown last.
    int _lannums = 0;
    // Fill of the top bar in percent, 0 to 99.
    int rat = 0;
    // Health shown last.
    int curhp = 0;

    // The last accepted arguments (health, health of one bar, full health).
    int hp = 0;
    int maxHp = 0;
    int allMaxHp = 0;
    // The digits the bar count shows and the percentage, as last drawn.
    int shownBars = 0;
    int percent = 0;

    void OnEnable() override;
    void Update() override;

    // hp: current health; MaxHp: health of one bar; AllMaxHp: full health.
    void showBossHp(int hp, int MaxHp, int AllMaxHp, ChapterBossEnum bossEnum);
    // The colour sprite of bar number nums (1-based); empty when the list has no such entry.
    eng::AssetRef<eng::Sprite> getHpSprite(int nums) const;
    // The hpImgs entry bar nums uses (1-based bar number).
    static int HpSpriteIndex(int nums);

private:
    void SetNamePicture(ChapterBossEnum kind);
};
