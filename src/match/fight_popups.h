// The popups of a running fight.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Button;
class Text;

/// Offers the lost round again for a rewarded video, for a few seconds.
class Revivepopup : public Component {
public:
    static inline Ref<Revivepopup> Obj;

    Ref<Text> _timertext;
    int Timvervalue = 5; ///< Seconds left to decide.

    void Reviveclicked();
    /// The video has been watched.
    void Reviveissucess();
    /// The offer is declined or has run out.
    void Showfinalstatusnow();

private:
    void created() override { Obj = this; }
    void shown() override;
    void hidden() override { cancelTimer("Callback"); }

    void Callback();
};

/// Steps through the pages that teach the controls.
class Rules : public Component {
public:
    ObjectRefs rules;
    Ref<Button> next, prev;

    void Next() { turnTo(rulenum + 1); }
    void previous() { turnTo(rulenum - 1); }

private:
    void shown() override { turnTo(0); }

    void turnTo(int page);

    int rulenum = 0;
};

} // namespace ib
