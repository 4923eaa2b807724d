// The 3D half of an arena scene: scenery, camera rig, fight audio, the robots' templates and the match controller.
#pragma once

#include "platform/core/scenes.h"

namespace ib {

class Leveltarget;

/// `arena` is 0 to 8. The scenery is the object "Arena" and the camera is the controller's `Maincam`; both stand at
/// the top of the scene, and may be moved below an object that is hidden until the fight starts.
Leveltarget& buildFightStage(int arena);
/// The slow work for that arena and the two robots of the present fight selection.
SceneDefinition::Steps prepareFightStage(int arena);

} // namespace ib
