/*
 * Copies each recorded lightmap slot and scale-offset onto its renderer, then replaces the global
 * lightmap set with the first named lightmap. Waking does this once, so code that changes
 * m_Lightmaps later has to call doApply again for the change to show.
 */
#include "game/level/PrefabLightmapData.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Renderer.h"

using namespace eng;

void PrefabLightmapData::RendererInfo::Register(TypeBuilder<RendererInfo>& t) {
    t.field("renderer", &RendererInfo::renderer)
        .field("lightmapIndex", &RendererInfo::lightmapIndex)
        .field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void PrefabLightmapData::Register(TypeBuilder<PrefabLightmapData>& t) {
    t.field("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
        .field("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
}

void PrefabLightmapData::Awake() {
    doApply();
}

void PrefabLightmapData::doApply() {
    // With no renderers recorded, the scene's lightmap set stays as it was, even if m_Lightmaps
    // names one.
    if (m_RendererInfo.empty()) return;
    for (const RendererInfo& info : m_RendererInfo)
        if (Renderer* r = info.renderer.get()) {
            r->lightmapIndex = info.lightmapIndex;
            r->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    // A set of one entry, replacing the scene's; no lightmap named leaves the set empty.
    LightmapSettings::lightmaps.clear();
    if (!m_Lightmaps.empty()) LightmapSettings::lightmaps.push_back(m_Lightmaps[0]);
}
