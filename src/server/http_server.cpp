/*
 * Runs a libmicrohttpd daemon whose threads pass requests to the router. The library calls
 * `Callbacks::receive` several times for one request: the first call makes a `Request` and keeps
 * it in `*state`, later ones add the body to it, and the last has it handled; `requestEnded` then
 * deletes it. Meanwhile the watchdog holds a time allowance for the connection's socket, which is
 * set on connecting, renewed when the answer is due and again after a completed request, and
 * dropped at the close.
 */
#include "server/http_server.h"

#include "platform/net/wire/api.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <microhttpd.h>
#include <netdb.h>

#include <sstream>

namespace ib::server {
namespace {

/// Also bounds the memory that password hashing takes at one time.
constexpr unsigned kThreads = 6;
/// Below the usual limit of 1024 open files, with room for those that the watchdog has cut but are not closed yet.
constexpr unsigned kMostConnections = 900;
constexpr std::size_t kMostWatched = 600;
// Covers both the handler's work and the sending of its answer, since the next allowance is set
// only when the request has ended.
constexpr auto kAnswerTime = std::chrono::seconds(60);

std::string header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    // A missing header reads as empty, because a `std::string` cannot be made from a null pointer.
    return value ? value : "";
}

int socketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

std::string peerOf(MHD_Connection* connection) {
    const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    // Starts out empty, so that a failed lookup yields an empty peer and not stray memory. The
    // numeric flag below keeps the lookup from asking a name server.
    char host[NI_MAXHOST] = "";
    const socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    getnameinfo(address, length, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return host;
}

Request readHead(MHD_Connection* connection, const char* method, const char* path) {
    Request request{.method = method, .path = path, .peer = peerOf(connection)};
    constexpr std::string_view kBearer = "Bearer ";
    // The scheme is matched exactly, including case and the one space; with anything else the
    // token stays empty.
    if (const std::string value = header(connection, "Authorization"); value.starts_with(kBearer)) {
        request.token = value.substr(kBearer.size());
    }
    const auto take = [](void* target, MHD_ValueKind, const char* name, const char* value) {
        // A repeated name keeps its last value, and a name without '=' arrives as null and is
        // stored as empty.
        static_cast<Request*>(target)->arguments[name] = value ? value : "";
        return MHD_YES;
    };
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, take, &request);
    return request;
}

void readForm(Request& request) {
    std::istringstream pairs(request.body);
    // Pairs are split before anything is unescaped, so that an escaped '&' or '=' stays part of
    // its value.
    for (std::string pair; std::getline(pairs, pair, '&');) {
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) continue;
        std::string value = pair.substr(equals + 1);
        // Has to come before the unescaping: "a%2Bb+c" must become "a+b c", and the other order
        // would lose the real plus sign.
        std::ranges::replace(value, '+', ' ');
        // The unescaping works in place and returns the new length, which is never greater, so the
        // text is cut to it.
        value.resize(MHD_http_unescape(value.data()));
        // A form value replaces a query argument of the same name, as the query was read with the
        // head.
        request.arguments[pair.substr(0, equals)] = std::move(value);
    }
}

} // namespace

struct HttpServer::Callbacks {
    /// Called for the head, for each piece of the body, and once more at its end.
    static MHD_Result receive(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                              const char* piece, std::size_t* pieceSize, void** state) {
        auto& server = *static_cast<HttpServer*>(self);
        // A null state marks the first call for a request. No body has been read yet, so an
        // announced size that is too large can be answered at once.
        if (!*state) {
            *state = new Request(readHead(connection, method, path));
            if (std::strtoull(header(connection, "Content-Length").c_str(), nullptr, 10) > wire::kLargestRequest) {
                return answer(server, connection, refusalResponse({Status::TooLarge, "The request is too large"}));
            }
            return MHD_YES;
        }
        auto& request = *static_cast<Request*>(*state);
        if (*pieceSize > 0) {
            // A chunked body names no length, and no answer can be given in the middle of it.
            if (request.body.size() + *pieceSize > wire::kLargestRequest) return MHD_NO;
            // Setting the size to 0 tells the library that the whole piece was consumed; otherwise
            // it would offer the rest again.
            request.body.append(piece, std::exchange(*pieceSize, 0));
            return MHD_YES;
        }
        // The time for the request to arrive ends here. Without a new allowance a slow handler
        // would be cut off by what was left of it.
        server.watchdog_.allow(socketOf(connection), kAnswerTime);
        if (header(connection, "Content-Type").starts_with(MHD_HTTP_POST_ENCODING_FORM_URLENCODED)) readForm(request);
        return answer(server, connection, server.router_.handle(request));
    }

    static MHD_Result answer(const HttpServer& server, MHD_Connection* connection, Response response) {
        // The library must copy the body, because `response` is gone when this function returns,
        // while the sending may still go on.
        MHD_Response* reply =
            MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY);
        if (!reply) return MHD_NO;
        // The date comes from the server's own clock, which may be set apart from the system's, so
        // clients see the time by which things expire here.
        const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(server.clock_.now()));
        MHD_add_response_header(reply, "Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", now).c_str());
        MHD_add_response_header(reply, "Content-Type", response.contentType);
        MHD_add_response_header(reply, "Cache-Control", "no-store");
        MHD_add_response_header(reply, "X-Content-Type-Options", "nosniff");
        const MHD_Result queued = MHD_queue_response(connection, unsigned(response.status), reply);
        // Gives up only this function's reference; a queued reply keeps its own until it has been
        // sent.
        MHD_destroy_response(reply);
        return queued;
    }

    static void requestEnded(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode code) {
        // Also runs for requests that broke off halfway, so the `Request` is freed on those paths
        // too.
        delete static_cast<Request*>(std::exchange(*state, nullptr));
        // A connection may be kept alive for another request, which gets a fresh allowance. After
        // other endings no further request is awaited.
        if (code == MHD_REQUEST_TERMINATED_COMPLETED_OK) awaitRequest(self, connection);
    }

    static void connectionChanged(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        if (code == MHD_CONNECTION_NOTIFY_STARTED) return awaitRequest(self, connection);
        // The system reuses descriptor numbers, so an entry left behind could apply to a later
        // connection.
        static_cast<HttpServer*>(self)->watchdog_.forget(socketOf(connection));
    }

    static void awaitRequest(void* self, MHD_Connection* connection) {
        auto& server = *static_cast<HttpServer*>(self);
        server.watchdog_.allow(socketOf(connection), server.options_.requestTime);
    }
};

HttpServer::HttpServer(int listeningSocket, const Router& router, const Clock& clock, HttpOptions options)
    : router_(router), clock_(clock), options_(std::move(options)), watchdog_(kMostWatched) {
    const bool secure = !options_.certificate.empty();
    std::vector<MHD_OptionItem> settings{
        // The library closes the socket that it is given.
        {MHD_OPTION_LISTEN_SOCKET, fcntl(listeningSocket, F_DUPFD_CLOEXEC, 0), nullptr},
        {MHD_OPTION_THREAD_POOL_SIZE, kThreads, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, kMostConnections, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<std::intptr_t>(&Callbacks::requestEnded), this},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<std::intptr_t>(&Callbacks::connectionChanged), this},
    };
    if (secure) {
        // The library gets pointers into `options_`, a member that outlives the daemon.
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options_.certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options_.key.data()});
    }
    // The array is passed without a length, so this entry must stay the last.
    settings.push_back({MHD_OPTION_END, 0, nullptr});

    const unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_ITC | (secure ? MHD_USE_TLS : 0);
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &Callbacks::receive, this, MHD_OPTION_ARRAY, settings.data(),
                               MHD_OPTION_END);
    if (!daemon_) throw std::runtime_error(secure ? "Cannot serve with this certificate and key" : "Cannot serve");
}

HttpServer::~HttpServer() {
    // Must happen before the members go, since the callbacks use the watchdog, the clock and the
    // router from the library's threads.
    MHD_stop_daemon(daemon_);
}

} // namespace ib::server
