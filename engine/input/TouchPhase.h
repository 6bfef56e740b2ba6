/*
 * Touch stages, valued from 0 in the order RegisterInputTypes writes out.
 */
#pragma once

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace eng
