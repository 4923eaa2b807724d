// AuthClient: the e-mail or phone account at the server. A sign-in is stored, and restored in later runs.
#pragma once

#include "platform/core/service.h"
#include "platform/core/signal.h"
#include "platform/net/server_link.h"

#include <optional>

namespace ib {

struct Account {
    std::string uid;
    std::string email; ///< Empty for a phone account.
    std::string phoneNumber;
    std::string displayName;
    std::string photoUrl;
    std::string providerId; ///< "password" or "phone".
};

struct AuthResult {
    /// Signing out cancels what is under way.
    enum class Status { Succeeded, Failed, Cancelled };

    Status status = Status::Succeeded;
    ServerError error;

    bool ok() const { return status == Status::Succeeded; }
};

/// Every callback runs once, on the main thread.
class AuthClient : public Service<AuthClient> {
public:
    using Done = std::function<void(const AuthResult&)>;

    /// The signed-in account has changed.
    Signal<> stateChanged;

    /// Succeeds when the server answers. On the way it restores the stored sign-in, or forgets one that has ended.
    void checkReadiness(Done done);
    const std::optional<Account>& currentUser() const { return account_; }
    /// Proves the account to the database; empty while nobody is signed in.
    const std::string& token() const { return token_; }

    void signUp(const std::string& email, const std::string& password, Done done);
    void signIn(const std::string& email, const std::string& password, Done done);
    void signOut();
    void updateProfile(const std::string& displayName, const std::string& photoUrl, Done done);
    void changePassword(const std::string& password, Done done);
    void sendPasswordResetMail(const std::string& email, Done done);
    void sendVerificationMail(Done done);
    /// A number to sign in with: its id, and the code once it is known.
    struct PhoneVerification {
        std::string id;
        /// Empty while the code is on its way by SMS; given at once when this session already holds the number.
        std::string code;
    };
    /// Has a code sent by SMS, or verifies the number at once. The id goes with the code into signInWithPhone.
    void verifyPhoneNumber(const std::string& number, std::function<void(const AuthResult&, PhoneVerification)> done);
    void signInWithPhone(const std::string& verificationId, const std::string& code, Done done);

private:
    using Reader = std::function<void(const nlohmann::json&)>;

    void call(std::string_view path, const nlohmann::json& request, const std::string& token, Reader read, Done done);
    void openSession(std::string_view path, const nlohmann::json& request, Done done);
    void takeAccount(const nlohmann::json& answer, std::string token);
    void forget();

    std::optional<Account> account_;
    std::string token_;
    int signOuts_ = 0;
};

inline AuthClient& authClient() {
    return AuthClient::current();
}

} // namespace ib
