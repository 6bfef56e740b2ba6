#pragma once

namespace eng {

// Registers the tween enums' names, so content can give an ease, loop type or rotate mode by name.
void RegisterTweenTypes();

} // namespace eng
