#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// Lowers the rendering resolution of large screens to the 960 x 540 design size stretched to the screen's
// aspect, at start and at every resume.
class Bitch : public eng::Behaviour {
public:
    static constexpr int DesignWidth = 960;
    static constexpr int DesignHeight = 540;

    // The resolution applied; 0 until computed.
    int scaleWidth = 0;
    int scaleHeight = 0;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void setDesignContentScale();

    static void Register(eng::TypeBuilder<Bitch>& t);
};
