/*
 * Drives page indicators in two independent ways: init builds and recolours a centred row of image
 * dots, while setPointIndex swaps the two children of fixed points. The row grows by copying its
 * first dot and is never cut back; surplus dots are hidden and used again by a later call with a
 * larger count.
 */
#include "game/ui/SelectPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void SelectPoint::init(int index, int count) {
    if (m_listNode.empty()) return;
    Image* first = m_listNode[0].get();
    if (!first) {
        Log::Error("SelectPoint: the first dot of ", gameObject().name(), " is missing");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // A slot whose image is gone is refilled in place, so dot i keeps standing for page i.
        if (i >= static_cast<int>(m_listNode.size()) || !m_listNode[i].get()) {
            GameObject* copy = GameObject::Instantiate(first->gameObject(), first->transform().parent());
            if (!copy) return;
            copy->transform().SetLocalScale(first->transform().localScale());
            Image* im = copy->GetComponent<Image>();
            if (i >= static_cast<int>(m_listNode.size()))
                m_listNode.push_back(im);
            else
                m_listNode[i] = im;
        }
        Image* dot = m_listNode[i].get();
        if (!dot) continue;
        dot->gameObject().SetActive(true);
        // Centres the row on x = 0: with an interval of 50, three dots land at -50, 0 and 50, two
        // at -25 and 25.
        dot->transform().SetLocalPosition(Vector3(m_nodeInterval * i - m_nodeInterval * (count - 1) * 0.5f, 0.f, 0.f));
        UiMgr::SetSpriteCustom(dot, i == index ? m_spriteNodesFill : m_spriteNodesEmpty);
    }
    // A negative count becomes 0 before the cast, which would otherwise wrap to a huge start index
    // and leave the old dots visible.
    for (size_t i = static_cast<size_t>(count < 0 ? 0 : count); i < m_listNode.size(); ++i)
        if (Image* dot = m_listNode[i].get()) dot->gameObject().SetActive(false);
}

void SelectPoint::hidePoints() {
    for (const Ref<Transform>& r : pointsTF) {
        Transform* t = r.get();
        if (!t || t->childCount() < 2) continue;
        t->GetChild(0)->gameObject().SetActive(true);
        t->GetChild(1)->gameObject().SetActive(false);
    }
}

void SelectPoint::setPointIndex(int index) {
    // Resetting first means an index out of range leaves no point selected.
    hidePoints();
    if (index < 0 || index >= static_cast<int>(pointsTF.size())) return;
    Transform* t = pointsTF[index].get();
    if (!t || t->childCount() < 2) return;
    t->GetChild(0)->gameObject().SetActive(false);
    t->GetChild(1)->gameObject().SetActive(true);
}

void SelectPoint::Register(eng::TypeBuilder<SelectPoint>& t) {
    t.field("pointsTF", &SelectPoint::pointsTF)
        .field("m_listNode", &SelectPoint::m_listNode)
        .field("m_nodeInterval", &SelectPoint::m_nodeInterval)
        .field("m_spriteNodesEmpty", &SelectPoint::m_spriteNodesEmpty)
        .field("m_spriteNodesFill", &SelectPoint::m_spriteNodesFill);
}
