// HttpClient: blocking requests to a server under test, as any program could make them.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ib::test {

struct Reply {
    int status = 0; ///< 0 when the connection failed or was closed.
    std::string body;

    nlohmann::json json() const { return nlohmann::json::parse(body); }
};

struct TestAccount {
    std::string uid;
    std::string token;
    std::string email;
};

struct HttpClient {
    static constexpr const char* kPassword = "correct horse";

    std::string base;
    /// The address that requests come from, as another machine's would: "127.0.0.2". Empty for the system's choice.
    std::string from;

    /// The body goes as a form does; the server reads it as JSON wherever it expects that.
    Reply send(const char* method, std::string_view path, const std::string& body = {},
               const std::string& token = {}) const;
    Reply get(std::string_view path, const std::string& token = {}) const { return send("GET", path, {}, token); }
    Reply call(std::string_view path, const nlohmann::json& body, const std::string& token = {}) const {
        return send("POST", path, body.is_null() ? "{}" : body.dump(), token);
    }

    /// As NAME@example.org, with kPassword.
    TestAccount signUp(const std::string& name) const;
    Reply putUser(const TestAccount& account, const std::string& name, int score, const std::string& avatar = {}) const;
    TestAccount addUser(const std::string& name, int score, const std::string& avatar = {}) const;
    /// The user record of that name; null when there is none.
    nlohmann::json user(const std::string& name) const;
};

/// The first group of `pattern` in the newest message of a server's outbox.
std::string inLastMessage(const std::filesystem::path& serverFolder, const std::string& pattern);
/// A picture of one colour, as a PNG file.
std::string plainPng(int width, int height, std::uint8_t red = 200);
/// The signature and header chunk of a small PNG, then a text chunk that claims far more bytes than follow: 44 bytes.
std::string pngWithAnOverlongTextChunk();

} // namespace ib::test
