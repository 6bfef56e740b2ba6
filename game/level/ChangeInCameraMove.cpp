/*
 * Slides a sprite along z and, once it has left the view, puts it back beyond the opposite edge.
 * Update first waits out the delays, then measures the sprite and the view if that has not been
 * done since enabling, and then moves.
 */
#include "game/level/ChangeInCameraMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/Tool.h"

#include <cmath>

using namespace eng;

void ChangeInCameraMove::Register(TypeBuilder<ChangeInCameraMove>& t) {
    t.field("moveType", &ChangeInCameraMove::moveType)
        .field("delayStartTime", &ChangeInCameraMove::delayStartTime)
        .field("nextDelayTime", &ChangeInCameraMove::nextDelayTime)
        .field("moveSpeed", &ChangeInCameraMove::moveSpeed);
}

void ChangeInCameraMove::Awake() {
    myTF = &transform();
}

void ChangeInCameraMove::OnEnable() {
    // Dropping the old measurement makes each enabling measure the view anew.
    Areas.reset();
    startDelay = delayStartTime;
    nextDelay = 0.f;
}

void ChangeInCameraMove::Measure() {
    Camera* cam = Camera::main();
    Transform* tf = myTF.get();
    // Areas stays empty here, so Update does not move the sprite and tries again next frame.
    if (!cam || !tf) return;
    // The sprite's size: its texture's pixels, measured on the screen at the sprite's depth.
    float w = 0.f, h = 0.f;
    if (Renderer* r = gameObject().GetComponent<Renderer>())
        if (const Texture* tex = r->material().mainTexture()) {
            w = static_cast<float>(tex->width);
            h = static_cast<float>(tex->height);
        }
    const Vector3 p = tf->position();
    const Vector3 screen = cam->WorldToScreenPoint(p);
    // This point lies half the texture away from the sprite's centre on screen, hence the doubling
    // of the world distances below. Without a texture the size comes out as about zero.
    const Vector3 corner = cam->ScreenToWorldPoint(Vector3(screen.x - w * 0.5f, screen.y - h * 0.5f, screen.z));
    myWidth = 2.f * std::fabs(p.z - corner.z);
    myHeight = 2.f * std::fabs(p.y - corner.y);
    const auto c = Tool::GetCorners(cam, std::fabs(p.x - cam->transform().position().x));
    Areas = c;
    limitZ = c[2].z;
    limitY = c[2].y;
    limitWidth = c[1].z - c[0].z;
    limitHeight = c[0].y - c[2].y;
}

void ChangeInCameraMove::Update() {
    const float dt = Tool::deltaTime;
    if (startDelay > 0.f) {
        startDelay -= dt;
        if (startDelay > 0.f) return;
    }
    // The sprite already stands at its restart place while this pause runs.
    if (nextDelay > 0.f) {
        nextDelay -= dt;
        if (nextDelay > 0.f) return;
    }
    if (!Areas) Measure();
    Transform* tf = myTF.get();
    if (!tf || !Areas || moveType != MoveType::MoveToLeftOrRight) return;
    Vector3 p = tf->position();
    p.z += moveSpeed * dt;
    // With the view from z -10 to 10 and a width of 2, a leftward sprite wraps once it is below
    // -12 and restarts at 12. The margin is the full width although p.z is the centre, so the
    // sprite is wholly out of view at both ends.
    if (moveSpeed < 0.f && limitZ > p.z + myWidth) {
        p.z = limitZ + limitWidth + myWidth;
        nextDelay = nextDelayTime;
    } else if (moveSpeed > 0.f && p.z - myWidth > limitZ + limitWidth) {
        p.z = limitZ - myWidth;
        nextDelay = nextDelayTime;
    }
    tf->SetPosition(p);
}
