// The popups of a running fight.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class Button;
class Text;

class Pausepage : public Page {
public:
    void Closepage();
    void backClose() override { Closepage(); }
};

/// The offer of double health for a video.
class watchvideoingame : public Page {
public:
    /// Declines the offer.
    void Yesbtnclicked() { Close(); }
    void backClose() override;
};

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
    /// Notes how a rewarded video closed, and whose it was.
    void CompleteMethod(bool completed, std::string_view advertiser);

private:
    void created() override { Obj = this; }
    void shown() override;
    void hidden() override { cancelTimer("Callback"); }

    void Callback();
};

/// Steps through the pages that teach the controls.
class Rules : public Page {
public:
    ObjectRefs rules;
    Ref<Button> next, prev;

    void Next() { turnTo(rulenum + 1); }
    void previous() { turnTo(rulenum - 1); }

private:
    void shown() override;

    void turnTo(int page);

    int rulenum = 0;
};

} // namespace ib
