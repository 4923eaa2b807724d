// The scene "Levelselection": the campaign's path through its chapters, and the popup of a level.
#pragma once

#include "platform/core/scenes.h"

namespace ib {

class Levelshandler;
class Object;
class Selectlevel;

SceneDefinition mapScene();

// The scene's pieces, one file each.

/// Fills the map's column with the chapters, their nodes and the player's icon.
void addChapters(Levelshandler& map);
/// A node of the path.
Object& addLevelNode(Object& chapter, int level);
void addLevelPopup(Object& canvas, Selectlevel& selection);

} // namespace ib
