#pragma once

namespace eng {

// Declared apart from FieldIO.h so a header can specialise FieldIO for its own type without
// pulling in the JSON library.
template <class V, class Enable = void> struct FieldIO;

} // namespace eng
