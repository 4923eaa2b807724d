/*
 * Makes blocking HTTP requests with libcurl and prepares accounts, messages and pictures for
 * server tests. The requests go through send, which reports a failed transfer as status 0 instead
 * of throwing. The account helpers build on it: signUp obtains the token that putUser then needs,
 * and addUser joins the two. The free functions read the server's outbox folder directly and
 * create PNG data, both valid and malformed.
 */
#include "support/http_client.h"

#include "platform/graphics/picture.h"
#include "platform/net/wire/api.h"
#include "platform/storage/files.h"

#include <curl/curl.h>
#include <regex.h>

namespace ib::test {

using nlohmann::json;

Reply HttpClient::send(const char* method, std::string_view path, const std::string& body,
                       const std::string& token) const {
    Reply reply;
    CURL* handle = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str());
    // libcurl may deliver a body in several pieces, so each is appended. Returning anything but
    // the number of bytes received would abort the transfer. The explicit type turns the lambda
    // into the plain function pointer that curl_easy_setopt needs.
    const curl_write_callback take = [](char* bytes, std::size_t, std::size_t count, void* text) {
        static_cast<std::string*>(text)->append(bytes, count);
        return count;
    };
    curl_easy_setopt(handle, CURLOPT_URL, (base + std::string(path)).c_str());
    if (!from.empty()) curl_easy_setopt(handle, CURLOPT_INTERFACE, from.c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, take);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply.body);
    // libcurl keeps only the pointer, so body must stay alive until the transfer is done.
    if (!body.empty()) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.c_str());
    long status = 0;
    // After a timeout the status stays 0, though reply.body may already hold part of an answer.
    if (curl_easy_perform(handle) == CURLE_OK) curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    return reply;
}

TestAccount HttpClient::signUp(const std::string& name) const {
    const json answer = call(wire::kSignUp, {{"email", name + "@example.org"}, {"password", kPassword}}).json();
    // The display name is a second request, made with the token from the first. Its reply is not
    // checked, while a sign-up answer without the expected fields throws.
    call(wire::kProfile, {{"displayName", name}}, answer.at("token"));
    return {answer.at("account").at("uid"), answer.at("token"), answer.at("account").at("email")};
}

Reply HttpClient::putUser(const TestAccount& account, const std::string& name, int score,
                          const std::string& avatar) const {
    const json record{{"Name", name}, {"EmailID", account.email}, {"CandiScore", score}, {"dpUrl", avatar}};
    return send("PUT", "/db/users/" + account.uid + ".json", record.dump(), account.token);
}

TestAccount HttpClient::addUser(const std::string& name, int score, const std::string& avatar) const {
    const TestAccount account = signUp(name);
    if (putUser(account, name, score, avatar).status != 200) throw std::runtime_error("cannot add " + name);
    return account;
}

json HttpClient::user(const std::string& name) const {
    for (const json& record : get("/db/users.json").json()) {
        // When several users share a name, the first in the listing is returned.
        if (record.at("Name") == name) return record;
    }
    return nullptr;
}

std::string inLastMessage(const std::filesystem::path& serverFolder, const std::string& pattern) {
    std::filesystem::path newest;
    for (const auto& file : std::filesystem::directory_iterator(serverFolder / "outbox")) {
        // Paths are compared as text, so the newest is the one whose name sorts last, whatever its
        // time stamp. The server's file names must therefore sort in the order of sending.
        newest = std::max(newest, file.path());
    }
    const std::string text = readFile(newest).value_or("");
    regex_t expression;
    // Entry 0 is the whole match and entry 1 the first parenthesised group, so the pattern must
    // contain one.
    regmatch_t groups[2];
    regcomp(&expression, pattern.c_str(), REG_EXTENDED);
    const bool found = regexec(&expression, text.c_str(), 2, groups, 0) == 0;
    regfree(&expression);
    if (!found) throw std::runtime_error("no " + pattern + " in the last message: " + text);
    // The offsets count from the start of the text: for "code ([0-9]+)" on "code 42" they are 5
    // and 7, so two characters from position 5 give "42".
    return text.substr(groups[1].rm_so, groups[1].rm_eo - groups[1].rm_so);
}

std::string plainPng(int width, int height, std::uint8_t red) {
    const auto picture = blankPicture(width, height);
    std::ranges::fill(picture->pixels, 255);
    // Each pixel takes four bytes, of which only the first changes: the default gives 200, 255,
    // 255, 255.
    for (std::size_t i = 0; i < picture->pixels.size(); i += 4) picture->pixels[i] = red;
    return encodePng(*picture);
}

std::string pngWithAnOverlongTextChunk() {
    // The header chunk is 25 bytes: length 4, type 4, data 13 and checksum 4.
    constexpr std::size_t kSignatureAndHeader = 8 + 25;
    // The chunk claims 0x7ffffff0 bytes, just below the largest length PNG allows, but only the
    // three letters abc follow its type. That makes 33 + 11 = 44 bytes.
    return plainPng(1, 1).substr(0, kSignatureAndHeader) + std::string("\x7f\xff\xff\xf0tEXtabc", 11);
}

} // namespace ib::test
