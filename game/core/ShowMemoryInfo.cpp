/*
 * Each GUI pass empties the text and recomputes the label's rectangle; a screen 800 wide gives x
 * 100 and width 400.
 */
#include "game/core/ShowMemoryInfo.h"

#include "engine/core/TypeBuilder.h"
#include "engine/input/Screen.h"

using namespace eng;

void ShowMemoryInfo::OnGUI() {
    text.clear();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    labelRect = Rect(w / 8.f, 100.f, w / 2.f, h);
}

void ShowMemoryInfo::Register(TypeBuilder<ShowMemoryInfo>&) {}
