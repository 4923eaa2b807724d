// The modes that the campaign unlocks, and Enablebuttonpopup, which announces them.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class Text;

enum class Mode { Online, Tournaments, DuelWar };

/// The campaign level that must be unlocked for the mode to open.
int unlockLevel(Mode mode);
bool isUnlocked(Mode mode);

class Enablebuttonpopup : public Page {
public:
    Ref<Object> _popupobj;
    Ref<Text> _Popuptext, _Buttontext, _Unlockedbuttontypetext;
    /// The picture of each mode.
    Ref<Object> _Multiplyerset, _Tournamentset, _Duelwarset;

    /// Opens for a mode that is unlocked and was never announced, and for the next once it is closed; false when
    /// there is none and no notice shows.
    bool announceNewModes();
    void Yesbtnclicked() { Close(); }
    void backClose() override;

private:
    void shown() override;
};

} // namespace ib
