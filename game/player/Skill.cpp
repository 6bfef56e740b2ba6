/*
 * Steps are opened in list order as the owner's normalized clip time passes their start points, so
 * SkillSteps must be sorted by StartWithAnim. CurSkillStep is the step shown last and
 * CurSkillStepI the next one due. Every way of ending deactivates the object, and OnDisable then
 * hides all the steps.
 */
#include "game/player/Skill.h"

#include "engine/core/GameObject.h"
#include "game/core/Biont.h"

using namespace eng;

void Skill::Awake() {
    biont = GetComponentInParent<Biont>();
}

void Skill::OnEnable() {
    CurSkillStep = -1;
    CurSkillStepI = 0;
}

void Skill::Update() {
    Biont* owner = biont.get();
    const float t = owner ? owner->curAnimatorStateInfo.normalizedTime : 0.f;
    if (isStopByFrozen && owner && owner->curDebuffType == HurtType::Forzen) {
        gameObject().SetActive(false);
        return;
    }
    const int n = static_cast<int>(SkillSteps.size());
    if (CurSkillStep >= 0 && CurSkillStep < n) {
        // Only the latest step is checked, so a step's HideWithAnim matters only until the next
        // step opens.
        const SkillStep& cur = SkillSteps[CurSkillStep];
        if (cur.isAutoHide && t >= cur.HideWithAnim && cur.skillStepTF) cur.skillStepTF->gameObject().SetActive(false);
    }
    // At most one step opens per update: if the time jumps to 0.5 with starts at 0.2 and 0.4, the
    // second opens one update later.
    if (CurSkillStepI < n && t >= SkillSteps[CurSkillStepI].StartWithAnim) {
        CurSkillStep = CurSkillStepI;
        if (Transform* s = SkillSteps[CurSkillStepI].skillStepTF.get()) s->gameObject().SetActive(true);
        ++CurSkillStepI;
    }
    if (n == 0) return;
    isAllSonHide = true;
    for (const auto& s : SkillSteps)
        if (s.skillStepTF && s.skillStepTF->gameObject().activeSelf()) isAllSonHide = false;
    // After the clip, the object lingers only if the last step was reached and some step object is
    // still active.
    if (t >= 1.f && (CurSkillStep != n - 1 || isAllSonHide)) gameObject().SetActive(false);
}

void Skill::OnDisable() {
    for (const auto& s : SkillSteps)
        if (s.skillStepTF) s.skillStepTF->gameObject().SetActive(false);
}

void Skill::SetEffectsFollow() {
    for (const auto& e : showEffects) {
        Transform* follow = e.followTF.get();
        Transform* target = e.targetTF.get();
        if (!follow || !target) continue;
        target->SetPosition(follow->position());
        // The offset is applied in the space of the target's parent, after the world position has
        // been matched.
        target->SetLocalPosition(target->localPosition() + e.localOffsetV3);
    }
}
