// AuthController: the optional e-mail or phone account and its panels. There is one, kept across scenes.
#pragma once

#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"
#include "platform/net/auth_client.h"
#include "shell/localisation.h"

namespace ib {

class Button;
class Image;
class Text;
class TextField;
class Toggle;

struct Utils {
    static constexpr const char* REMEMBER_ME = "REMEMBER_ME";
    static constexpr const char* LOGGED = "LOGGED";
    /// What LOGGED holds. Only NONE, EM (e-mail) and PH (phone) are ever stored.
    enum SignInKind { NONE, EM, GG, FB, TW, AM, PH };
    /// What follows the popup's OK; 0 is nothing.
    enum FollowUp { CHANGE_PASS = 1, RESET_PASS };
};

/// A line of the activity log, in the player's language as the table writes it, not in a label's capitals.
template <class... Values>
std::string logLine(std::string_view text, const Values&... values) {
    return fillBlanks(asWritten(text), {fmt::to_string(values)...});
}

class AuthController : public Component {
public:
    static inline Ref<AuthController> instance;
    static inline int& cntLog = perRun(0);
    static inline std::vector<std::string>& lstLog = perRun<std::vector<std::string>>();

    /// Null until the service has answered.
    AuthClient* auth = nullptr;

    // The settings take the profile's place. The profile holds the next four, of which one shows at a time.
    Ref<Object> PanelProfile, PanelSettings;
    Ref<Object> PanelSignIn, PanelSignUp, PanelPhoneSignIn, PanelSigned;
    // Over those.
    Ref<Object> PanelChangePassword, PanelResetPassword, PanelLoading, PanelPopup, PanelLog, NoInternet;
    /// What a guest is told about accounts.
    Ref<Object> welcomePannel;
    /// The account label of the present menu scene.
    Ref<Object> TimerUi;

    Ref<TextField> txtSignInEmail, ipfSignInPwd;
    Ref<Toggle> toggleRememberMe;
    Ref<TextField> txtSignUpEmail, ipfSignUpPwd, txtSignUpUsername;
    Ref<Button> SignupButton;
    /// Draws the sign-up password: red while that is too short.
    Ref<Text> password;
    Color validPasswordColor{0, 0, 0, 1};
    Ref<TextField> ipfNewPassword, ipfConfirmPassword, ipfResetPassword;
    Ref<TextField> txtPhoneNumber, txtCodeNumber;
    Ref<Text> txtBtnGetCode;
    Ref<Text> Emailofusernew, usernamenew, useridnew, txtSignedUsername;
    Ref<Image> Avata;
    PicturePtr defaultSprite;
    Ref<Object> btnLogout, grbLogout, BtnChangePassword;
    Ref<Text> PopupTitle, PopupMessage, txtLog;

    // E-mail accounts

    void SignIn_Click();
    void SignUp_Click();
    void ToggleRememberMe_Click();
    void Logout_Click();
    void SetPassword();
    void SendPasswordResetEmail();
    void SendVerificationEmail();

    // Phone accounts

    void PhoneGetVerificationCode_Click();
    void PhoneVerifyCode_Click();
    /// A code has been sent by SMS, so there is one to sign in with.
    bool hasSentCode() const { return !phoneId.empty(); }

    // Panels

    void GotoSignUp() { showForm(PanelSignUp); }
    void GotoSignIn() { showForm(PanelSignIn); }
    void PhoneSignIn_Click() { showForm(PanelPhoneSignIn); }
    void loadWellcomescreen() { showForm(PanelSigned); }
    void ChangePassword_Click() { PanelChangePassword->show(); }
    void CancelChangePassword_Click() { PanelChangePassword->hide(); }
    void ForgotPassword_Click() { PanelResetPassword->show(); }
    void CancelResetPassword_Click() { PanelResetPassword->hide(); }
    void CloseNoInternet_Click() { NoInternet->hide(); }
    void CloseLog_Click() { PanelLog->hide(); }
    void Log_Click();
    void Setting_Click();
    void OK_Click();
    /// The texts are localised here.
    void ShowPopup(std::string_view title, std::string_view message);
    /// Closes whatever lies over the panels, and goes back from the settings.
    void dismissDialogs();

    /// Asks again for a service that was not there at start-up, and then runs `then`; says so when it still is not.
    void reconnect(std::function<void()> then = {});
    /// The panel's own log, which never holds a password, a code or a token.
    void WriteLog(std::string_view message, std::string_view writer);

private:
    void created() override;
    void firstFrame() override { reconnect(); }
    void update() override;
    void sceneLoaded() override;

    void InitializeFirebase();
    void AuthStateChanged();
    void SigninAsync(const std::string& email, const std::string& secret);
    void HandleEmailSigninResult(const AuthResult& result);
    void enterEmailAccount();
    void showAccount();
    /// What the save record knows of the account, while its server is out of reach.
    void showSavedAccount();
    void showPhoneAccount();
    /// A server that is silent or out of reach.
    void showNoAnswer();
    void CreateUserAsync(const std::string& email, const std::string& secret, const std::string& userName);
    void UpdateUserProfileAsync(const std::string& userName);
    void LoadImage(const std::string& address);
    void OnVerifyCode(const std::string& verificationId, const std::string& code);

    void showForm(const Object* form);
    void refreshAccountLabel();
    /// Shows the no-connection notice when there is no network.
    bool isOnline();
    /// Logs a result that is no success, and returns whether it is one.
    bool succeeded(const AuthResult& result, std::string_view operation);
    /// The same, and a failure's reason is also shown as a toast.
    bool succeededOrToast(const AuthResult& result, std::string_view operation);
    static void storeSignInKind(Utils::SignInKind kind);

    bool isWrite = false;
    bool isToggleClick = false;
    bool isSettingFlag = false;
    int prevAction = 0;
    std::string phoneId;
};

} // namespace ib
