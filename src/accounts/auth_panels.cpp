// The account controller's settings, popup, password mails and phone sign-in.
#include "accounts/auth_controller.h"

#include "accounts/own_record.h"
#include "accounts/save_file.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text_field.h"
#include "shell/localisation.h"
#include "shell/toasts.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr std::string_view kInformation = "Information";
/// How long a code is awaited from the device itself, which on a desktop never brings one.
constexpr float kAutoRetrievalSeconds = 0.06f;

} // namespace

// Compares addresses, so a pointer that matches none of the four forms, null included, hides them
// all. The welcome panel goes with everything but PanelSigned.
void AuthController::showForm(const Object* form) {
    for (Object* panel : {PanelSignIn, PanelSignUp, PanelPhoneSignIn, PanelSigned}) panel->setShown(panel == form);
    welcomePannel->setShown(form != PanelSigned);
}

void AuthController::Log_Click() {
    PanelPopup->hide();
    PanelLog->show();
}

void AuthController::Setting_Click() {
    const int kind = prefs().getInt(Utils::LOGGED);
    showAll({btnLogout, grbLogout}, kind != Utils::NONE);
    BtnChangePassword->setShown(kind == Utils::EM);
    isSettingFlag = !isSettingFlag;
    PanelProfile->setShown(!isSettingFlag);
    PanelSettings->setShown(isSettingFlag);
}

void AuthController::ShowPopup(std::string_view title, std::string_view message) {
    // Each line is trimmed and localised on its own, so "A\n B" is looked up as "A" and "B". A
    // caller that wants OK to do more than close the popup sets prevAction first.
    std::vector<std::string> lines = split(message, '\n');
    for (std::string& line : lines) line = localised(trim(line));
    PopupTitle->text = localised(title);
    PopupMessage->text = fmt::to_string(fmt::join(lines, "\n"));
    PanelPopup->show();
}

void AuthController::OK_Click() {
    PanelPopup->hide();
    // Taking the action and resetting it to 0 in one step makes it run once: a second click finds
    // nothing pending. A changed password ends in a logout, a requested reset only closes its
    // panel.
    const int action = std::exchange(prevAction, 0);
    if (action == Utils::CHANGE_PASS) {
        PanelChangePassword->hide();
        Logout_Click();
    } else if (action == Utils::RESET_PASS) {
        PanelResetPassword->hide();
    }
}

void AuthController::dismissDialogs() {
    // Comes first so that a pending action is carried out, the logout after a password change
    // included. Setting_Click toggles, so below it is called only while the settings are open.
    OK_Click();
    hideAll({PanelChangePassword, PanelResetPassword, PanelLog, NoInternet});
    if (isSettingFlag) Setting_Click();
}

bool AuthController::succeededOrToast(const AuthResult& result, std::string_view operation) {
    // An error status brings its own message. A failure with status 0 is told to the player as a
    // missing network.
    if (result.error.status != 0) {
        showToast(result.error.message);
    } else if (result.status == AuthResult::Status::Failed) {
        showNoNetworkToast();
    }
    return succeeded(result, operation);
}

void AuthController::SetPassword() {
    const std::string typed = ipfNewPassword->text();
    // The texts are compared untrimmed, so "abc" and "abc " do not match although both would be
    // sent as "abc".
    if (typed != ipfConfirmPassword->text()) return ShowPopup("Password Error", "Passwords do not match");
    if (!auth || !auth->currentUser()) return;
    const auto answered = [this](const AuthResult& result) {
        if (!succeededOrToast(result, "SetPassword")) return;
        WriteLog("Password updated successfully.", "SetPassword");
        ipfNewPassword->setText("");
        ipfConfirmPassword->setText("");
        // Set before the popup so that its OK closes the change panel and logs the player out.
        prevAction = Utils::CHANGE_PASS;
        ShowPopup(kInformation, "Password updated successfully.");
    };
    // Trimmed as sign-in trims it, or it could never be typed again.
    auth->changePassword(std::string(trim(typed)), whileAlive(answered));
}

void AuthController::SendPasswordResetEmail() {
    const std::string email(trim(ipfResetPassword->text()));
    if (email.empty()) return ShowPopup(kInformation, "Email can't be empty");
    const auto answered = [this](const AuthResult& result) {
        if (!succeededOrToast(result, "SendPasswordResetEmail")) return;
        WriteLog("Password reset email sent successfully.", "SendPasswordResetEmail");
        prevAction = Utils::RESET_PASS;
        ShowPopup(kInformation, "Password reset email sent successfully.");
    };
    // The address and the handler are captured by value, since the request may run after this
    // method has returned.
    reconnect([=, this] { auth->sendPasswordResetMail(email, whileAlive(answered)); });
}

void AuthController::SendVerificationEmail() {
    if (!auth || !auth->currentUser()) return;
    auth->sendVerificationMail(whileAlive([this](const AuthResult& result) {
        if (!succeededOrToast(result, "SendVerificationEmail")) return;
        WriteLog("The verification link is mailed.", "SendVerificationEmail");
        showToast("Email sent successfully.");
    }));
}

void AuthController::PhoneGetVerificationCode_Click() {
    constexpr std::string_view kWriter = "PhoneGetVerificationCode_Click";
    const std::string number = txtPhoneNumber->text();
    WriteLog(logLine("Sending a code to {}…", number), kWriter);
    auto& caption = *txtBtnGetCode->object().get<setLanguageText>();
    // The caption changes before any answer, so it offers a resend even when this request fails.
    caption.txtAttribute = txtBtnGetCode->text = "Resend Verification Code";
    caption.setText();

    const auto answered = [=, this](const AuthResult& result, const AuthClient::PhoneVerification& verification) {
        if (!result.ok()) log::debug("The verification code was not sent.");
        if (!succeededOrToast(result, kWriter)) return;
        const std::string& id = verification.id;
        // An answer that already carries a code needs no typing: it goes straight to OnVerifyCode,
        // and phoneId keeps its earlier value.
        if (!verification.code.empty()) {
            WriteLog("This number is already verified here.", kWriter);
            return OnVerifyCode(id, verification.code);
        }
        WriteLog("Verification code was successfully sent via SMS.", kWriter);
        log::debug("Id: {}", id);
        showToast("Verification code was successfully sent via SMS.");
        // Kept for PhoneVerifyCode_Click, which pairs it with the typed code; a later code that is
        // sent replaces it. The timer below only logs and leaves it in place.
        phoneId = id;
        startTimer("autoRetrieval", kAutoRetrievalSeconds, [=, this] {
            log::debug("Auto-sms-retrieval has timed out");
            log::debug("Id: {}", id);
        });
    };
    reconnect([=, this] { auth->verifyPhoneNumber(number, whileAlive(answered)); });
}

void AuthController::PhoneVerifyCode_Click() {
    if (!phoneId.empty()) OnVerifyCode(phoneId, txtCodeNumber->text());
}

void AuthController::OnVerifyCode(const std::string& verificationId, const std::string& code) {
    const auto answered = [this](const AuthResult& result) {
        if (!succeededOrToast(result, "OnVerifyCode")) return;
        log::debug("Phone Sign In successed.");
        txtCodeNumber->setText("");
        // The order matters: showPhoneAccount claims and saves the local record for this user
        // before takeOverOwnRecord is called.
        showPhoneAccount();
        takeOverOwnRecord(KeepAvatar::Online, postOwnRecord);
    };
    auth->signInWithPhone(verificationId, code, whileAlive(answered));
}

void AuthController::showPhoneAccount() {
    // value() throws when nobody is signed in, so this may run only after a successful sign-in, as
    // in OnVerifyCode.
    const Account& user = auth->currentUser().value();
    storeSignInKind(Utils::PH);
    // Signed in as any other account: ranked, posted and shown, under the ring name until it has one online.
    claimSaveRecord(user.uid, prefs().getText(storeManager::UserName));
    SaveData& save = SaveData::Instance;
    // These fields are written after the record has been claimed for this user. The email is
    // cleared so that an address from an earlier account is not saved with this one.
    save.logedin = true;
    save.email.clear();
    SaveLoadManager::SaveGame();
    log::debug("User signed in successfully: {} (ProviderID = {})", user.phoneNumber, user.providerId);
    WriteLog(logLine("Signed in as {}.", user.phoneNumber), "OnVerifyCode");
    showAccount();
}

} // namespace ib
