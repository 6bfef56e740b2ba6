/*
 * Runs an edit from focus to onEndEdit. Typing, deletion, the setters and a changed limit all go
 * through Set, which cuts the text to the limit, stops if nothing changed, refreshes the label and
 * then notifies. Typing and Backspace work only while the field is focused and not read-only;
 * deselecting or disabling the field ends the edit through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace eng {

void InputField::Set(std::string_view text, bool notify) {
    if (characterLimit_ > 0) text = Utf8::Truncate(text, static_cast<size_t>(characterLimit_));
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) return;
    text_.assign(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Passes a copy, so the view Set works on does not point into the text_ it assigns to.
    Set(std::string(text_), true);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        const bool hidden = contentType == ContentType::Password || contentType == ContentType::Pin;
        label->text = hidden ? std::string(Utf8::Length(text_), '*') : text_;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that calls back in here returns at once instead of
    // raising it again.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_ || readOnly || typed.empty()) return;
    Set(text_ + std::string(typed), true);
}

void InputField::Backspace() {
    if (!focused_ || readOnly) return;
    std::string t = text_;
    if (Utf8::PopBack(t)) Set(t, true);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::Awake() {
    Selectable::Awake();
    // Content may give a text longer than its limit.
    Set(std::string(text_), false);
    // Set returns early when the text needs no cut, and the label and placeholder would then not
    // reflect the loaded text.
    UpdateLabel();
}

void InputField::OnDisable() {
    // Comes first so that a field disabled while focused still reports its text through onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Register(TypeBuilder<InputField>& t) {
    t.base<Selectable>()
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit_)
        .field("contentType", &InputField::contentType)
        .field("readOnly", &InputField::readOnly)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder);
}

} // namespace eng
