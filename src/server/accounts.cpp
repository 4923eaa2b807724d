/*
 * Keeps the players' accounts: signs them up and in by e-mail address and password, or in by a
 * phone code, and mails the links that reset a password or verify an address. The game's calls
 * answer in JSON, while the mailed links open small HTML pages. Passwords are hashed outside
 * store_.with, and what must hold together is then checked and written inside one such block.
 * Sessions, links and phone codes are all tokens of the store, told apart by kind, and a
 * successful sign-up or sign-in ends in openSession.
 */
#include "server/accounts.h"

#include "platform/net/wire/api.h"
#include "server/secrets.h"

#include <fmt/format.h>

namespace ib::server {
namespace {

using namespace std::chrono_literals;

// A session lasts a year unless it is signed out or revoked by a new password.
constexpr TokenKind kSession{"account", std::chrono::days(365)};
// The reset mail says "within an hour" in its own words, so a change here needs one there.
constexpr TokenKind kResetLink{"reset", 1h};
// The verification mail likewise says "within a day".
constexpr TokenKind kVerificationLink{"verify", 24h};
/// A verification id is this token, a dot and a salt. The owner is the number, a space, and the hash of salt and code,
/// so the store alone does not give the code away.
constexpr TokenKind kPhoneCode{"phone", 10min};

constexpr const char* kResetPath = "/auth/reset";
constexpr const char* kVerifyPath = "/auth/verify";
// Serves the account ids, the salts of phone codes and the throwaway password in signIn.
constexpr std::size_t kUidBytes = 14;
constexpr std::size_t kCodeDigits = 6;
// Limits e-mail addresses, passwords and verification ids alike. A verification id is a token, a
// dot and a salt, so longer tokens or salts must still fit.
constexpr std::size_t kLongestText = 254;
// Also the limit for a phone number as typed, before its punctuation is removed, and for a phone
// code.
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestUrl = 1024;

std::string trimmed(std::string text) {
    // For text of spaces alone the search gives npos, and npos + 1 is 0, so everything is erased.
    // "  a b " loses what follows index 4 and then its first two characters, which leaves "a b".
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

/// In lower case. What could break out of a mail header or an SMTP command is refused.
std::string addressIn(const json& body) {
    std::string address = trimmed(textOf(body, "email", kLongestText));
    // Only ASCII letters are lowered; bytes from 0x80 up are parts of UTF-8 characters and stay as
    // they are. Sign-up, sign-in and reset all come through here, so they agree on one spelling of
    // an address.
    std::ranges::transform(address, address.begin(), [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
    const std::size_t at = address.find('@');
    // Exactly one @, with something on both sides: "a@" fails because at + 1 equals the size.
    const bool shaped = at != address.npos && at > 0 && at + 1 < address.size() && at == address.rfind('@');
    if (!shaped || address.find_first_of(" <>()[],;:\\\"") != address.npos) {
        throw Refusal(Status::BadRequest, "The e-mail address is not valid.");
    }
    return address;
}

/// A plus and 7 to 15 digits.
std::string numberIn(const json& body) {
    std::string digits = textOf(body, "phoneNumber", kLongestName);
    // "+1 (202) 555-0123" becomes "+12025550123", and the same number typed without the plus gives
    // the same result. A number has one stored form, which the UNIQUE phone column relies on.
    std::erase_if(digits, [](char c) { return std::string_view(" -()./").find(c) != std::string_view::npos; });
    if (digits.starts_with('+')) digits.erase(0, 1);
    if (digits.size() < 7 || digits.size() > 15 || digits.find_first_not_of("0123456789") != digits.npos) {
        throw Refusal(Status::BadRequest, "The phone number is not valid.");
    }
    return '+' + digits;
}

bool isSoundPassword(std::string_view password) {
    // Counts characters and not bytes, so a letter outside ASCII counts once.
    const std::size_t length = characterCount(password);
    return length >= wire::kShortestPassword && length <= kLongestText;
}

std::string hashOfNewPassword(const json& body) {
    const std::string password = textOf(body, "password", kLongestText);
    // The 8 is written out here and in resetForm, so both must follow wire::kShortestPassword.
    if (!isSoundPassword(password)) throw Refusal(Status::BadRequest, "The password needs at least 8 characters.");
    return hashPassword(password);
}

/// `content` is HTML, and holds nothing that a client wrote.
Response page(std::string_view content, Status status = Status::Ok) {
    constexpr const char* kFrame = R"(<!doctype html><meta charset="utf-8"><title>Ironbout</title>
<meta name="viewport" content="width=device-width"><meta name="referrer" content="no-referrer">
<body style="background:#0d1117;color:#f2f6fc;font:20px sans-serif;max-width:24em;margin:4em auto;padding:0 1em">
<h1 style="color:#ffb020">IRONBOUT</h1>{}</body>)";
    // The frame is a format string, so a brace added to its HTML or CSS must be doubled. Braces in
    // the content are left alone.
    return {fmt::format(kFrame, content), "text/html; charset=utf-8", status};
}

Response deadLinkPage() {
    return page("<p>This link has expired or was already used.</p>", Status::BadRequest);
}

/// `token` is one of ours, and so only hexadecimal digits.
std::string resetForm(std::string_view token) {
    // The action is relative to the page's own address, /auth/reset, so the form posts back to
    // kResetPath even if the public URL has a path before it. It must follow the last part of
    // kResetPath.
    return fmt::format(R"(<form method="post" action="reset"><input type="hidden" name="token" value="{}">
<p><label>New password, at least 8 characters<br><input type="password" name="password" minlength="8" required
 autocomplete="new-password" style="font:inherit"></label></p><button style="font:inherit">Set password</button></form>)",
                       token);
}

} // namespace

// Each limit is a count within a time: 120 calls a minute from one peer, 10 sign-in attempts in 5
// minutes for one peer and address, 5 messages an hour to one address or number, and 5 guesses at
// one phone code. The guesses are counted over the code's whole life.
Accounts::Accounts(Store& store, PostOffice& post, Router& router, std::string publicUrl)
    : store_(store), post_(post), publicUrl_(std::move(publicUrl)), callsByPeer_(store.clock(), 120, 1min),
      signInsByPeerAndAddress_(store.clock(), 10, 5min), messagesByAddress_(store.clock(), 5, 1h),
      guessesByVerification_(store.clock(), 5, kPhoneCode.life) {
    // SQLite lets a UNIQUE column hold many NULLs, so accounts with only a phone or only an
    // address can stand side by side. An existing table is left as it is: a column added here does
    // not reach it.
    store.run("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT UNIQUE, phone TEXT UNIQUE,"
              " password TEXT, name TEXT, photo TEXT, verified INTEGER NOT NULL DEFAULT 0)");

    router.addCall(wire::kSignUp, this, &Accounts::signUp);
    router.addCall(wire::kSignIn, this, &Accounts::signIn);
    router.addCall(wire::kSignOut, this, &Accounts::signOut);
    router.addCall(wire::kAccount, this, &Accounts::readAccount);
    router.addCall(wire::kProfile, this, &Accounts::setProfile);
    router.addCall(wire::kPassword, this, &Accounts::changePassword);
    router.addCall(wire::kResetMail, this, &Accounts::mailResetLink);
    router.addCall(wire::kVerificationMail, this, &Accounts::mailVerificationLink);
    // wire::kPhoneCode names the call; the kPhoneCode of this file is the kind of token that the
    // call issues.
    router.addCall(wire::kPhoneCode, this, &Accounts::sendPhoneCode);
    router.addCall(wire::kPhoneSignIn, this, &Accounts::signInByPhone);
    router.add("GET", kResetPath, std::bind_front(&Accounts::showResetForm, this));
    router.add("POST", kResetPath, std::bind_front(&Accounts::resetPassword, this));
    router.add("GET", kVerifyPath, std::bind_front(&Accounts::verifyEmail, this));
}

// Gives nothing for a caller without a session, where caller() refuses. sendPhoneCode needs this
// form, since it also serves players who are not signed in.
std::optional<std::string> Accounts::signedIn(const Request& request) {
    return store_.ownerOf(kSession, request.token);
}

std::string Accounts::caller(const Request& request) {
    if (auto uid = signedIn(request)) return *uid;
    throw Refusal(Status::Unauthorized, "Please sign in again.");
}

json Accounts::describe(const std::string& uid) {
    return store_.with([&](sqlite::Database& database) {
        auto row = database.query("SELECT email, phone, name, photo, verified FROM accounts WHERE uid = ?", uid);
        // A session can name an account that has no row; it is then treated as signed out.
        if (!row.next()) throw Refusal(Status::Unauthorized, "Please sign in again.");
        return json{{"uid", uid},
                    {"email", row.text(0)},
                    {"phoneNumber", row.text(1)},
                    {"displayName", row.text(2)},
                    {"photoUrl", row.text(3)},
                    {"emailVerified", row.integer(4) != 0},
                    {"providerId", row.text(0).empty() ? "phone" : "password"}};
    });
}

// Also called inside store_.with, and describe enters it again, so with must go on allowing nested
// calls.
json Accounts::openSession(const std::string& uid) {
    return {{"token", store_.issue(kSession, uid)}, {"account", describe(uid)}};
}

// Refuses accounts made by phone, whose e-mail column is NULL. changePassword calls it for that
// refusal alone.
std::string Accounts::emailOf(const std::string& uid) {
    if (auto address = store_.lookUp("SELECT email FROM accounts WHERE uid = ? AND email NOT NULL", uid))
        return *address;
    throw Refusal(Status::Forbidden, "This account has no e-mail address.");
}

json Accounts::signUp(const Request& request, const json& body) {
    callsByPeer_.admit(request.peer);
    const std::string address = addressIn(body);
    const std::string hash = hashOfNewPassword(body);
    return store_.with([&](sqlite::Database& database) {
        // Checked in the same block as the insert, so that a taken address gets a clear refusal
        // and does not run into the UNIQUE column.
        if (store_.lookUp("SELECT uid FROM accounts WHERE email = ?", address)) {
            throw Refusal(Status::Conflict, "This e-mail address is already registered.");
        }
        const std::string uid = randomHex(kUidBytes);
        database.run("INSERT INTO accounts (uid, email, password) VALUES (?, ?, ?)", uid, address, hash);
        return openSession(uid);
    });
}

json Accounts::signIn(const Request& request, const json& body) {
    callsByPeer_.admit(request.peer);
    const std::string address = addressIn(body);
    // By caller and account together: guesses from elsewhere cannot lock the owner out.
    const std::string guesser = request.peer + '\n' + address;
    signInsByPeerAndAddress_.admit(guesser);
    // An unknown address takes as long to refuse as a wrong password.
    static const std::string kNobodysHash = hashPassword(randomHex(kUidBytes));
    const std::string hash =
        store_.lookUp("SELECT password FROM accounts WHERE email = ?", address).value_or(kNobodysHash);
    // Done outside the block below, and for unknown addresses too, since the time it takes must
    // not tell them apart.
    const bool matches = matchesPassword(hash, textOf(body, "password", kLongestText));

    return store_.with([&](sqlite::Database&) {
        // Looked up by the hash too: the password may have been changed while it was being checked.
        const auto uid = store_.lookUp("SELECT uid FROM accounts WHERE email = ? AND password = ?", address, hash);
        // For an unknown address the hash is nobody's, so no row is found. Both failures get the
        // same words, which do not reveal whether the address has an account.
        if (!matches || !uid) throw Refusal(Status::Unauthorized, "The e-mail address or the password is wrong.");
        // A success clears the count, so earlier slips do not add up across sign-ins.
        signInsByPeerAndAddress_.forgive(guesser);
        return openSession(*uid);
    });
}

json Accounts::signOut(const Request& request, const json&) {
    // The result is ignored: signing out of a session that has already ended succeeds too.
    store_.redeem(kSession, request.token);
    return json::object();
}

json Accounts::readAccount(const Request& request, const json&) {
    return {{"account", describe(caller(request))}};
}

json Accounts::setProfile(const Request& request, const json& body) {
    const std::string uid = caller(request);
    // Both columns are written on each call, so the client sends the name and the photo together.
    store_.run("UPDATE accounts SET name = ?, photo = ? WHERE uid = ?", textOf(body, "displayName", kLongestName),
               textOf(body, "photoUrl", kLongestUrl), uid);
    return {{"account", describe(uid)}};
}

// Stores the hash, ends the account's sessions except the spared one, kills its unused reset links
// and lifts its sign-in limits. The account must have an e-mail address, or emailOf throws;
// changePassword checks that first, and reset links are issued only to accounts found by address.
void Accounts::replacePassword(const std::string& uid, const std::string& hash, std::string_view sparedToken) {
    store_.with([&](sqlite::Database& database) {
        database.run("UPDATE accounts SET password = ? WHERE uid = ?", hash, uid);
        store_.revokeAll(kSession, uid, sparedToken);
        store_.revokeAll(kResetLink, uid);
        // The keys are peer, newline, address. The leading newline makes the whole address match,
        // and not just one that ends in the same letters.
        const std::string ofAccount = '\n' + emailOf(uid);
        signInsByPeerAndAddress_.forgiveWhere([&](const std::string& key) { return key.ends_with(ofAccount); });
    });
}

json Accounts::changePassword(const Request& request, const json& body) {
    callsByPeer_.admit(request.peer);
    // Refuses a missing session or a phone account before the costly hash is made.
    emailOf(caller(request));
    const std::string hash = hashOfNewPassword(body);
    // The session is checked again: it may have been ended while the hash was made.
    store_.with([&](sqlite::Database&) { replacePassword(caller(request), hash, request.token); });
    return json::object();
}

/// The answer is the same whether or not the address is known.
json Accounts::mailResetLink(const Request& request, const json& body) {
    callsByPeer_.admit(request.peer);
    const std::string address = addressIn(body);
    // Counted before the lookup, so known and unknown addresses reach the limit alike.
    messagesByAddress_.admit(address);
    if (const auto uid = store_.lookUp("SELECT uid FROM accounts WHERE email = ?", address)) {
        post_.sendMail(address, "Reset your Ironbout password",
                       fmt::format("Open this link within an hour to set a new password:\n\n{}{}?token={}\n\n"
                                   "If you did not ask for this, you need do nothing.",
                                   publicUrl_, kResetPath, store_.issue(kResetLink, *uid)));
    }
    return json::object();
}

Response Accounts::showResetForm(const Request& request) {
    const std::string token = request.argument("token");
    // Only looks at the token and does not spend it, so the link can be opened several times
    // before the form is sent.
    return store_.ownerOf(kResetLink, token) ? page(resetForm(token)) : deadLinkPage();
}

Response Accounts::resetPassword(const Request& request) {
    callsByPeer_.admit(request.peer);
    const std::string token = request.argument("token");
    // Spares the cost of a hash for a dead link, and makes sure that only a token of ours is
    // written into the form below.
    if (!store_.ownerOf(kResetLink, token)) return deadLinkPage();
    // Trimmed as the game trims it at sign-in.
    const std::string password = trimmed(request.argument("password"));
    // The token is not spent yet, so the player can try again with the same form.
    if (!isSoundPassword(password)) return page(resetForm(token), Status::BadRequest);
    const std::string hash = hashPassword(password);
    return store_.with([&](sqlite::Database&) {
        // This decides: if the form is sent twice at once, both may pass the check above, but the
        // second finds the token spent.
        const auto uid = store_.redeem(kResetLink, token);
        if (!uid) return deadLinkPage();
        // No session is spared, so the player must sign in again everywhere.
        replacePassword(*uid, hash, {});
        return page("<p>Your password is changed. Sign in with it in the game.</p>");
    });
}

json Accounts::mailVerificationLink(const Request& request, const json&) {
    const std::string uid = caller(request);
    const std::string address = emailOf(uid);
    // Shares its count with the reset mails to the same address.
    messagesByAddress_.admit(address);
    post_.sendMail(address, "Verify your Ironbout e-mail address",
                   fmt::format("Open this link within a day to verify your address:\n\n{}{}?token={}", publicUrl_,
                               kVerifyPath, store_.issue(kVerificationLink, uid)));
    return json::object();
}

Response Accounts::verifyEmail(const Request& request) {
    return store_.with([&](sqlite::Database& database) {
        // Redeeming spends the link, so opening it a second time shows the dead link page, though
        // the address stays verified.
        const auto uid = store_.redeem(kVerificationLink, request.argument("token"));
        if (!uid) return deadLinkPage();
        database.run("UPDATE accounts SET verified = 1 WHERE uid = ?", *uid);
        return page("<p>Your e-mail address is verified.</p>");
    });
}

json Accounts::sendPhoneCode(const Request& request, const json& body) {
    callsByPeer_.admit(request.peer);
    const std::string number = numberIn(body);
    messagesByAddress_.admit(number);
    const std::string code = randomDigits(kCodeDigits);
    const std::string salt = randomHex(kUidBytes);
    // The number holds no spaces after numberIn, so signInByPhone can cut it off at the first one.
    const std::string token = store_.issue(kPhoneCode, number + ' ' + quickHash(salt + code));
    const std::string id = token + '.' + salt;
    // A caller whose session already holds this number has proved it: the code goes back with the answer.
    const auto uid = signedIn(request);
    if (uid && store_.lookUp("SELECT phone FROM accounts WHERE uid = ?", *uid) == number) {
        return {{"verificationId", id}, {"code", code}};
    }
    post_.sendSms(number, fmt::format("Your Ironbout code is {}", code));
    return {{"verificationId", id}};
}

json Accounts::signInByPhone(const Request& request, const json& body) {
    callsByPeer_.admit(request.peer);
    const std::string id = textOf(body, "verificationId", kLongestText);
    // Without a dot, find gives npos: the token and the salt are then both the whole id.
    const std::string token = id.substr(0, id.find('.'));
    const std::string proof = quickHash(id.substr(id.find('.') + 1) + textOf(body, "code", kLongestName));
    return store_.with([&](sqlite::Database& database) {
        const auto owner = store_.ownerOf(kPhoneCode, token);
        // Only living codes are counted, so made-up ids take up no room in the limit. The count
        // comes before the comparison, so right and wrong guesses both use it up.
        if (owner) guessesByVerification_.admit(token);
        if (!owner || !owner->ends_with(proof))
            throw Refusal(Status::Unauthorized, "The code is wrong or has expired.");
        // Reached only with the right code, which then works just once; a wrong one leaves the
        // token for another try.
        store_.redeem(kPhoneCode, token);
        const std::string number = owner->substr(0, owner->find(' '));
        // For a known number the UNIQUE phone column makes this do nothing, and for a new one it
        // creates the account. Either way the row exists afterwards, so value() below has
        // something to return.
        database.run("INSERT OR IGNORE INTO accounts (uid, phone) VALUES (?, ?)", randomHex(kUidBytes), number);
        return openSession(store_.lookUp("SELECT uid FROM accounts WHERE phone = ?", number).value());
    });
}

} // namespace ib::server
