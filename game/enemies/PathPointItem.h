#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/ChangeAnimaType.h"
#include "game/enemies/MovePathInformation.h"

// How a path point holds the mover: not at all, for a time, or until the actor's animation has played.
enum class StopTimeType { Stop_None = 0, Stop_Time = 1, Stop_AniTime = 2 };

// What happens when the mover of a path reaches this node.
class PathPointItem : public eng::Behaviour {
public:
    StopTimeType stopTimeT = StopTimeType::Stop_None;
    // Seconds to wait; -1 stops the mover for good.
    float StopTime = 0.f;
    bool BeChangeSpeed = false;
    float Speed = 0.f;
    bool BeASpeed = false;
    float ASpeed = 0.f;
    // Seconds of acceleration; -1 accelerates without end.
    float ASpeedTime = 0.f;
    bool BeChangeAni = false;
    ChangeAnimaType changeAnimaType;
    // Plays of the animation: loops of a special idle, or how long a Stop_AniTime point waits (at least 1).
    float animaTime = 1.f;
    bool BeSpecialDialogAni = false;
    bool BeTracker = false;
    MovePathInformation pathTracker;

    static void Register(eng::TypeBuilder<PathPointItem>& t);
};
