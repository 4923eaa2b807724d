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

    /// Opens for the modes that are unlocked and were never announced; false when there is none.
    bool announceNewModes();
    void Yesbtnclicked() { Close(); }

private:
    void shown() override;

    bool announce(Mode mode, const char* announcedKey, const char* text);
};

} // namespace ib
