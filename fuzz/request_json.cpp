// The server's requests: any method, path, token and body is answered with a status, and never stops the server.
#include "fuzz/reader_run.h"
#include "platform/net/wire/api.h"
#include "server/accounts.h"
#include "server/http.h"
#include "server/players.h"
#include "server/post_office.h"
#include "server/records.h"
#include "server/store.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <filesystem>

namespace {

using namespace ib::server;

/// The backend behind the router, without its HTTP server, on a folder of its own for the whole run.
struct Backend {
    std::filesystem::path folder = ib::fuzz::dataFolder();
    Clock clock;
    Store store{folder / "server.db", clock};
    PostOffice post{folder / "outbox", {}};
    Router router;
    Players players{store, router};
    Accounts accounts{store, post, router, "http://127.0.0.1:1"};
    Records records{store, accounts, router};
};

Backend& backend() {
    static Backend made;
    return made;
}

/// Each line is one part of the request, the body last: "METHOD path", the token, the peer, then the body.
std::string_view line(std::string_view& rest) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return part;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    backend();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view start = line(rest);
    const std::size_t space = std::min(start.find(' '), start.size());
    Request request{.method = std::string(start.substr(0, space)),
                    .path = std::string(start.substr(std::min(space + 1, start.size())))};
    request.token = line(rest);
    request.peer = line(rest);
    request.body = rest;
    const Response response = backend().router.handle(request);
    if (int(response.status) < 200 || int(response.status) > 599) __builtin_trap();
    return 0;
}
