/*
 * Defines the dialog's Java class with two empty static methods, and plays the tap on its button
 * by messaging the game.
 */
#include "engine/device/peers/ShowInfoDialogPeer.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/JavaPeerRegistry.h"

namespace eng {

std::shared_ptr<JavaPeerClass> ShowInfoDialogPeer::Register() {
    auto c = JavaPeerRegistry::Define(kClassName);
    c->StaticMethod("showSuccess", [] {}).StaticMethod("showError", [] {});
    return c;
}

void ShowInfoDialogPeer::RequestVideo() {
    JavaBridge::SendMessage(kRequestObject, "showAd", "");
}

} // namespace eng
