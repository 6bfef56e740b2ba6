#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/UiMgr.h"

#include <vector>

// The bank of digit pictures: one set per colour style, element d of a set is the picture of the digit d.
// One instance, kept across scene loads.
class SpriterNumberMgr : public eng::Behaviour {
public:
    using Sprites = std::vector<eng::AssetRef<eng::Sprite>>;

    static SpriterNumberMgr* self;

    Sprites YellowNumSprites;
    Sprites RedNumSprites;
    Sprites WhiteNumSprites;
    Sprites GreenNumSprites;
    Sprites CoinsNumSprites;
    Sprites RMBNumSprites;
    Sprites LevelNumSprites;
    Sprites LvNumSprites;
    Sprites HurtNumSprites;
    Sprites PowerNumSprites;
    Sprites RMB_YellowNumSprites;
    Sprites HeartNumSprites;
    Sprites BossHpNumSprites;
    Sprites WaveNumSprites;
    Sprites HitNumSprites;
    Sprites TargetNumSprites;
    Sprites ChapterNumSprites;
    Sprites RMBBlueSprites;
    Sprites DistanceSprites;
    Sprites EndLessWaveSprites;
    Sprites EndLessWave1Sprites;
    Sprites pkDownCount;

    void Awake() override;
    void OnDestroy() override;

    // Writes number (0 or more) left-aligned into the row: the first images show its digits, the rest are
    // hidden; a row shorter than the number shows its leading digits. isCell shows and hides each image's
    // parent instead of the image; leading zeros only appear for isShowZero.
    void SetImageNumber(int number, const std::vector<eng::Ref<eng::Image>>& images, UiMgr::NumSpriteEnum numSpriteEnum,
                        bool isCell, bool isShowZero);
    // The picture of digit i in the set of the style (styles outside the table use the coins set); an empty
    // reference when the set has no such element.
    const eng::AssetRef<eng::Sprite>& GetnumberSprite(UiMgr::NumSpriteEnum numSpriteType, int i) const;
    // The set a style draws with.
    const Sprites& GetSprites(UiMgr::NumSpriteEnum numSpriteType) const;

    static void Register(eng::TypeBuilder<SpriterNumberMgr>& t);
};
