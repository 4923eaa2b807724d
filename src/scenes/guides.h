// The objects of the two first-run guides: the guided tour in its three scenes, and the first fight's lesson.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Leveltarget;
struct FightHud;
struct MenuScene;
class UpgradePage;
class Versuspage;

void addMenuTour(MenuScene& scene, UpgradePage& garage);
/// The tour locks the controls below `frame`.
void addMapTour(Object& frame, Object& firstLevel, Object& continueButton);
void addArenaTour(Versuspage& versus);

/// It hides itself unless the lesson is due.
void addTutorial(const FightHud& hud, Leveltarget& match);

/// An arrow that bobs by the first of the targets that is active, on its side towards the middle of the screen.
Object& addPointer(Object& parent, ObjectRefs targets);

} // namespace ib
