#pragma once

namespace eng {

// Registers the names of the input and screen enums, so content may give them by name.
void RegisterInputTypes();

} // namespace eng
