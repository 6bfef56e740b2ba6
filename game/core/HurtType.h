#pragma once

// The kind of a hit, and the debuff it carries.
enum class HurtType {
    NON = 0,
    // An ordinary hit: the target flashes red.
    Red = 1,
    Stun = 2,
    Forzen = 3,
    SpecialHurt = 4,
    Immobilize = 5,
    Fly = 6,
    HardHurt = 7,
    Down = 8,
};
