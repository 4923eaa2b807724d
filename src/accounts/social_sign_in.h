// Where a social network's sign-in would attach. None is attached, so no scene shows its button.
#pragma once

#include "platform/core/per_run.h"
#include "platform/core/signal.h"

namespace ib {

class Text;

class FBLoginScreen : public Component {
public:
    static inline Ref<FBLoginScreen> mee;
    static inline Signal<>& fbloginEvent = perRun<Signal<>>();

    /// The button's caption; may be unset.
    Ref<Text> fbTxt;
    /// The caption is never changed.
    bool splTxt = false;

    void FBInit() {}
    void FBLogin();
    void FBLogOut();
    void LoggedInEventHandler(bool loggedIn);

private:
    void created() override { mee = this; }
};

class FacebookInitialize : public Component {
public:
    /// The game stands still while the network's overlay covers it.
    void OnHideUnity(bool gameShown);
};

} // namespace ib
