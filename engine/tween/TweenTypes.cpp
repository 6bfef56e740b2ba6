/*
 * Fills the name tables of the tween enums, taking ease names from Easing and spelling out the
 * others.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {

void RegisterTweenTypes() {
    std::vector<std::pair<std::string, int>> eases;
    // Walks the numeric values from Linear to InOutBounce inclusive, so an ease numbered outside
    // that range would get no name.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
        eases.emplace_back(Easing::Name(static_cast<Ease>(e)), e);
    EnumTable<Ease>::Set(std::move(eases));
    EnumTable<LoopType>::Set({{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
    EnumTable<RotateMode>::Set({{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}});
}

} // namespace eng
