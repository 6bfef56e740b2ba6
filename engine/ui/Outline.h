#pragma once
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Shadow.h"

namespace eng {

// A shadow repeated on four sides: an outline.
class Outline : public Shadow {
public:
    static void Register(TypeBuilder<Outline>& t);
};

} // namespace eng
