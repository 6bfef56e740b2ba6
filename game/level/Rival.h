#pragma once
#include "engine/core/Behaviour.h"

// A marker of the rival in a duel scene; it carries no data.
class Rival : public eng::Behaviour {};
