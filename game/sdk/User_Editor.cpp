/*
 * Carries out the editor's user calls that need more than a fixed value. Nickname, mail list and
 * mail deletion go to TestHelper, tagged with the platform name, and their answers come back
 * through callbacks; the others run the caller's callback before returning.
 */
#include "game/sdk/User_Editor.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/sdk/TestHelper.h"
#include "game/sdk/VelkorControl.h"

std::string User_Editor::PLAT() {
    // Read at each call, so a changed mPlat shows in the next request; the starting value gives
    // "CN".
    return UPlatTypeName(VelkorControl::mPlat);
}

void User_Editor::updateUserInfo(const std::string& nickname, const std::string& phone) {
    Datas datas{{"nickname", nickname}};
    // The phone entry is left out when empty, so the request then carries the nickname alone.
    if (!phone.empty()) datas["phone"] = phone;
    // The answer goes to updateUserInfoResultCallback, while the caller's own callback waits in
    // mUpdateNicknameCallback. Only a weak reference is passed, so a pending request does not keep
    // this object alive; it needs a shared_ptr owner, which VelkorControl provides.
    TestHelper::invoke("updateUser", PLAT(), &datas,
                       eng::BindLive(weak_from_this(), &IUser::updateUserInfoResultCallback));
}

void User_Editor::getCDKey(const std::string&, const SdkRewardAction& cb) {
    if (cb) cb(std::string(), nullptr);
}

void User_Editor::getMailList(const SdkTextAction& cb) {
    TestHelper::invoke("getMailList", PLAT(), nullptr, cb);
}

bool User_Editor::delMail(const std::string& mailIds, const std::string& objectName, const std::string& methodName) {
    Datas datas{{"mailIds", mailIds}};
    TestHelper::invoke("delMails", PLAT(), &datas, [objectName, methodName](const std::string& answer) {
        // The object is looked up when the answer arrives, not when the request is sent, because
        // it may be gone by then; the answer is then dropped.
        eng::GameObject* target = eng::GameObject::Find(objectName);
        if (!target) return;
        // No receiver is required: behaviours without the method are passed over quietly.
        for (eng::Behaviour* b : target->GetComponents<eng::Behaviour>())
            b->CallMethod(methodName, answer);
    });
    // True tells User::delMails that an answer will follow, so it keeps its receiver.
    return true;
}

void User_Editor::sendGameRequest(const std::string&, const SdkIntAction& cb) {
    if (cb) cb(1);
}

void User_Editor::shareFackbook(const SdkBoolAction& cb, const std::string&) {
    if (cb) cb(true);
}

void User_Editor::uploadRankScore(int, const SdkTextAction& cb) {
    if (cb) cb("");
}

void User_Editor::getRankData(const SdkTextAction& cb) {
    if (cb) cb("");
}
