/*
 * Checks the nickname prompt: what it is filled with, how a typed name is shortened and tidied
 * before it is sent, and which input is turned away. A name goes through the field, then BtnOK,
 * then TarvicManager, whose setNickName and NickName tell what was sent and what was accepted. An
 * accepted name closes the prompt and opens the PK entry screen; otherwise the prompt stays for
 * another try.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/core/InitSet.h"
#include "game/modes/PanelSetNickName.h"
#include "game/services/TarvicManager.h"
#include "tests/game/modes/PkPanelFixture.h"

using namespace eng;

namespace {

class PkNickNameTest : public PkPanelFixture {
protected:
    PanelSetNickName* OpenNick() {
        PanelSetNickName::OpenPanel();
        PanelSetNickName* p = PanelSetNickName::self;
        EXPECT_TRUE(PanelSetNickName::bePanelActive());
        return p;
    }
    // Passes a missing panel on as null, so one ASSERT_NE at the caller covers both the panel and
    // its field.
    InputField* Field(PanelSetNickName* p) { return p ? p->nickNameField.get() : nullptr; }
};

TEST_F(PkNickNameTest, TheEntryScreensButtonOpensThePromptFilledWithTheDefaultName) {
    BootPk();
    PanelBattlePKGoal* entry = OpenEntry();
    ASSERT_NE(entry, nullptr);
    Tap(entry->btnNickName.get());
    PanelSetNickName* p = PanelSetNickName::self;
    ASSERT_TRUE(PanelSetNickName::bePanelActive());
    ASSERT_NE(Field(p), nullptr);
    // The default name is longer than a nickname may be: the field holds its first five characters.
    EXPECT_EQ(Field(p)->text(), PanelSetNickName::CutName(TarvicManager::GetNickName()));
    // The cast gives null when the placeholder is not a Text, and the assertion stops the test
    // before it is read. Unlike the field, the hint shows the whole default name.
    auto* hint = dynamic_cast<Text*>(Field(p)->placeholder.get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text, TarvicManager::GetNickName());
    Tap(p->btnBack.get());
    EXPECT_FALSE(PanelSetNickName::bePanelActive());
}

TEST_F(PkNickNameTest, ANameIsCutToFiveCharactersWhileTypedAndWhenSent) {
    BootPk();
    struct Case {
        const char* what;
        std::string typed;
        std::string sent;
    };
    // Spaces count towards the five: two spaces, two characters and two spaces make six, so the
    // field loses the last space, and the remaining ones go when the name is sent. The line end
    // and tab are dropped as well, even inside a name.
    const Case cases[] = {
        {"six Chinese characters", "坦克大战王者", "坦克大战王"},
        {"five Chinese characters", "钢铁战神王", "钢铁战神王"},
        {"seven letters", "abcdefg", "abcde"},
        {"mixed", "a坦b克c战d", "a坦b克c"},
        {"four-byte characters", "🚀🚀🚀🚀🚀🚀", "🚀🚀🚀🚀🚀"},
        {"a short name", "小兵", "小兵"},
        {"spaces around", "  老兵  ", "老兵"},
        {"a pasted line end and tab", "老\n兵\t王", "老兵王"},
        // Stray bytes count one character each and are never read past.
        {"malformed bytes", "\xff\xfe\xfd\xfc\xfb\xfa", "\xff\xfe\xfd\xfc\xfb"},
        {"a cut sequence at the end", "ab\xe5\x9d", "ab\xe5\x9d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelSetNickName* p = OpenNick();
        ASSERT_NE(Field(p), nullptr);
        Field(p)->SetText(c.typed);
        // Gives the prompt a frame with the new text before the field is read.
        w.Step();
        EXPECT_EQ(Field(p)->text(), PanelSetNickName::CutName(c.typed));
        EXPECT_LE(Utf8::Length(Field(p)->text()), 5u);
        // Off the phone the network test switch makes the bridge accept the name.
        p->BtnOK();
        EXPECT_EQ(TarvicManager::self->setNickName, c.sent);
        EXPECT_EQ(TarvicManager::self->NickName, c.sent);
        EXPECT_FALSE(PanelSetNickName::bePanelActive());
        EXPECT_TRUE(PanelBattlePKGoal::bePanelActive());
        // Closed so that the next case cannot pass its check on a screen left open by this one.
        PanelBattlePKGoal::self->exitPanel();
    }
}

TEST_F(PkNickNameTest, AnEmptyNameOrNoNetworkSendsNothingAndAFailedReplyLetsThePlayerTryAgain) {
    BootPk();
    struct Case {
        const char* what;
        std::string typed;
        bool network;
        const char* tip;
    };
    for (const Case& c : {Case{"empty", "", true, "名称不能为空！"}, Case{"blank", "   ", true, "名称不能为空！"},
                          Case{"line ends only", "\r\n\t", true, "名称不能为空！"},
                          Case{"no network", "老兵", false, "请保持网络连接！"}}) {
        SCOPED_TRACE(c.what);
        PanelSetNickName* p = OpenNick();
        // A marker no case types, so a wrongly sent empty name would show as a change.
        TarvicManager::self->setNickName = "unsent";
        Field(p)->SetText(c.typed);
        InitSet::self->beInter = c.network;
        p->BtnOK();
        InitSet::self->beInter = true;
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.tip});
        EXPECT_EQ(TarvicManager::self->setNickName, "unsent");
        EXPECT_TRUE(PanelSetNickName::bePanelActive());
        EXPECT_TRUE(p->canClick);
    }

    // The last case left the prompt open, and it is used again here. The reply is handed in
    // directly, in place of a real refusal.
    PanelSetNickName* p = PanelSetNickName::self;
    // While the reply is awaited the buttons are off; a refusal turns them on again and keeps the prompt.
    p->canClick = false;
    p->UpdateNickNameBack(false);
    EXPECT_TRUE(p->canClick);
    EXPECT_TRUE(PanelSetNickName::bePanelActive());
    EXPECT_FALSE(PanelBattlePKGoal::bePanelActive());
}

} // namespace
