// Accounts: authentication by e-mail and password or by a code sent to a phone, and the links that its mails carry.
#pragma once

#include "server/http.h"
#include "server/post_office.h"
#include "server/store.h"
#include "server/throttle.h"

namespace ib::server {

class Accounts {
public:
    /// Mailed links start with `publicUrl`, never with what a request claims the host to be.
    Accounts(Store& store, PostOffice& post, Router& router, std::string publicUrl);

    /// The account whose session the request carries.
    std::optional<std::string> signedIn(const Request& request);
    /// The same, but refuses a request without one.
    std::string caller(const Request& request);

private:
    json signUp(const Request& request, const json& body);
    json signIn(const Request& request, const json& body);
    json signOut(const Request& request, const json& body);
    json readAccount(const Request& request, const json& body);
    json setProfile(const Request& request, const json& body);
    json changePassword(const Request& request, const json& body);
    json mailResetLink(const Request& request, const json& body);
    json mailVerificationLink(const Request& request, const json& body);
    json sendPhoneCode(const Request& request, const json& body);
    json signInByPhone(const Request& request, const json& body);

    Response showResetForm(const Request& request);
    Response resetPassword(const Request& request);
    Response verifyEmail(const Request& request);

    json describe(const std::string& uid);
    json openSession(const std::string& uid);
    /// Refuses a phone account.
    std::string emailOf(const std::string& uid);
    /// Ends every sign-in but the spared one, and every reset link.
    void replacePassword(const std::string& uid, const std::string& hash, std::string_view sparedToken);

    Store& store_;
    PostOffice& post_;
    std::string publicUrl_;
    Throttle callsByPeer_;
    Throttle signInsByPeerAndAddress_;
    Throttle messagesByAddress_;
    Throttle guessesByVerification_;
};

} // namespace ib::server
