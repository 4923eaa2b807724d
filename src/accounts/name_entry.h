// The player's display name: the first-run page that asks for it, and the compact form that changes it.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Button;
class Text;
class TextField;

/// Stores the name, makes it the nick name online, and shows it in the main menu when that is open.
void setPlayerName(const std::string& name);

/// The scene moves on by a timer and not by the login's result, so no server can hold the player here.
class nameEntryScreen : public Component {
public:
    static inline Ref<nameEntryScreen> mee;

    Ref<TextField> inputObj;
    Ref<Object> welcomePage;
    Ref<Text> welcomeTxt;
    Ref<Button> nextBtn;
    Ref<Object> loadingImg;
    /// Its parent's Image is the background of "Connecting...".
    Ref<Text> connectingTxt;
    /// Shown while a move is pending; it must not block the page.
    Ref<Object> waitingSet;

    void openPage();
    void closePage() { object().hide(); }
    void nextBtnClick();
    void backBtnClick();
    /// Submits this name.
    void playerName(const std::string& name);
    /// Greets the player, or without a greeting moves on.
    void showRegistrationComplete(bool greet);
    void tapToContinue();
    void gotoNextSceneNoNetCondition() { tapToContinue(); }
    /// Shows a progress of 0 to 1 in the loading label.
    void callback(float progress);
    /// The backend will not have the name: the page waits for another.
    void showNameRefused();

private:
    void created() override;

    bool acceptName();
    void showStatus(std::string_view text);
    void showConnecting(bool connecting);
    void moveOnAfter(float seconds);
    void stay();
    void probeAnswered(bool connected);
    void connect();
};

class loginScreen : public Component {
public:
    static inline Ref<loginScreen> mee;

    Ref<TextField> inputObj;
    Ref<Button> loginButton;

    void connectToPlayFab();

private:
    void created() override { mee = this; }
    void shown() override;
};

} // namespace ib
