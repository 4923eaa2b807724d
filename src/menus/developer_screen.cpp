/*
 * Lets a developer pick a robot and a mode for each side, then loads the arena with them. The
 * choices go straight into Leveltarget, and GotoIngame() copies the opponent's into Selectlevel,
 * where the arena looks for them. The play button appears once both sides have a robot.
 */
#include "menus/developer_screen.h"

#include "match/match_controller.h"
#include "menus/level_select.h"
#include "platform/core/scenes.h"
#include "platform/ui/image.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

void markMode(const std::vector<Ref<Image>>& marks, int mode) {
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->color = i == mode ? rgb(0x00ff00) : kWhite;
}

} // namespace

void Playerselection::firstFrame() {
    Selectionsetup->show();
    Loadingsetup->hide();
    Leveltarget::Currentround = Leveltarget::Noofplayerwin = Leveltarget::NoofAIplayerwin = 0;
    // Both sides start in mode 0, so a mode is set and marked even if none is picked.
    Playermode(0);
    AIplayermode(0);
}

void Playerselection::SelectPlayer(int number) {
    showChoice(*Playerimg, number, Playercount);
    Leveltarget::Playerselected = number - 1;
}

void Playerselection::SelectAIPlayer(int number) {
    showChoice(*AIplayerimg, number, AIcount);
    Leveltarget::AIplayerselected = number - 1;
}

// Robots count from 1, pictures from 0: number 1 shows PlayerImages[0]. A number out of range
// throws here, before the caller stores it in Leveltarget.
void Playerselection::showChoice(Image& image, int number, int& chosen) {
    image.picture = PlayerImages.at(number - 1);
    image.color = kWhite;
    chosen = 1;
    Enableplaybtn();
}

void Playerselection::Enableplaybtn() {
    if (Playercount == 1 && AIcount == 1) Playbtn->show();
}

void Playerselection::Playermode(int mode) {
    Leveltarget::Playermode = mode;
    markMode(Playermodeobj, mode);
}

void Playerselection::AIplayermode(int mode) {
    Leveltarget::AIplayermode = mode;
    markMode(AIplayermodeobj, mode);
}

void Playerselection::GotoIngame() {
    Selectionsetup->hide();
    Loadingsetup->show();
    // An arena takes its opponent from the fight selection; the selected level lends the pace and the round's length.
    Selectlevel::Getdatavalues();
    // Written after Getdatavalues(), so the picked opponent stands whatever the level brought.
    // Health comes last because it is worked out from the index and mode just set.
    Selectlevel::AIindex = Leveltarget::AIplayerselected;
    Selectlevel::AImodevalue = Leveltarget::AIplayermode;
    Selectlevel::AIhealth = healthOfSlot(slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue));
    scenes().load(kArenaScene);
}

} // namespace ib
