/*
 * Types a string into a text widget step by step, or shows it whole. Enabling the object clears
 * the text, and the next Update starts the display once, guarded by dialogani. Typing then loops
 * through wait, advance and show until the end is reached or showDialogAni is cleared from
 * outside.
 */
#include "game/level/DoDialogAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/core/Data.h"

#include <algorithm>

using namespace eng;

void DoDialogAni::Register(TypeBuilder<DoDialogAni>& t) {
    t.field("dialogTX", &DoDialogAni::dialogTX)
        .field("dialogEnum", &DoDialogAni::dialogEnum)
        .field("ignoreTime", &DoDialogAni::ignoreTime)
        .field("intervalTime", &DoDialogAni::intervalTime)
        .field("dialogIndex", &DoDialogAni::dialogIndex)
        .field("dialogStr", &DoDialogAni::dialogStr);
}

void DoDialogAni::Show(const std::string& s) {
    if (Text* t = dialogTX.get()) t->text = s;
}

void DoDialogAni::OnEnable() {
    // The text widget is usually on the same object.
    if (!dialogTX) dialogTX = gameObject().GetComponent<Text>();
    Show("");
    dialogani = false;
    showDialogAni = false;
}

void DoDialogAni::Update() {
    if (dialogani) return;
    dialogani = true;
    if (dialogEnum == DialogEnum::Dialog_Word) {
        showWordIndex = 0;
        showDialogAni = true;
        StartRoutine(Typing());
    } else {
        Show(dialogStr);
        showDialogAni = false;
    }
}

Routine DoDialogAni::Typing() {
    const size_t length = Utf8::Length(dialogStr);
    // A step of no characters would never finish the line.
    const int step = std::max(1, dialogIndex);
    for (;;) {
        // The kind of wait is chosen anew at each step, so a pause that begins or ends in mid-line
        // takes effect from the next step.
        if (ignoreTime && Data::self) {
            co_await Data::self->GameDelayTime(intervalTime);
        } else if (ignoreTime && Time::timeScale() == 0.f) {
            co_await WaitRealSeconds{intervalTime};
        } else {
            co_await WaitSeconds{intervalTime};
        }
        // SetDialogOver may have shown the full text during the wait; going on would cut it short
        // again.
        if (!showDialogAni) co_return;
        showWordIndex += step;
        // With 5 characters and a step of 2 the text shows 2, then 4, and at 6 the whole string.
        // An empty string ends at the first step.
        if (static_cast<size_t>(showWordIndex) >= length) {
            Show(dialogStr);
            showDialogAni = false;
            co_return;
        }
        Show(std::string(Utf8::Truncate(dialogStr, static_cast<size_t>(showWordIndex))));
    }
}

void DoDialogAni::SetDialogStr(const std::string& str) {
    GameObject& go = gameObject();
    go.SetActive(false);
    // The new text is stored while the object is off, so the typing that follows enabling reads it
    // from the start.
    dialogStr = str;
    go.SetActive(true);
}

void DoDialogAni::SetDialogOver() {
    Show(dialogStr);
    showWordIndex = 0;
    showDialogAni = false;
}
