// ironbout-server: serves until SIGTERM or SIGINT. Standard output carries one line, "listening URL", when it is ready.
#include "server/server.h"

#include <CLI/CLI.hpp>
#include <curl/curl.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace {

using namespace ib::server;

std::string contentsOf(const std::string& path) {
    std::ostringstream text;
    // No path gives empty text, which later means plain HTTP. An empty file counts as unreadable,
    // because streaming no characters sets the fail bit.
    if (!path.empty() && !(text << std::ifstream(path).rdbuf())) throw std::runtime_error("Cannot read " + path);
    return text.str();
}

Time parseUtc(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) throw std::runtime_error("Not a time: " + text);
    // `timegm` takes the fields as UTC, where `mktime` would apply the machine's zone:
    // "1970-01-02T00:00:00" gives 86400 seconds.
    return Time(std::chrono::seconds(timegm(&fields)));
}

/// Blocked before any thread starts, so that only `sigwait` sees them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // New threads inherit this mask. With an unblocked thread, a stop signal could end the process
    // before any destructor runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const ServerOptions& options) {
    // Files created from here on, such as the database, are closed to group and others.
    umask(S_IRWXG | S_IRWXO);
    // Otherwise writing to a connection that the other side has closed could end the process.
    std::signal(SIGPIPE, SIG_IGN);
    const sigset_t stopSignals = blockStopSignals();
    // Done while there is one thread, as this call is not thread-safe in every libcurl build.
    curl_global_init(CURL_GLOBAL_DEFAULT);

    const Server server(options);
    fmt::print("listening {}\n", server.url());
    // Output to a pipe is buffered, so without the flush a waiting parent process might never see
    // the line.
    std::fflush(stdout);
    int received = 0;
    // Sleeps until a stop signal arrives; returning then destroys `server`, which is the orderly
    // shutdown.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    ServerOptions options;
    std::string certificateFile, keyFile, clockStart;

    CLI::App app("Ironbout's server: players, accounts, records and rooms.");
    app.add_option("--data-dir", options.dataFolder, "Holds the database and the outbox")->required();
    app.add_option("--listen", options.address, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    auto* certificate = app.add_option("--tls-cert", certificateFile, "PEM; games need https beyond this machine");
    // Each option needs the other, so certificate and key are given together or not at all.
    certificate->needs(app.add_option("--tls-key", keyFile, "PEM")->needs(certificate));
    app.add_option("--public-url", options.publicUrl, "What mailed links start with, when not the listening address");
    app.add_option("--smtp", options.smtp.url,
                   "smtp://HOST:PORT or smtps://HOST:PORT; without it mail goes to the outbox");
    app.add_option("--mail-from", options.smtp.sender, "The sender's address")->capture_default_str();
    app.add_option("--smtp-user", options.smtp.user, "Its password is read from IRONBOUT_SMTP_PASSWORD");
    app.add_option("--clock", clockStart, "Starts the server's clock at this UTC time, like 2027-01-03T10:00:00");
    // The macro returns from `main` by itself on `--help` or a wrong option.
    CLI11_PARSE(app, argc, argv);

    // spdlog writes to standard output by default, which is reserved for the one "listening" line.
    spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
    options.http.certificate = contentsOf(certificateFile);
    options.http.key = contentsOf(keyFile);
    if (const char* password = std::getenv("IRONBOUT_SMTP_PASSWORD")) options.smtp.password = password;
    if (!clockStart.empty()) options.clockStart = parseUtc(clockStart);
    serve(options);
    return 0;
} catch (const std::exception& failure) {
    spdlog::error("{}", failure.what());
    return 1;
}
