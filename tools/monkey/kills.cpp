/*
 * Runs the game as a child process, kills it at random moments and compares the progress stored
 * before each kill with what the next start reads back. One scratch folder serves all the rounds,
 * so each start finds what the last one left. Commands and answers are single lines over a socket
 * pair, and a closed socket, read as a null answer, is how the game's end shows.
 */
#include "kills.h"

#include "app/driver/kill_check.h"
#include "common/workbench.h"
#include "platform/core/random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <thread>

namespace ib::tools {
namespace {

using Json = nlohmann::json;

/// ironbout-drive, from beside this program, spoken to in lines.
class DrivenGame {
public:
    DrivenGame(const std::filesystem::path& folder, int seed) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("ironbout-drive");
        const std::string seedText = std::to_string(seed);
        int ends[2];
        // Close-on-exec drops both ends in the game, while the dup2 copies on its input and output
        // lack the flag and stay open.
        pid_ = socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0 ? fork() : -1;
        if (pid_ < 0) {
            throw std::runtime_error("cannot start " + program);
        }
        if (pid_ == 0) {
            // Takes the game down if this program dies first; the setting survives execl.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--seed", seedText.c_str(), nullptr);
            // Reached only if execl fails. It skips the exit handlers and buffered output
            // inherited from the parent.
            _exit(127);
        }
        // With this copy left open, getc would never meet the end of the stream after the game's
        // death.
        close(ends[1]);
        line_ = fdopen(ends[0], "r");
    }
    ~DrivenGame() {
        kill();
        std::fclose(line_);
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    void send(const std::string& command) const {
        // Without MSG_NOSIGNAL, writing to a game that has ended would kill this program with
        // SIGPIPE.
        const std::string bytes = command + '\n';
        ::send(fileno(line_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    /// Null once the game has ended.
    Json ask(const std::string& command) {
        send(command);
        std::string line;
        for (int next; (next = std::getc(line_)) != EOF && next != '\n';) line += char(next);
        if (line.empty()) return nullptr;
        Json answer = Json::parse(line);
        if (answer.at("faults") != 0) throw std::runtime_error(fmt::format("a fault after \"{}\"", command));
        return answer;
    }
    /// Null once the game has ended.
    Json stored() {
        return readProgress([this](const std::string& command) { return ask(command); });
    }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        // Waiting makes sure that the old game is gone before the next opens the folder. Zeroing
        // pid_ turns the destructor's second call into a no-op.
        waitpid(std::exchange(pid_, 0), nullptr, 0);
    }

private:
    pid_t pid_ = 0;
    std::FILE* line_ = nullptr;
};

} // namespace

bool surviveKills(int kills, std::uint64_t seed) {
    const ScratchFolder folder;
    Random random(seed);
    Json before;
    bool playedOn = false;
    int lossCount = 0, checked = 0;
    // Round 0 has nothing to compare, so the rounds run up to kills itself: with 2, rounds 1 and 2
    // check the first two kills.
    for (int kill = 0; kill <= kills;) {
        DrivenGame game(folder.path, int(seed) + kill);
        if (!before.is_null()) {
            const Json after = game.stored();
            if (after.is_null()) throw std::runtime_error("the game ended at its start");
            ++checked;
            if (const std::string lost = progressLost(before, after, playedOn); !lost.empty()) {
                ++lossCount;
                fmt::print("Kill {}{}: LOST{}\n", kill, playedOn ? " in play" : "", lost);
            }
        }
        const Json played = game.ask(fmt::format("monkey {}", random.integer(50, 400)));
        if (!played.is_null() && played.at("ok") != true) throw std::runtime_error(played.dump());
        const Json now = game.stored();
        if (now.is_null()) continue; // It was quit by its own controls: no kill this time.
        before = now;
        playedOn = random.integer(0, 2) == 1;
        if (playedOn) {
            // No answer is awaited, so the kill can land in the middle of play, after the state in
            // before was read.
            game.send("monkey 5000");
            std::this_thread::sleep_for(std::chrono::milliseconds(random.integer(5, 1500)));
        }
        game.kill();
        if (++kill % 20 == 0) {
            fmt::print("{} kills, {} checked, {} with losses\n", kill, checked, lossCount);
            std::fflush(stdout);
        }
    }
    fmt::print("{} kills, {} restarts checked: {}.\n", kills, checked,
               lossCount == 0 ? "nothing committed was lost" : fmt::format("{} LOST progress", lossCount));
    return lossCount == 0;
}

} // namespace ib::tools
