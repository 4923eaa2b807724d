// The HTTP interface of ironbout-server. Calls are POSTs of a JSON object and answer one; a refusal is a 4xx status
// with {"error": text}. A session travels as a bearer token.
#pragma once

#include <cstddef>
#include <string_view>

namespace ib::wire {

inline constexpr int kDefaultPort = 7650;
inline constexpr std::size_t kLargestRequest = 512 << 10;

/// GET. The network probe; its Date header is the internet clock.
inline constexpr std::string_view kPing = "/ping";
/// Below it: GET users.json and winners.json, GET and PUT users/UID.json, PUT winners/KEY.json.
inline constexpr std::string_view kDatabase = "/db/";

// The game backend. All but the logins need a player's session.

/// {titleId, customId, createAccount} -> {playerId, token, newlyCreated}
inline constexpr std::string_view kLogin = "/backend/login";
/// {displayName}
inline constexpr std::string_view kDisplayName = "/backend/display-name";
/// {} -> {friends: [{playerId, displayName}]}
inline constexpr std::string_view kFriends = "/backend/friends";
/// {playerId}
inline constexpr std::string_view kAddFriend = "/backend/add-friend";
/// {playerId}
inline constexpr std::string_view kRemoveFriend = "/backend/remove-friend";
/// {name, parameters} -> {result}
inline constexpr std::string_view kFunction = "/backend/function";
/// {appId} -> {token}
inline constexpr std::string_view kRoomToken = "/backend/room-token";
// Always refused: no social network is attached.
inline constexpr std::string_view kSocialLogin = "/backend/social-login";
inline constexpr std::string_view kSocialLink = "/backend/social-link";
inline constexpr std::string_view kSocialIds = "/backend/social-ids";

// Authentication. An account is {uid, email, phoneNumber, displayName, photoUrl, providerId, emailVerified}.

/// {email, password} -> {token, account}
inline constexpr std::string_view kSignUp = "/auth/sign-up";
inline constexpr std::string_view kSignIn = "/auth/sign-in";
/// {email}
inline constexpr std::string_view kResetMail = "/auth/reset-mail";
/// {phoneNumber} -> {verificationId, code}: the code only for a session that already holds the number; else by SMS.
inline constexpr std::string_view kPhoneCode = "/auth/phone-code";
/// {verificationId, code} -> {token, account}
inline constexpr std::string_view kPhoneSignIn = "/auth/phone-sign-in";
// With an account's session:
/// {} -> {account}
inline constexpr std::string_view kAccount = "/auth/account";
/// {displayName, photoUrl} -> {account}
inline constexpr std::string_view kProfile = "/auth/profile";
/// {password}
inline constexpr std::string_view kPassword = "/auth/password";
inline constexpr std::string_view kVerificationMail = "/auth/verification-mail";
inline constexpr std::string_view kSignOut = "/auth/sign-out";

inline constexpr std::size_t kShortestPassword = 8;
inline constexpr int kLargestAvatarSide = 256;

} // namespace ib::wire
