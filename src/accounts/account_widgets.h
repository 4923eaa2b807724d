// The small parts of the menu that follow the account and the network.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class Button;

/// Its buttons can be pressed only while the device has a network.
class checkInternet : public Component {
public:
    Ref<Button> signup, signin, leaderboard;

private:
    void update() override;
};

/// The account label: one look for a player who is signed in, and one for a guest.
class Timer : public Component {
public:
    Ref<Object> theTime;
    Ref<Object> Loginbutton;

private:
    void shown() override;
};

/// The page that holds the account controller's panels. Like the controller it is kept across scenes.
class AccountPage : public Page {
public:
    void openAccount();
    void backClose() override;

private:
    void created() override { object().hide(); }
    void sceneLoaded() override { object().hide(); }
};

} // namespace ib
