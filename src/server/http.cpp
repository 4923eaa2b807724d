/*
 * Finds the handler for a request by path and method, runs it, and turns the standard exceptions
 * it throws into JSON errors with a status. Handlers read their input through `Request::object`,
 * `textOf` and `integerOf`, which throw a `Refusal` on bad input, so a handler that gets a value
 * back needs no further type check. Handling a request only reads the route table, which is what
 * lets several threads share one router.
 */
#include "server/http.h"

#include <spdlog/spdlog.h>

namespace ib::server {
namespace {

/// Copying and writing JSON recurse, so the depth that a client may send is bounded.
constexpr int kDeepestJson = 8;

[[noreturn]] void refuseMember(const char* name) {
    throw Refusal(Status::BadRequest, fmt::format("\"{}\" is not valid", name));
}

} // namespace

json Request::object() const {
    // The outer object starts at depth 0 and its members report depth 1, so the first event at
    // depth 9 throws and ends the parse there.
    const auto checkDepth = [](int depth, json::parse_event_t, json&) {
        if (depth > kDeepestJson) throw Refusal(Status::BadRequest, "The request is nested too deeply");
        return true;
    };
    // With exceptions off, malformed text gives a discarded value, which then fails the object
    // test below.
    json parsed = json::parse(body, checkDepth, false);
    if (!parsed.is_object()) throw Refusal(Status::BadRequest, "The request is no JSON object");
    return parsed;
}

std::string Request::argument(const std::string& name) const {
    const auto found = arguments.find(name);
    return found == arguments.end() ? std::string() : found->second;
}

std::string toText(const json& value) {
    // Invalid UTF-8 is replaced rather than thrown on; a throw here would escape `Router::handle`
    // when it is already building an error.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

Response refusalResponse(const Refusal& refusal) {
    return {.body = toText({{"error", refusal.what()}}), .status = refusal.status};
}

std::size_t characterCount(std::string_view utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is the bytes c3 a9 and
    // counts as 1.
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

std::string textOf(const json& object, const char* name, std::size_t longest) {
    const auto member = object.find(name);
    if (member == object.end()) return {};
    if (!member->is_string()) refuseMember(name);
    std::string text = *member;
    const bool hasControls = std::ranges::any_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
    if (hasControls || characterCount(text) > longest) refuseMember(name);
    return text;
}

int integerOf(const json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end()) return 0;
    using Limits = std::numeric_limits<int>;
    // A double holds both limits exactly, so 2147483648 is refused instead of wrapping. So are
    // 1.5, null and "7".
    if (!member->is_number_integer() || double(*member) < Limits::min() || double(*member) > Limits::max()) {
        refuseMember(name);
    }
    return *member;
}

void Router::add(std::string method, std::string path, Handler handler) {
    routes_[std::move(path)][std::move(method)] = std::move(handler);
}

Response Router::handle(const Request& request) const {
    try {
        auto route = routes_.find(request.path);
        // An exact path wins. Otherwise the last segment is cut off and the slash kept, so "/a/b"
        // looks for "/a/".
        if (route == routes_.end()) route = routes_.find(request.path.substr(0, request.path.rfind('/') + 1));
        if (route == routes_.end()) throw Refusal(Status::NotFound, "No such path");
        const auto handler = route->second.find(request.method == "HEAD" ? "GET" : request.method);
        if (handler == route->second.end()) throw Refusal(Status::MethodNotAllowed, "No such method");
        return handler->second(request);
    } catch (const Refusal& refusal) {
        // This handler must stay ahead of the general one: `Refusal` is a `std::exception` too and
        // would otherwise become a 500.
        return refusalResponse(refusal);
    } catch (const std::exception& failure) {
        spdlog::error("A request failed: {}", failure.what());
        return refusalResponse({Status::InternalError, "The server failed"});
    }
}

} // namespace ib::server
