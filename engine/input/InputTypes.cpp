/*
 * Fills the name tables of three enums, pairing each name with its enumerator's integer value. The
 * key table reads its values from the enumerators or counts up from the first of a run, while the
 * touch and orientation tables write their numbers out and so depend on declaration order.
 */
#include "engine/input/InputTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScreenOrientation.h"
#include "engine/input/TouchPhase.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace {
std::vector<std::pair<std::string, int>> KeyNames() {
    auto v = [](KeyCode k) { return static_cast<int>(k); };
    std::vector<std::pair<std::string, int>> names = {
        {"None", v(KeyCode::None)},
        {"Backspace", v(KeyCode::Backspace)},
        {"Tab", v(KeyCode::Tab)},
        {"Return", v(KeyCode::Return)},
        {"Escape", v(KeyCode::Escape)},
        {"Space", v(KeyCode::Space)},
        {"Delete", v(KeyCode::Delete)},
        {"UpArrow", v(KeyCode::UpArrow)},
        {"DownArrow", v(KeyCode::DownArrow)},
        {"LeftArrow", v(KeyCode::LeftArrow)},
        {"RightArrow", v(KeyCode::RightArrow)},
        {"Insert", v(KeyCode::Insert)},
        {"Home", v(KeyCode::Home)},
        {"End", v(KeyCode::End)},
        {"PageUp", v(KeyCode::PageUp)},
        {"PageDown", v(KeyCode::PageDown)},
        {"LeftShift", v(KeyCode::LeftShift)},
        {"RightShift", v(KeyCode::RightShift)},
        {"LeftControl", v(KeyCode::LeftControl)},
        {"RightControl", v(KeyCode::RightControl)},
        {"LeftAlt", v(KeyCode::LeftAlt)},
        {"RightAlt", v(KeyCode::RightAlt)},
        {"Menu", v(KeyCode::Menu)},
        {"Mouse0", v(KeyCode::Mouse0)},
        {"Mouse1", v(KeyCode::Mouse1)},
        {"Mouse2", v(KeyCode::Mouse2)},
    };
    // Counts on Alpha0 to Alpha9 having consecutive values: i = 7 pairs "Alpha7" with Alpha0 + 7.
    for (int i = 0; i < 10; ++i)
        names.emplace_back("Alpha" + std::to_string(i), v(KeyCode::Alpha0) + i);
    // The letters must be consecutive too: i = 2 gives "C" and the value A + 2.
    for (int i = 0; i < 26; ++i)
        names.emplace_back(std::string(1, static_cast<char>('A' + i)), v(KeyCode::A) + i);
    // Names count from one but offsets from zero, so i = 0 is F1 and i = 11 is F12.
    for (int i = 0; i < 12; ++i)
        names.emplace_back("F" + std::to_string(i + 1), v(KeyCode::F1) + i);
    return names;
}
} // namespace

void RegisterInputTypes() {
    EnumTable<KeyCode>::Set(KeyNames());
    // The numbers repeat the order in TouchPhase; reordering that enum without editing this list
    // would attach names to the wrong phases.
    EnumTable<TouchPhase>::Set({{"Began", 0}, {"Moved", 1}, {"Stationary", 2}, {"Ended", 3}, {"Canceled", 4}});
    EnumTable<ScreenOrientation>::Set(
        {{"Portrait", 0}, {"PortraitUpsideDown", 1}, {"LandscapeLeft", 2}, {"LandscapeRight", 3}, {"AutoRotation", 4}});
}

} // namespace eng
