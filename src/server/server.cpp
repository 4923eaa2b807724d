/*
 * Assembles the backend in the constructor's initializer list, where each part takes references to
 * those built before it, so the order of the members in the class matters. Routes are added next,
 * and HTTP starts last, once the router is complete.
 */
#include "server/server.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace ib::server {
namespace {

namespace fs = std::filesystem;

std::string urlOf(const ServerOptions& options, int port) {
    const bool isIpv6 = options.address.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}", options.http.certificate.empty() ? "http" : "https",
                       isIpv6 ? '[' + options.address + ']' : options.address, port);
}

/// Rooms speak IPv4 only, so for IPv6's two standard addresses they take IPv4's counterpart.
std::string roomAddressOf(const ServerOptions& options) {
    return options.address == "::" ? "0.0.0.0" : options.address == "::1" ? "127.0.0.1" : options.address;
}

// create_directories returns true only when it made the folder, so one that already exists keeps
// the permissions its owner chose.
fs::path databaseIn(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder / "server.db";
}

} // namespace

// port() asks the listener, so the URL and the rooms get the port really in use even when 0 was
// requested. The room callbacks point into players_ and run on the room thread, so players_ must
// outlive rooms_.
Server::Server(const ServerOptions& options)
    : listener_(options.address, options.port), url_(urlOf(options, port())),
      store_(databaseIn(options.dataFolder), clock_), post_(options.dataFolder / "outbox", options.smtp),
      players_(store_, router_),
      accounts_(store_, post_, router_, options.publicUrl.empty() ? url_ : options.publicUrl),
      records_(store_, accounts_, router_), rooms_(roomAddressOf(options), port(),
                                                   {.redeem = std::bind_front(&Players::redeemRoomToken, &players_),
                                                    .nameOf = std::bind_front(&Players::displayNameOf, &players_),
                                                    .hasFriend = std::bind_front(&Players::hasFriend, &players_)}) {
    if (options.clockStart) clock_.set(*options.clockStart);
    if (options.publicUrl.empty() && (options.address == "0.0.0.0" || options.address == "::")) {
        spdlog::warn("Mailed links will start with {}, which no other machine can open: give --public-url", url_);
    }
    for (const std::string_view path : {wire::kPing, wire::kDatabase}) {
        // The path is captured by value, since the loop variable is gone when a request arrives.
        router_.add("GET", std::string(path), [path](const Request& request) {
            if (request.path != path) throw Refusal(Status::NotFound, "No such path");
            return Response{toText({{"service", "ironbout"}})};
        });
    }
    http_.emplace(listener_.socket(), router_, clock_, options.http);
}

} // namespace ib::server
