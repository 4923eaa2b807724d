// Start-up, and signing in, up and out by e-mail. The other panels are in auth_panels.cpp.
#include "accounts/auth_controller.h"

#include "accounts/avatar.h"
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

std::string trimmed(const TextField& field) {
    return std::string(trim(field.text()));
}

} // namespace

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
        GotoSignUp();
    }

    // Restoring the toggle is its first event, which stores nothing.
    toggleRememberMe->setOnSilently(prefs().getInt(Utils::REMEMBER_ME) == 1);
    ToggleRememberMe_Click();
    if (toggleRememberMe->isOn()) txtSignInEmail->setText(prefs().getText(kEmailKey));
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
    if (std::exchange(isWrite, false)) {
        const auto first = lstLog.end() - std::min(lstLog.size(), kLogLinesShown);
        txtLog->text = fmt::to_string(fmt::join(first, lstLog.end(), ""));
    }
    if (!PanelSignUp->isActive()) return;
    const bool longEnough = decodeUtf8(ipfSignUpPwd->text()).size() >= wire::kShortestPassword;
    password->color = longEnough ? validPasswordColor : kTooShortColor;
    SignupButton->interactable = longEnough;
}

void AuthController::WriteLog(std::string_view message, std::string_view writer) {
    lstLog.push_back(fmt::format("{}. [{}] {}\n", ++cntLog, writer, message));
    isWrite = true;
}

bool AuthController::succeeded(const AuthResult& result, std::string_view operation) {
    if (result.status == AuthResult::Status::Cancelled) {
        WriteLog(fmt::format("{} was canceled.", operation), operation);
    } else if (!result.ok()) {
        WriteLog(fmt::format("{} encountered an error: {}", operation, result.error.message), operation);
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
    TimerUi->hide();
    TimerUi->show();
}

void AuthController::reconnect(std::function<void()> then) {
    if (auth) return then ? then() : void();
    authClient().checkReadiness(whileAlive([this, then](const AuthResult& dependencyStatus) {
        if (dependencyStatus.ok()) {
            if (!auth) InitializeFirebase();
            if (then) then();
            return;
        }
        WriteLog("Could not resolve the account service: " + dependencyStatus.error.message, "reconnect");
        if (PanelLoading->isShown() && !welcomePannel->isShown()) GotoSignIn();
        PanelLoading->hide();
        if (then) NoInternet->show();
    }));
}

void AuthController::InitializeFirebase() {
    WriteLog("Initialising the account service", __func__);
    auth = &authClient();
    auth->stateChanged.subscribe(*this, [this] { AuthStateChanged(); });
    AuthStateChanged();

    const auto& stored = auth->currentUser();
    if (SaveData::Instance.logedin && stored && !stored->email.empty()) {
        PanelLoading->hide();
        enterEmailAccount();
        takeOverOwnRecord(KeepAvatar::Local);
        return;
    }
    if (std::exchange(SaveData::Instance.logedin, false)) {
        SaveLoadManager::SaveGame();
        PanelLoading->hide();
        GotoSignIn();
        refreshAccountLabel();
    }
    if (stored && stored->email.empty()) return showPhoneAccount();
    if (prefs().has(Utils::LOGGED)) storeSignInKind(Utils::NONE);
}

void AuthController::AuthStateChanged() {
    WriteLog("Auth State Changed", __func__);
}

void AuthController::SignIn_Click() {
    if (!isOnline()) return;
    if (trimmed(*txtSignInEmail).empty() || trimmed(*ipfSignInPwd).empty()) {
        WriteLog("Email or Pwd is null", __func__);
        return ShowPopup(kErrorTitle, "Email or Password is null");
    }
    PanelLoading->show();
    reconnect([this] { SigninAsync(txtSignInEmail->text(), trimmed(*ipfSignInPwd)); });
}

void AuthController::SigninAsync(const std::string& email, const std::string& secret) {
    WriteLog("Email: " + email, __func__);
    SaveData::Instance.email = email;
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
    refreshAccountLabel();
    auth->signIn(email, secret, whileAlive(&AuthController::HandleEmailSigninResult));
}

void AuthController::HandleEmailSigninResult(const AuthResult& result) {
    PanelLoading->hide();
    if (!succeeded(result, "SigninAsync")) {
        return ShowPopup(kErrorTitle, "Login failed\n Please check your email and password.");
    }
    if (toggleRememberMe->isOn()) prefs().setText(kEmailKey, txtSignInEmail->text());
    ipfSignInPwd->setText("");
    // Stands in until the online record has been read, and for good when there is none.
    if (const std::string& name = auth->currentUser()->displayName; !name.empty()) SaveData::Instance.username = name;
    enterEmailAccount();
    takeOverOwnRecord(KeepAvatar::Online);
}

void AuthController::enterEmailAccount() {
    SaveData::Instance.logedin = true;
    // The service's spelling, by which the leaderboard finds the player's row.
    SaveData::Instance.email = auth->currentUser()->email;
    SaveLoadManager::SaveGame();
    storeSignInKind(Utils::EM);
    WriteLog("Email signin done.", "HandleEmailSigninResult");
    showAccount();
}

void AuthController::showAccount() {
    const Account& user = auth->currentUser().value();
    Emailofusernew->text = user.email.empty() ? "-" : user.email;
    usernamenew->text = user.displayName.empty() ? "-" : user.displayName;
    useridnew->text = user.uid;
    txtSignedUsername->text = user.email.empty() ? user.phoneNumber : user.displayName;
    WriteLog("User:" + user.displayName, __func__);
    WriteLog("PhotoUrl:" + user.photoUrl, __func__);
    if (!user.photoUrl.empty()) LoadImage(user.photoUrl);
    loadWellcomescreen();
    refreshAccountLabel();
    accountChanged.raise();
}

void AuthController::LoadImage(const std::string& address) {
    WriteLog("Loading Image", __func__);
    web().getPicture(address, whileAlive([this](PicturePtr picture) {
                         if (!picture) return;
                         WriteLog(
                             fmt::format("Get Image success, width = {}, height = {}", picture->width, picture->height),
                             "LoadImage");
                         Avata->picture = std::move(picture);
                     }));
}

void AuthController::SignUp_Click() {
    if (!isOnline()) return;
    if (trimmed(*txtSignUpEmail).empty() || trimmed(*ipfSignUpPwd).empty() || trimmed(*txtSignUpUsername).empty()) {
        WriteLog("Email or Pwd or Username is null", __func__);
        return ShowPopup(kErrorTitle, "Email or Pwd or Username is null");
    }
    PanelLoading->show();
    reconnect([this] { CreateUserAsync(txtSignUpEmail->text(), trimmed(*ipfSignUpPwd), txtSignUpUsername->text()); });
}

void AuthController::CreateUserAsync(const std::string& email, const std::string& secret, const std::string& userName) {
    log::error("Create user:");
    log::error("Email: {}", email);
    const auto answered = [this, userName](const AuthResult& result) {
        if (!succeeded(result, "CreateUserAsync")) {
            PanelLoading->hide();
            return ShowPopup(kErrorTitle, localised("Sign-up failed") + "\n" + localised(result.error.message));
        }
        ipfSignUpPwd->setText("");
        const Account user = *auth->currentUser();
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
        WriteLog("Not signed in, unable to update user profile", __func__);
        return;
    }
    WriteLog("Updating user profile", __func__);
    const auto answered = [this](const AuthResult& result) {
        PanelLoading->hide();
        if (succeeded(result, "UpdateUserProfileAsync")) {
            WriteLog("User profile updated completed", "UpdateUserProfileAsync");
            setPlayerName(SaveData::Instance.username);
        }
        // The account exists even when its name did not get through: a second sign-up could only fail.
        if (auth->currentUser()) enterEmailAccount();
    };
    auth->updateProfile(userName, auth->currentUser()->photoUrl, whileAlive(answered));
}

void AuthController::ToggleRememberMe_Click() {
    if (std::exchange(isToggleClick, true)) prefs().setInt(Utils::REMEMBER_ME, toggleRememberMe->isOn());
}

void AuthController::Logout_Click() {
    authClient().signOut();
    storeSignInKind(Utils::NONE);
    isSettingFlag = false;
    PanelProfile->show();
    PanelSettings->hide();
    GotoSignIn();
    txtSignedUsername->text = localised("User Name");
    Avata->picture = defaultSprite;
    accountChanged.raise();
}

} // namespace ib
