/*
 * Screen orientations, valued from 0 in the order RegisterInputTypes writes out.
 */
#pragma once

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

} // namespace eng
