#pragma once

namespace eng {

// Registers the UI components, their enums and the sprite loader.
void RegisterUiTypes();

} // namespace eng
