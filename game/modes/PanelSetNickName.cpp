/*
 * Lets the player edit the nickname and sends it through the server bridge. openPanel fills the
 * field with the current name, Update keeps the text within kMaxChars, and BtnOK cleans, cuts and
 * sends it. From then on canClick is false and both buttons are dead until UpdateNickNameBack
 * brings the answer: success closes this panel and opens the PK goal, failure unlocks the buttons.
 */
#include "game/modes/PanelSetNickName.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"
#include "game/ui/PanelShowTips.h"

using namespace eng;

PanelSetNickName* PanelSetNickName::self = nullptr;

namespace {

void Tip(const std::string& word) {
    if (UiMgr::self && UiMgr::self->panelShowTips) UiMgr::self->panelShowTips->ShowWordTips(word);
}

// Control characters (a pasted line end or tab) are no part of a name, nor are spaces around it.
std::string CleanName(const std::string& s) {
    std::string kept;
    for (const char ch : s) {
        // Where char is signed, the bytes of a Chinese character are negative and would fail the
        // test below; as unsigned they are 0x80 or more and stay.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7f) kept.push_back(ch);
    }
    const size_t b = kept.find_first_not_of(' ');
    // Nothing but spaces gives an empty name, which BtnOK refuses.
    if (b == std::string::npos) return {};
    // For " ab c " the first letter is at 1 and the last at 4, so 4 characters stay: "ab c". Inner
    // spaces are kept.
    return kept.substr(b, kept.find_last_not_of(' ') - b + 1);
}

} // namespace

// Shared by Update and BtnOK, so typing and sending obey the same limit.
std::string PanelSetNickName::CutName(const std::string& text) {
    return std::string(Utf8::Truncate(text, kMaxChars));
}

void PanelSetNickName::Awake() {
    self = this;
    AddEventListener({btnBack, btnOK});
}

void PanelSetNickName::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelSetNickName::OpenPanel() {
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelSetNickName: no panel template \"", panelName, "\"");
}

bool PanelSetNickName::bePanelActive() {
    return IsShown(self);
}

void PanelSetNickName::openPanel() {
    gameObject().SetActive(true);
    canClick = true;
    const std::string name = TarvicManager::GetNickName();
    if (InputField* field = nickNameField.get()) {
        // The cast gives null for a missing placeholder or one that is not a Text, and the hint is
        // skipped.
        if (auto* hint = dynamic_cast<Text*>(field->placeholder.get())) hint->text = name;
        field->SetText(name);
    }
}

void PanelSetNickName::exitPanel() {
    gameObject().SetActive(false);
}

void PanelSetNickName::Update() {
    InputField* field = nickNameField.get();
    // Written back only when too long, so normal typing is left alone.
    if (field && Utf8::Length(field->text()) > kMaxChars) field->SetText(CutName(field->text()));
}

void PanelSetNickName::OnButtonClick(GameObject* go) {
    if (!canClick || !go) return;
    PlayBtnBackSound();
    if (go == btnBack.get())
        BtnBack();
    else if (go == btnOK.get())
        BtnOK();
}

void PanelSetNickName::BtnBack() {
    exitPanel();
}

void PanelSetNickName::BtnOK() {
    if (!Payment::GetIsHavaInternet()) {
        Tip("请保持网络连接！");
        return;
    }
    InputField* field = nickNameField.get();
    // Cleaned before it is cut, so that removed characters do not use up the limit.
    const std::string name = CutName(CleanName(field ? field->text() : std::string()));
    if (name.empty()) {
        Tip("名称不能为空！");
        return;
    }
    TarvicManager* bridge = TarvicManager::self;
    if (!bridge) {
        Log::Error("PanelSetNickName: no server bridge; the nickname cannot be sent");
        return;
    }
    // Locked after the last early return, which would otherwise leave the panel dead, and before
    // the call, so that an immediate failure answer can unlock it again.
    canClick = false;
    bridge->updateNickName(name);
}

void PanelSetNickName::UpdateNickNameBack(bool success) {
    nickNameBacks.push_back(success);
    if (success) {
        // The lock stays on here; the next openPanel lifts it.
        exitPanel();
        PanelBattlePKGoal::OpenPanel();
    } else {
        // The bridge shows its own failure tip; the player may try again.
        canClick = true;
    }
}

void PanelSetNickName::Register(TypeBuilder<PanelSetNickName>& t) {
    using P = PanelSetNickName;
    t.base<PanelBase>()
        .field("btnBack", &P::btnBack)
        .field("btnOK", &P::btnOK)
        .field("nickNameField", &P::nickNameField)
        .method("BtnOK", &P::BtnOK)
        .method("exitPanel", &P::exitPanel);
}
