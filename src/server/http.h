// Requests, answers and routes, free of the HTTP library.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace ib::server {

using nlohmann::json;

// clang-format off
enum class Status {
    Ok = 200, BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, MethodNotAllowed = 405,
    Conflict = 409, TooLarge = 413, TooManyRequests = 429, InternalError = 500,
};
// clang-format on

/// Thrown by a handler; the client gets the status and the message.
struct Refusal : std::runtime_error {
    Refusal(Status code, const std::string& message) : runtime_error(message), status(code) {}
    Status status;
};

struct Request {
    std::string method;
    std::string path; ///< Percent-decoded.
    /// Of the query, and of a posted form.
    std::map<std::string, std::string> arguments;
    std::string token;
    std::string peer; ///< The client's address.
    std::string body;

    /// The body as a shallow JSON object; anything else is refused.
    json object() const;
    std::string argument(const std::string& name) const;
};

struct Response {
    std::string body;
    const char* contentType = "application/json";
    Status status = Status::Ok;
};

std::string toText(const json& value);
Response refusalResponse(const Refusal& refusal);

/// A text member of at most `longest` characters and without control characters; an absent one is empty.
std::string textOf(const json& object, const char* name, std::size_t longest);
/// A 32-bit integer member; an absent one is 0.
int integerOf(const json& object, const char* name);
std::size_t characterCount(std::string_view utf8);

/// Filled before the server starts; handlers then run on several threads at once.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    /// A path that ends with '/' takes everything below it.
    void add(std::string method, std::string path, Handler handler);
    /// A POST of a JSON object that is answered with one.
    template <class Service>
    void addCall(std::string_view path, Service* service, json (Service::*call)(const Request&, const json&)) {
        add("POST", std::string(path),
            [=](const Request& request) { return Response{toText((service->*call)(request, request.object()))}; });
    }

    /// Never throws.
    Response handle(const Request& request) const;

private:
    std::map<std::string, std::map<std::string, Handler>> routes_; ///< By path, then method.
};

} // namespace ib::server
