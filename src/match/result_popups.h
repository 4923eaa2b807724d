// The share and rate popups that the result screen offers after certain levels.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Text;

/// What both have in common: a message, and a way out to the main menu.
class ResultPopup : public Component {
public:
    Ref<Text> _Assigntext;
    Ref<Object> _Loadingset;

    void Closebtnclicked();
};

/// Sharing pays once a showing, however often the player shares.
class Sharepopup : public ResultPopup {
public:
    /// Two ways the popup can read; it always opens with the first.
    Ref<Object> Set1, Set2;
    /// What sharing pays, and once it has, that it did.
    Ref<Text> _Rewardtext;

    void Shareclicked();

private:
    void shown() override;
    void showReward();

    bool paid_ = false;
};

class Ratepopup : public ResultPopup {
public:
    Ref<Object> Set; ///< The panel that slides in.
    Ref<Object> Thankyoubtn, Ratebtn;
    ObjectRefs _Allstars;

    void Checkstarcount(int number);
    void Rateclicked();

private:
    void shown() override;
};

} // namespace ib
