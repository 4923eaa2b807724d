// Start-up, and signing in, up and out by e-mail. The other panels are in auth_panels.cpp.
#include "accounts/auth_controller.h"

#include "accounts/avatar.h"
#include "accounts/backend_connection.h"
#include "accounts/database.h"
#include "accounts/name_entry.h"
#include "accounts/own_record.h"
#include "accounts/save_file.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/net/web.h"
#include "platform/net/wire/api.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"
#include "shell/localisation.h"

namespace ib {
namespace {

constexpr const char* kEmailKey = "Email";
constexpr std::string_view kErrorTitle = "Error Message";
constexpr std::size_t kLogLinesShown = 18;
const Color kTooShortColor{1, 0, 0, 1};

/// What the player was doing, as the activity log names it.
std::string_view activityOf(std::string_view operation) {
    static const std::map<std::string_view, std::string_view> kActivities{
        {"SigninAsync", "Signing in"},
        {"CreateUserAsync", "Creating the account"},
        {"UpdateUserProfileAsync", "Saving the name"},
        {"SetPassword", "Changing the password"},
        {"SendPasswordResetEmail", "Mailing a reset link"},
        {"SendVerificationEmail", "Mailing a verification link"},
        {"PhoneGetVerificationCode_Click", "Sending a code"},
        {"OnVerifyCode", "Signing in by phone"},
    };
    // An operation missing from the table goes by its own name. That result views the caller's
    // argument, so it lasts no longer than the argument does.
    const auto found = kActivities.find(operation);
    return found == kActivities.end() ? operation : found->second;
}

// Returns a copy, so that the result does not change with what is typed into the field later.
std::string trimmed(const TextField& field) {
    return std::string(trim(field.text()));
}

} // namespace

// Shows what the save record knows before the server has been asked. Signed in with a network, the
// loading panel stands until the reconnect of the first frame is answered; signed in without one,
// the saved account is shown; a guest gets the sign-in form.
void AuthController::created() {
    SaveLoadManager::LoadGame();
    if (!instance) instance = this;
    object().keepAcrossScenes();

    GotoSignIn();
    if (SaveData::Instance.logedin && application().networkReachable) {
        showForm(nullptr);
        welcomePannel->hide();
        PanelLoading->show();
    } else if (SaveData::Instance.logedin) {
        showSavedAccount();
    }

    // Restoring the toggle is its first event, which stores nothing.
    toggleRememberMe->setOnSilently(prefs().getInt(Utils::REMEMBER_ME) == 1);
    ToggleRememberMe_Click();
    if (toggleRememberMe->isOn()) txtSignInEmail->setText(prefs().getText(kEmailKey));
    // An account without an online picture shows the one of the save record instead.
    accountChanged.subscribe(*this, [this] {
        if (signedInUid() && auth->currentUser()->photoUrl.empty())
            showAvatar(SaveData::Instance.avatarPicPath, {Avata});
    });
}

void AuthController::sceneLoaded() {
    // A reset of the progress wipes the key but not the sign-in, and without the key there is no sign-out button.
    if (auth && auth->currentUser()) storeSignInKind(auth->currentUser()->email.empty() ? Utils::PH : Utils::EM);
}

void AuthController::update() {
    // WriteLog only raises this flag, so several lines written within one frame cost a single
    // rebuild of the text.
    if (std::exchange(isWrite, false)) {
        // The last 18 lines, or all when there are fewer: with 20 lines the text starts at index
        // 2, with 5 at index 0. The cap keeps the iterator from going before the beginning.
        const auto first = lstLog.end() - std::ptrdiff_t(std::min(lstLog.size(), kLogLinesShown));
        txtLog->text = fmt::to_string(fmt::join(first, lstLog.end(), ""));
    }
    if (!PanelSignUp->isActive()) return;
    // The length is counted in characters, not bytes: "ä" takes two bytes in UTF-8 but counts
    // once.
    const bool longEnough = decodeUtf8(ipfSignUpPwd->text()).size() >= wire::kShortestPassword;
    password->color = longEnough ? validPasswordColor : kTooShortColor;
    SignupButton->interactable = longEnough;
}

// The writer's name goes to the debug log alone. The panel's line gets the running number instead,
// so the third message reads "3. …".
void AuthController::WriteLog(std::string_view message, std::string_view writer) {
    log::debug("[{}] {}", writer, message);
    lstLog.push_back(fmt::format("{}. {}\n", ++cntLog, asWritten(message)));
    isWrite = true;
}

// Writes only to the activity log. Popups, and hiding the loading panel, are left to the caller,
// which also has to tell a silent server from a refusal.
bool AuthController::succeeded(const AuthResult& result, std::string_view operation) {
    if (result.status == AuthResult::Status::Cancelled) {
        WriteLog(logLine("{}: called off.", asWritten(activityOf(operation))), operation);
    } else if (!result.ok()) {
        // With a status of 0 no answer came, so there is no message from the server to quote.
        const std::string reason =
            result.error.status == 0 ? asWritten("The server did not answer.") : asWritten(result.error.message);
        WriteLog(fmt::format("{}: {}", asWritten(activityOf(operation)), reason), operation);
    }
    return result.ok();
}

void AuthController::storeSignInKind(Utils::SignInKind kind) {
    prefs().setInt(Utils::LOGGED, kind);
}

bool AuthController::isOnline() {
    if (!application().networkReachable) NoInternet->show();
    return application().networkReachable;
}

void AuthController::refreshAccountLabel() {
    if (!TimerUi) return;
    // Hiding first makes the show a new one, at which the label's Timer loads the save record
    // again. Changes to SaveData must therefore be saved before this call, or the load puts the
    // old values back over them.
    TimerUi->hide();
    TimerUi->show();
}

void AuthController::reconnect(std::function<void()> then) {
    // Once the service is there, `then` runs before this call returns; otherwise it runs later,
    // from the answer.
    if (auth) return then ? then() : void();
    authClient().checkReadiness(whileAlive([this, then = std::move(then)](const AuthResult& dependencyStatus) {
        if (dependencyStatus.ok()) {
            // Two checks can be under way together, such as the one at start-up and one from a
            // click on sign-in. The later answer finds `auth` set and does not subscribe a second
            // time.
            if (!auth) InitializeFirebase();
            // Comes after InitializeFirebase, because the sign-in and sign-up passed in here use
            // `auth` without checking it.
            if (then) then();
            return;
        }
        WriteLog("The account server could not be reached.", "reconnect");
        // Signed in before, the player is still signed in: only the server is out of reach.
        if (SaveData::Instance.logedin && !PanelSigned->isShown()) {
            showSavedAccount();
        } else if (PanelLoading->isShown() && !welcomePannel->isShown()) {
            GotoSignIn();
        }
        PanelLoading->hide();
        // Start-up and the opening of the account page pass no `then`, so they fail without a
        // popup. An action the player asked for gets one.
        if (then) showNoAnswer();
    }));
}

void AuthController::InitializeFirebase() {
    WriteLog("Connected to the account server.", __func__);
    // From here on reconnect counts the service as present and asks no more.
    auth = &authClient();
    auth->stateChanged.subscribe(*this, [this] { AuthStateChanged(); });
    AuthStateChanged();

    const auto& stored = auth->currentUser();
    // A phone sign-in of an older version left the save record signed out.
    if (stored && (SaveData::Instance.logedin || stored->email.empty())) {
        PanelLoading->hide();
        stored->email.empty() ? showPhoneAccount() : enterEmailAccount();
        takeOverOwnRecord(KeepAvatar::Local);
        return;
    }
    // The record says signed in, but there was no account to take up. The flag is tested and
    // cleared in one step, and the record saved before the label is refreshed from it.
    if (std::exchange(SaveData::Instance.logedin, false)) {
        SaveLoadManager::SaveGame();
        PanelLoading->hide();
        GotoSignIn();
        refreshAccountLabel();
    }
    // Only a key that exists is overwritten, so a player who never signed in does not get one.
    if (prefs().has(Utils::LOGGED)) storeSignInKind(Utils::NONE);
}

void AuthController::AuthStateChanged() {
    log::debug("Auth State Changed");
}

void AuthController::SignIn_Click() {
    if (!isOnline()) return;
    if (trimmed(*txtSignInEmail).empty() || trimmed(*ipfSignInPwd).empty()) {
        WriteLog("Enter your e-mail address and password to sign in.", __func__);
        return ShowPopup(kErrorTitle, "Email or Password is null");
    }
    PanelLoading->show();
    // The fields are read once the service is there, not at the click. Sign-up trims the password
    // too; trimming in only one of the two would lock out a player who typed a space around it.
    reconnect([this] { SigninAsync(txtSignInEmail->text(), trimmed(*ipfSignInPwd)); });
}

void AuthController::SigninAsync(const std::string& email, const std::string& secret) {
    WriteLog(logLine("Signing in as {}…", email), __func__);
    SaveData::Instance.email = email;
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
    refreshAccountLabel();
    auth->signIn(email, secret, whileAlive(&AuthController::HandleEmailSigninResult));
}

void AuthController::HandleEmailSigninResult(const AuthResult& result) {
    PanelLoading->hide();
    if (!succeeded(result, "SigninAsync")) {
        // A server that did not answer must not be reported as a wrong e-mail address or password.
        if (result.status == AuthResult::Status::Failed && result.error.status == 0) return showNoAnswer();
        return ShowPopup(kErrorTitle, "Login failed\n Please check your email and password.");
    }
    if (toggleRememberMe->isOn()) prefs().setText(kEmailKey, txtSignInEmail->text());
    // Cleared only on success, so after a failure the player can correct what was typed.
    ipfSignInPwd->setText("");
    const Account& user = *auth->currentUser();
    claimSaveRecord(user.uid, user.displayName);
    // Stands in until the online record has been read, and for good when there is none.
    if (!user.displayName.empty()) SaveData::Instance.username = user.displayName;
    // Also saves the name set just above, which until then is only in memory.
    enterEmailAccount();
    takeOverOwnRecord(KeepAvatar::Online);
}

// The common end of a restored session, a sign-in and a sign-up. It needs a current user, and
// saves the record before showAccount, whose refresh of the label loads it again.
void AuthController::enterEmailAccount() {
    SaveData::Instance.logedin = true;
    // The service's spelling, by which the leaderboard finds the player's row.
    SaveData::Instance.email = auth->currentUser()->email;
    claimSaveRecord(auth->currentUser()->uid, "");
    SaveLoadManager::SaveGame();
    storeSignInKind(Utils::EM);
    WriteLog(logLine("Signed in as {}.", SaveData::Instance.email), "HandleEmailSigninResult");
    showAccount();
}

// Reads nothing but the save record, since `auth` may still be null here. An e-mail address or id
// that the record lacks is shown as "-".
void AuthController::showSavedAccount() {
    const SaveData& save = SaveData::Instance;
    Emailofusernew->text = save.email.empty() ? "-" : save.email;
    usernamenew->text = save.username;
    useridnew->text = save.accountId.empty() ? "-" : save.accountId;
    txtSignedUsername->text = save.username;
    if (save.avatarPicPath.empty()) {
        Avata->picture = defaultSprite;
    } else {
        showAvatar(save.avatarPicPath, {Avata});
    }
    loadWellcomescreen();
}

void AuthController::showNoAnswer() {
    // Without a network the fault is not the server's, so the connection notice takes the popup's
    // place.
    if (!application().networkReachable) return NoInternet->show();
    ShowPopup(kErrorTitle, "The server did not answer.\nPlease try again later.");
}

void AuthController::showAccount() {
    const Account& user = auth->currentUser().value();
    Emailofusernew->text = user.email.empty() ? "-" : user.email;
    // An account named nowhere else goes by the name of its record.
    usernamenew->text = user.displayName.empty() ? SaveData::Instance.username : user.displayName;
    useridnew->text = user.uid;
    // A phone account has no e-mail address and is headed by its number.
    txtSignedUsername->text = user.email.empty() ? user.phoneNumber : usernamenew->text;
    // The log tells only that there is a picture, not its address.
    log::debug("User:{} PhotoUrl:{}", user.displayName, user.photoUrl.empty() ? "" : "(a picture)");
    if (!user.photoUrl.empty()) LoadImage(user.photoUrl);
    loadWellcomescreen();
    refreshAccountLabel();
    // Raised last, when the labels are filled and the save record has been read again, so that
    // subscribers find both up to date.
    accountChanged.raise();
}

void AuthController::LoadImage(const std::string& address) {
    log::debug("Loading Image");
    web().getPicture(address, whileAlive([this](PicturePtr picture) {
                         // A picture that could not be fetched leaves the present avatar in place.
                         if (!picture) return;
                         log::debug("Get Image success, width = {}, height = {}", picture->width, picture->height);
                         Avata->picture = std::move(picture);
                     }));
}

void AuthController::SignUp_Click() {
    if (!isOnline()) return;
    if (trimmed(*txtSignUpEmail).empty() || trimmed(*ipfSignUpPwd).empty() || trimmed(*txtSignUpUsername).empty()) {
        WriteLog("Enter an e-mail address, a password and a name to sign up.", __func__);
        return ShowPopup(kErrorTitle, "Email or Pwd or Username is null");
    }
    PanelLoading->show();
    reconnect([this] { CreateUserAsync(txtSignUpEmail->text(), trimmed(*ipfSignUpPwd), txtSignUpUsername->text()); });
}

// The first of two requests: the account is created, then UpdateUserProfileAsync gives it its
// name. On success the loading panel stays up until that second answer, which also leads on to the
// signed-in panel.
void AuthController::CreateUserAsync(const std::string& email, const std::string& secret, const std::string& userName) {
    log::error("Create user:");
    log::error("Email: {}", email);
    // The name is captured by value, because the reference may no longer be valid when the answer
    // comes.
    const auto answered = [this, userName](const AuthResult& result) {
        if (!succeeded(result, "CreateUserAsync")) {
            PanelLoading->hide();
            if (result.status == AuthResult::Status::Failed && result.error.status == 0) return showNoAnswer();
            // Adds the server's own reason, unlike a failed sign-in, whose popup has one fixed
            // text.
            return ShowPopup(kErrorTitle, localised("Sign-up failed") + "\n" + localised(result.error.message));
        }
        ipfSignUpPwd->setText("");
        const Account user = *auth->currentUser();
        claimSaveRecord(user.uid, userName);
        SaveData& save = SaveData::Instance;
        save.email = user.email;
        save.username = userName;
        save.logedin = true;
        SaveLoadManager::SaveGame();
        refreshAccountLabel();
        UpdateUserProfileAsync(userName);
        DatabaseHandler::PostUser({save.username, save.email, save.HighScore, save.dpUrl}, user.uid);
    };
    auth->signUp(email, secret, whileAlive(answered));
}

void AuthController::UpdateUserProfileAsync(const std::string& userName) {
    if (!auth->currentUser()) {
        WriteLog("Sign in to change the account's name.", __func__);
        return;
    }
    log::debug("Updating user profile");
    const auto answered = [this](const AuthResult& result) {
        PanelLoading->hide();
        if (succeeded(result, "UpdateUserProfileAsync")) {
            WriteLog(logLine("The account is named {}.", SaveData::Instance.username), "UpdateUserProfileAsync");
            // The ring name follows, unless another player has it there.
            const std::string name = SaveData::Instance.username;
            playfab_obj::mee->claimName(name, [name](const ServerError* error) {
                // Only a refusal keeps the old ring name. After any other error the new one is set
                // all the same.
                if (!error || !error->isRefusal()) setPlayerName(name);
            });
        }
        // The account exists even when its name did not get through: a second sign-up could only fail.
        if (auth->currentUser()) enterEmailAccount();
    };
    // The request carries name and picture together, so the present picture is sent along with the
    // new name.
    auth->updateProfile(userName, auth->currentUser()->photoUrl, whileAlive(answered));
}

void AuthController::ToggleRememberMe_Click() {
    // The exchange gives the old value: false for the call from created, true from then on. So
    // only later changes of the toggle reach the preferences.
    if (std::exchange(isToggleClick, true)) prefs().setInt(Utils::REMEMBER_ME, toggleRememberMe->isOn());
}

void AuthController::Logout_Click() {
    // Not through `auth`, which is null while the server is out of reach, when a saved account can
    // still be showing.
    authClient().signOut();
    storeSignInKind(Utils::NONE);
    // Every page follows at once. The coins and the avatar stay with the account, for its next sign-in here.
    SaveData& save = SaveData::Instance;
    save.logedin = false;
    save.email.clear();
    SaveLoadManager::SaveGame();
    for (Text* text : {Emailofusernew, usernamenew, useridnew}) text->text.clear();
    // Only a remembered address stays in the field for the next sign-in.
    if (!toggleRememberMe->isOn()) txtSignInEmail->setText("");
    refreshAccountLabel();
    // The sign-in form lies within the profile, so the settings have to give way to the profile
    // for the form to be seen.
    isSettingFlag = false;
    PanelProfile->show();
    PanelSettings->hide();
    GotoSignIn();
    txtSignedUsername->text = localised("User Name");
    Avata->picture = defaultSprite;
    // Comes after the record, the panels and the avatar are back in their guest state, so that
    // subscribers do not see the old account.
    accountChanged.raise();
}

} // namespace ib
