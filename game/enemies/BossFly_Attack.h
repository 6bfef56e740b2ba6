#pragma once
#include "engine/core/Behaviour.h"

// A marker on the flying boss's attack objects; it does nothing itself.
class BossFly_Attack : public eng::Behaviour {};
