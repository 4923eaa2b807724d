#include "platform/net/auth_client.h"

#include "platform/net/web.h"
#include "platform/net/wire/api.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

namespace ib {
namespace {

using nlohmann::json;
using Status = AuthResult::Status;

constexpr int kUnauthorized = 401;

std::filesystem::path signInFile() {
    return dataFolder() / "sign-in.json";
}

/// A token is shown only to the server that issued it.
std::string storedToken() {
    const json stored = json::parse(readFile(signInFile()).value_or(""), nullptr, false);
    return textMember(stored, "server") == serverUrl("/") ? textMember(stored, "token") : std::string();
}

void storeToken(const std::string& token) {
    replaceFile(signInFile(), json{{"server", serverUrl("/")}, {"token", token}}.dump());
}

} // namespace

void AuthClient::call(std::string_view path, const json& request, const std::string& token, Reader read, Done done) {
    auto cancelled = [this, done, signOuts = signOuts_] {
        if (signOuts == signOuts_) return false;
        done({Status::Cancelled});
        return true;
    };
    auto answered = [cancelled, read = std::move(read), done](const json& answer) {
        if (cancelled()) return;
        if (read) read(answer);
        done({});
    };
    auto failed = [cancelled, done = std::move(done)](const ServerError& error) {
        if (!cancelled()) done({Status::Failed, error});
    };
    callServer(path, request, token, std::move(answered), std::move(failed));
}

void AuthClient::takeAccount(const json& answer, std::string token) {
    const json record = answer.value("account", json());
    const std::string before = account_ ? account_->uid : std::string();
    account_ = {textMember(record, "uid"),         textMember(record, "email"),    textMember(record, "phoneNumber"),
                textMember(record, "displayName"), textMember(record, "photoUrl"), textMember(record, "providerId")};
    token_ = std::move(token);
    if (account_->uid != before) stateChanged.raise();
}

void AuthClient::forget() {
    std::error_code ignored;
    std::filesystem::remove(signInFile(), ignored);
    token_.clear();
    if (std::exchange(account_, std::nullopt)) stateChanged.raise();
}

void AuthClient::checkReadiness(Done done) {
    const std::string token = token_.empty() ? storedToken() : token_;
    if (token.empty()) {
        web().get(serverUrl(wire::kPing), [done = std::move(done)](const WebResponse& response) {
            done({response.ok() ? Status::Succeeded : Status::Failed, {response.status, response.error}});
        });
        return;
    }
    auto read = [this, token](const json& answer) { takeAccount(answer, token); };
    call(wire::kAccount, json::object(), token, read, [this, done = std::move(done)](const AuthResult& result) {
        const bool ended = result.error.status == kUnauthorized;
        if (ended) forget();
        done(ended ? AuthResult{} : result);
    });
}

void AuthClient::openSession(std::string_view path, const json& request, Done done) {
    auto read = [this](const json& answer) {
        storeToken(textMember(answer, "token"));
        takeAccount(answer, textMember(answer, "token"));
    };
    call(path, request, {}, read, std::move(done));
}

void AuthClient::signUp(const std::string& email, const std::string& password, Done done) {
    openSession(wire::kSignUp, {{"email", email}, {"password", password}}, std::move(done));
}

void AuthClient::signIn(const std::string& email, const std::string& password, Done done) {
    openSession(wire::kSignIn, {{"email", email}, {"password", password}}, std::move(done));
}

void AuthClient::signInWithPhone(const std::string& verificationId, const std::string& code, Done done) {
    openSession(wire::kPhoneSignIn, {{"verificationId", verificationId}, {"code", code}}, std::move(done));
}

void AuthClient::signOut() {
    ++signOuts_;
    if (!token_.empty()) callServer(wire::kSignOut, json::object(), token_, {}, {});
    forget();
}

void AuthClient::updateProfile(const std::string& displayName, const std::string& photoUrl, Done done) {
    auto read = [this](const json& answer) { takeAccount(answer, token_); };
    call(wire::kProfile, {{"displayName", displayName}, {"photoUrl", photoUrl}}, token_, read, std::move(done));
}

void AuthClient::changePassword(const std::string& password, Done done) {
    call(wire::kPassword, {{"password", password}}, token_, {}, std::move(done));
}

void AuthClient::sendPasswordResetMail(const std::string& email, Done done) {
    call(wire::kResetMail, {{"email", email}}, {}, {}, std::move(done));
}

void AuthClient::sendVerificationMail(Done done) {
    call(wire::kVerificationMail, json::object(), token_, {}, std::move(done));
}

void AuthClient::verifyPhoneNumber(const std::string& number,
                                   std::function<void(const AuthResult&, PhoneVerification)> done) {
    auto verification = std::make_shared<PhoneVerification>();
    auto read = [verification](const json& answer) {
        *verification = {textMember(answer, "verificationId"), textMember(answer, "code")};
    };
    call(wire::kPhoneCode, {{"phoneNumber", number}}, token_, read,
         [verification, done = std::move(done)](const AuthResult& result) { done(result, *verification); });
}

} // namespace ib
