// The robot display of the menus and the versus page: 45 models, each of which builds its robot when first shown.
#pragma once

#include "menus/robot_display.h"

namespace ib {

/// What a robot does each time it is shown, before it idles.
enum class Flourish { None, Intro, WinPose, Punches, PowerUp };

/// Makes `object` a display. Its robots stand on its origin and face its +z; all start hidden.
Enablecharacters& addRobotDisplay(Object& object, Flourish flourish = Flourish::None);

/// Makes the robot that the display shows perform.
void playFlourish(const Enablecharacters& display, Flourish flourish);

} // namespace ib
