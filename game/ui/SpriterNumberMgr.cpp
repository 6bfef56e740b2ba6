/*
 * Holds the digit pictures by style and writes numbers into rows of images for widgets that reach
 * it through self. SetImageNumber turns the number into decimal text, walks the row from the left
 * and looks up a picture for each digit through GetnumberSprite, which picks the set with
 * GetSprites. Awake publishes the instance, so callers must check self for null before that and
 * after its destruction.
 */
#include "game/ui/SpriterNumberMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

#include <string>

using namespace eng;

SpriterNumberMgr* SpriterNumberMgr::self = nullptr;

void SpriterNumberMgr::Awake() {
    // The instance that wakes last becomes the shared one.
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void SpriterNumberMgr::OnDestroy() {
    // The check keeps a newer instance in place when an older one is destroyed after it.
    if (self == this) self = nullptr;
}

// Returns a reference to a member, not a copy, so it is valid only as long as this bank lives.
const SpriterNumberMgr::Sprites& SpriterNumberMgr::GetSprites(UiMgr::NumSpriteEnum numSpriteType) const {
    using E = UiMgr::NumSpriteEnum;
    switch (numSpriteType) {
    case E::Yellow:
        return YellowNumSprites;
    case E::Red:
        return RedNumSprites;
    case E::White:
        return WhiteNumSprites;
    case E::Green:
        return GreenNumSprites;
    case E::CoinsNum:
        return CoinsNumSprites;
    case E::RMBNum:
        return RMBNumSprites;
    case E::LevelNum:
        return LevelNumSprites;
    case E::LvNum:
        return LvNumSprites;
    case E::HurtNum:
        return HurtNumSprites;
    case E::PowerNum:
        return PowerNumSprites;
    case E::RMB_YellowNum:
        return RMB_YellowNumSprites;
    case E::HeartNum:
        return HeartNumSprites;
    case E::BossHp:
        return BossHpNumSprites;
    case E::WaveNum:
        return WaveNumSprites;
    case E::HitNum:
        return HitNumSprites;
    case E::TargetNum:
        return TargetNumSprites;
    case E::ChapterNum:
        return ChapterNumSprites;
    case E::RMB_Blue:
        return RMBBlueSprites;
    case E::DistanceNum:
        return DistanceSprites;
    case E::EndLessWaveNum:
        return EndLessWaveSprites;
    case E::EndLessWaveNum1:
        return EndLessWave1Sprites;
    case E::PKDownCount:
        return pkDownCount;
    }
    // Reached by a value that matches no case, such as an integer cast to the enum.
    return CoinsNumSprites;
}

const AssetRef<Sprite>& SpriterNumberMgr::GetnumberSprite(UiMgr::NumSpriteEnum numSpriteType, int i) const {
    // Static because the function returns a reference: a local object would be gone by the time
    // the caller reads it.
    static const AssetRef<Sprite> none;
    const Sprites& set = GetSprites(numSpriteType);
    if (i < 0 || i >= static_cast<int>(set.size())) return none;
    return set[static_cast<size_t>(i)];
}

void SpriterNumberMgr::SetImageNumber(int number, const std::vector<Ref<Image>>& images,
                                      UiMgr::NumSpriteEnum numSpriteEnum, bool isCell, bool isShowZero) {
    // Callers pass counts and prices; a negative value would put a sign among the digits.
    if (number < 0) number = 0;
    const std::string digits = std::to_string(number);
    // Tells whether the position to the left counts as shown, which lets a zero inside a number be
    // told from a leading one.
    bool lastShown = false;
    for (size_t i = 0; i < images.size(); ++i) {
        Image* image = images[i].get();
        if (!image) {
            // A missing image uses up its digit instead of passing it on. It counts as shown, so
            // in 105 with no first image the 0 behind it is still drawn.
            lastShown = i < digits.size();
            continue;
        }
        GameObject* shown = &image->gameObject();
        if (isCell) {
            // An image without a parent falls back to being switched itself.
            if (Transform* parent = image->transform().parent()) shown = &parent->gameObject();
        }
        // Clears what a longer number left behind: 42 in a row of four fills the first two images
        // and hides the other two.
        if (i >= digits.size()) {
            shown->SetActive(false);
            lastShown = false;
            continue;
        }
        // Subtracting '0' turns the character into its value, so '7' gives 7, which is also the
        // element index in the set.
        const int d = digits[i] - '0';
        // In 105 the 1 and the 5 pass as non-zero and the 0 passes because the 1 before it was
        // shown. The test for number == 0 lets a plain 0 appear as one digit instead of an empty
        // row.
        if (d > 0 || number == 0 || lastShown || isShowZero) {
            image->sprite = GetnumberSprite(numSpriteEnum, d);
            shown->SetActive(true);
            lastShown = true;
        } else {
            shown->SetActive(false);
            lastShown = false;
        }
    }
}

void SpriterNumberMgr::Register(TypeBuilder<SpriterNumberMgr>& t) {
    t.field("YellowNumSprites", &SpriterNumberMgr::YellowNumSprites)
        .field("RedNumSprites", &SpriterNumberMgr::RedNumSprites)
        .field("WhiteNumSprites", &SpriterNumberMgr::WhiteNumSprites)
        .field("GreenNumSprites", &SpriterNumberMgr::GreenNumSprites)
        .field("CoinsNumSprites", &SpriterNumberMgr::CoinsNumSprites)
        .field("RMBNumSprites", &SpriterNumberMgr::RMBNumSprites)
        .field("LevelNumSprites", &SpriterNumberMgr::LevelNumSprites)
        .field("LvNumSprites", &SpriterNumberMgr::LvNumSprites)
        .field("HurtNumSprites", &SpriterNumberMgr::HurtNumSprites)
        .field("PowerNumSprites", &SpriterNumberMgr::PowerNumSprites)
        .field("RMB_YellowNumSprites", &SpriterNumberMgr::RMB_YellowNumSprites)
        .field("HeartNumSprites", &SpriterNumberMgr::HeartNumSprites)
        .field("BossHpNumSprites", &SpriterNumberMgr::BossHpNumSprites)
        .field("WaveNumSprites", &SpriterNumberMgr::WaveNumSprites)
        .field("HitNumSprites", &SpriterNumberMgr::HitNumSprites)
        .field("TargetNumSprites", &SpriterNumberMgr::TargetNumSprites)
        .field("ChapterNumSprites", &SpriterNumberMgr::ChapterNumSprites)
        .field("RMBBlueSprites", &SpriterNumberMgr::RMBBlueSprites)
        .field("DistanceSprites", &SpriterNumberMgr::DistanceSprites)
        .field("EndLessWaveSprites", &SpriterNumberMgr::EndLessWaveSprites)
        .field("EndLessWave1Sprites", &SpriterNumberMgr::EndLessWave1Sprites)
        .field("pkDownCount", &SpriterNumberMgr::pkDownCount);
}
