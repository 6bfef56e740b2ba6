#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace eng {

class Graphic;
class Text;

// Editable UTF-8 text. The character limit counts characters (code points), and cutting to it
// never splits one. A click focuses the field; typed text arrives through AppendText; losing
// the selection (or DeactivateInputField) ends the edit with onEndEdit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom,
    };

    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    Ref<Text> textComponent;  // shows the text (asterisks for passwords and pins)
    Ref<Graphic> placeholder; // enabled while the text is empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // 0 for no limit; a smaller limit cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing while focused; what goes past the limit is dropped.
    void AppendText(std::string_view typed);
    void Backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void Awake() override;
    void OnDisable() override;

    static void Register(TypeBuilder<InputField>& t);

private:
    void Set(std::string_view text, bool notify);
    void UpdateLabel();
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

} // namespace eng
