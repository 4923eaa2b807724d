#include "art/moves/controllers.h"

#include "art/moves/choreography.h"
#include "art/moves/move_library.h"
#include "platform/core/per_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ib::art {
namespace {

struct Attack {
    std::string_view blow;
    float quick; ///< Seconds to the impact when a person throws it.
};
constexpr int kPunches = 5;
constexpr std::array<Attack, 2uL * kPunches> kAttacks{{
    {"jab", 0.16f},
    {"cross", 0.2f},
    {"hook", 0.23f},
    {"uppercut", 0.25f},
    {"haymaker", 0.55f},
    {"lowKick", 0.22f},
    {"frontKick", 0.21f},
    {"roundKick", 0.28f},
    {"axeKick", 0.28f},
    {"spinKick", 0.58f},
}};

/// How much later the computer's blow lands than a person's, by the robot slot that throws it: the stronger the
/// robot, the less time its blows leave to see them coming. The weakest leave a plain blow 0.4 s or more, time to get
/// the guard up; the champions' land in 0.2 to 0.33 s, and their finishers, which go through a guard, in 0.45 s,
/// before most counters can cut them short.
constexpr float kWeakestLag = 0.25f, kStrongestLag = 0.045f;
constexpr float kWeakestFinisherLag = 0.15f, kStrongestFinisherLag = -0.11f;

float computerLag(int slot, int number) {
    const float strength = float(slot) / float(kSlotCount - 1);
    return number % kPunches == 0 ? std::lerp(kWeakestFinisherLag, kStrongestFinisherLag, strength)
                                  : std::lerp(kWeakestLag, kStrongestLag, strength);
}
constexpr std::array<std::string_view, 4> kFlinches{"snap", "gut", "reel", "lifted"};

// The rhythm of a fight, in seconds. The computer answers a hit kCounterAfter later with a blow of its own. One of the
// player's attacks may be linked to a different one, which beats the answer of all but the strongest robots; any
// other sequence leaves time for it.
constexpr float kCounterAfter = 0.12f;
constexpr float kShortestAttack = 0.64f;
constexpr float kRecovery = 0.42f;
constexpr float kLinkedRecovery = 0.5f;
/// After the impact: from then on the player may block, step or link.
constexpr float kFreeAfter = 0.13f;
constexpr float kFlinchFree = 0.3f;
constexpr float kBlockHitFree = 0.1f;
constexpr float kGetUpFree = 0.45f;
/// The computer asks for steps more often than it can take them.
constexpr float kNextStepAfter = 0.33f;
constexpr float kFootfall = 0.19f;

constexpr float kPlayerStep = 0.55f;
constexpr float kComputerStep = 1.45f;

auto& controllers = perRun<std::map<std::pair<Role, int>, std::shared_ptr<const Controller>>>();

using State = std::size_t;
using Ways = std::vector<Transition>;

Transition on(std::string trigger, State to) {
    return {.to = to, .triggers = {std::move(trigger)}};
}

Transition when(std::string parameter, int value, State to) {
    return {.to = to, .parameter = std::move(parameter), .value = value};
}

std::string numbered(std::string_view name, int number) {
    return fmt::format("{}{}", name, number);
}

class Builder {
public:
    Builder(Role role, int slot) : slot_(slot), robot_(slot / kModeCount), result_{role} {}

    Controller build() && {
        switch (result_.role) {
        case Role::Player: buildPlayer(); break;
        case Role::Opponent: buildOpponent(); break;
        case Role::Duel: buildDuel(); break;
        case Role::Show: buildShow(); break;
        }
        for (AnimatorState& state : result_.graph.states) std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
        return std::move(result_);
    }

private:
    static constexpr State kIdle = 0;

    /// A state that goes on by itself, and the time from which the robot is free to do something else.
    struct Passing {
        State state;
        float free;
    };

    State add(std::string name, Clip clip, bool loops = false) {
        result_.graph.states.push_back({std::move(name), clip.length(), loops, clip.events});
        result_.clips.push_back(std::move(clip));
        return result_.clips.size() - 1;
    }
    State addClip(const std::string& name, bool loops = false) { return add(name, moves_.clip(name), loops); }

    void fire(State state, float time, std::string event, int number = 0) {
        AnimatorState& target = result_.graph.states[state];
        target.events.push_back({std::min(time, target.length), std::move(event), number});
    }

    void allow(State from, const Ways& ways, float after = 0) {
        for (Transition way : ways) {
            way.after = std::max(way.after, after);
            result_.graph.states[from].transitions.push_back(std::move(way));
        }
    }
    void endIn(State from, State to) { allow(from, {{.to = to}}, Transition::kAtEnd); }

    State addAttack(std::string_view kind, int number, const Tempo& tempo) {
        const State state = add(numbered(kind, number), attackClip(kAttacks[number - 1].blow, tempo));
        fire(state, 0, "CheckPlayerAttack");
        fire(state, tempo.impact, "Checkcollisions", number);
        return state;
    }

    static Tempo quickTempo(int number, float recovery) {
        const float impact = kAttacks[number - 1].quick;
        return {impact, std::max(impact + recovery, kShortestAttack), kPlayerStep, 0.12f};
    }

    /// An attack whose end lets the computer throw the next.
    State addChainedAttack(int number, float impact) {
        const State state = addAttack("attack", number, {impact, impact + kRecovery, kComputerStep, 0.7f});
        fire(state, Transition::kAtEnd, "Resetplayerattack");
        fire(state, Transition::kAtEnd, "FinishofAIattack");
        return state;
    }

    State addStep(const std::string& name) {
        const State state = addClip(name);
        fire(state, kFootfall, "Walksound");
        fire(state, Transition::kAtEnd, "Finishwalk");
        return state;
    }

    /// Standing, walking, blocking and being hit.
    void addBasics() {
        addClip("idle", true);
        forward_ = addStep("stepForward");
        back_ = addStep("stepBack");
        block_ = addClip("block", true);
        down_ = addClip("knockDown");
        getUp_ = addClip("getUp");
        allow(down_, {on("Getup", getUp_)});
        for (const std::string& reaction : moves_.reactions()) result_.flinches[reaction] = flinchClip(reaction);
        for (int number = 1; number <= std::ssize(kFlinches); ++number) {
            flinches_.push_back(add(numbered(kFlinchState, number), flinchClip(kFlinches[number - 1])));
        }
        for (int number = 1; number <= std::ssize(kAttacks); ++number) {
            const int kind = number % kPunches;
            blows_.push_back(on(numbered("Hittrigger", number), kind == 0 ? down_ : flinches_[kind - 1]));
        }
        steps_ = {on("Startwalk", forward_), on("Startreversewalk", back_)};
    }

    /// What both robots of an arena have beyond the basics.
    void addSetPieces() {
        blockHit_ = addClip("blockHit");
        intro_ = add("intro", introClip(robot_));
        powerUp_ = addClip("powerUp");
        shieldHit_ = addClip("shieldHit");
        special_ = add(std::string(kSpecialState), specialClip(robot_));
        fire(special_, kSpecialSeconds, "Endofspecialmove");
        fire(special_, Transition::kAtEnd, "Resetplayerattack");
        endIn(special_, kIdle);

        const Ways verdicts{on("Dead", addClip("knockOut")), on("Win", add("win", winClip(robot_)))};
        allow(down_, verdicts);
        blows_.insert(blows_.begin(), verdicts.begin(), verdicts.end());
        blows_.push_back(on("Block_hit", blockHit_));
        setPieces_ = {on("Specialmove", special_), on("Startintro", intro_)};
        for (int attacker = 0; attacker < kRobotCount; ++attacker) {
            const State reaction = add(numbered("reaction", attacker + 1), specialReactionClip(attacker));
            allow(reaction, {on("Getup", getUp_)});
            allow(reaction, verdicts);
            setPieces_.push_back({reaction, {"Specialmovereaction"}, "SpecialmoveIndex", attacker + 1});
        }
        gestures_ = {on("Activable", powerUp_), on("Shieldreaction", shieldHit_)};
    }

    /// A state that a blow cuts short at any time, and `actions` once the robot is free.
    void wire(Passing passing, const Ways& actions) {
        allow(passing.state, blows_);
        allow(passing.state, actions, passing.free);
        endIn(passing.state, kIdle);
    }

    /// The states in which the robot is not busy: `attacks` and most else start from them.
    void wireAtEase(const Ways& attacks) {
        const Transition guardUp = when("Block", 1, block_);
        for (const State state : {kIdle, forward_, back_, block_}) {
            for (const Ways& ways : {blows_, setPieces_, attacks}) allow(state, ways);
            allow(state, {state == block_ ? when("Block", 0, kIdle) : guardUp});
        }
        allow(kIdle, steps_);
        allow(kIdle, gestures_);
        if (gestures_.empty()) return;
        for (const State state : {intro_, powerUp_, shieldHit_}) {
            allow(state, setPieces_);
            wire({state, 0}, joined(attacks, {guardUp}, steps_));
        }
    }

    static Ways joined(Ways first, const Ways& second, const Ways& third = {}) {
        for (const Ways* more : {&second, &third}) first.insert(first.end(), more->begin(), more->end());
        return first;
    }

    /// Gives the controls back, and goes on walking if a direction is still held.
    void release(Passing passing, const Ways& actions) {
        fire(passing.state, passing.free, "Resetplayerattack");
        fire(passing.state, passing.free, "Finishwalk");
        wire(passing, actions);
    }

    static Transition onPress(int number, State to) {
        return number <= kPunches ? when("Player_Heavyattackcount", number, to)
                                  : when("Player_Lightattackcount", number - kPunches, to);
    }

    void buildPlayer() {
        addBasics();
        addSetPieces();
        Ways openers, links;
        for (int number = 1; number <= std::ssize(kAttacks); ++number) {
            openers.push_back(onPress(number, addAttack("attack", number, quickTempo(number, kRecovery))));
            links.push_back(onPress(number, addAttack("link", number, quickTempo(number, kLinkedRecovery))));
        }
        const Ways defences = joined({when("Block", 1, block_)}, steps_);
        for (int i = 0; i < std::ssize(kAttacks); ++i) {
            Ways others = links;
            others.erase(others.begin() + i);
            release({openers[i].to, kAttacks[i].quick + kFreeAfter}, joined(others, defences));
            release({links[i].to, kAttacks[i].quick + kFreeAfter}, defences);
        }
        const Ways actions = joined(openers, defences);
        for (const State flinch : flinches_) release({flinch, kFlinchFree}, actions);
        release({blockHit_, kBlockHitFree}, actions);
        release({getUp_, kGetUpFree}, actions);

        wireAtEase(openers);
        for (const State step : {forward_, back_}) {
            allow(step, {on("Stopwalk", kIdle)});
            endIn(step, kIdle);
        }
        // The game waits for the end of a step that it asked for, even one that could not start.
        const State missedStep = add("missedStep", {.keys = {{0.05f, moves_.guard()}}});
        allow(kIdle, {when("Walk", 1, missedStep)});
        fire(missedStep, 0, "Finishwalk");
        wire({missedStep, 0}, joined(setPieces_, actions));
    }

    /// "Stopwalk" alone ends no step: a replayed one gets it a frame after it starts.
    void wireWholeSteps() {
        for (const Transition& own : steps_) {
            for (const Transition& next : steps_) {
                allow(own.to, {{.to = next.to, .triggers = {"Stopwalk", next.triggers.front()}}});
                allow(own.to, {next}, next.to == own.to ? kNextStepAfter : 0);
            }
            endIn(own.to, kIdle);
        }
    }

    void buildOpponent() {
        addBasics();
        addSetPieces();
        Ways chosen, replayed;
        for (int number = 1; number <= std::ssize(kAttacks); ++number) {
            const float impact = kAttacks[number - 1].quick + computerLag(slot_, number);
            chosen.push_back(when("AI_Attackcount", number, addChainedAttack(number, impact)));
            // An online rival's attack keeps the time that it has on the rival's own screen.
            const State replay = addAttack("replay", number, quickTempo(number, kRecovery));
            replayed.push_back(on(numbered("Attacktrigger", number), replay));
        }
        const Ways guardUp{when("Block", 1, block_)};
        const Ways actions = joined(replayed, guardUp, steps_);
        for (int i = 0; i < std::ssize(kAttacks); ++i) {
            wire({chosen[i].to, 0}, guardUp);
            fire(replayed[i].to, kAttacks[i].quick, "Resetplayerattack");
            fire(replayed[i].to, kAttacks[i].quick, "FinishofAIattack");
            wire({replayed[i].to, kAttacks[i].quick}, actions);
        }
        for (const State flinch : flinches_) wire({flinch, kCounterAfter}, joined(actions, chosen));
        wire({blockHit_, kBlockHitFree}, joined(actions, chosen));
        wire({getUp_, kGetUpFree}, joined(actions, chosen));

        // "AI_Attackcount" stays set while it blocks.
        wireAtEase(replayed);
        for (const State state : {kIdle, forward_, back_, intro_, powerUp_, shieldHit_}) allow(state, chosen);
        wireWholeSteps();
        allow(kIdle, {when("Walk", 1, forward_)});
    }

    void buildDuel() {
        constexpr float kShowmanship = 0.12f;
        addBasics();
        Ways attacks;
        for (int number = 1; number <= std::ssize(kAttacks); ++number) {
            const State attack = addChainedAttack(number, kAttacks[number - 1].quick + kShowmanship);
            attacks.push_back(on(numbered("Attacktrigger", number), attack));
        }
        for (int i = 0; i < std::ssize(kAttacks); ++i) wire({attacks[i].to, kAttacks[i].quick + kShowmanship}, attacks);
        for (const State flinch : flinches_) wire({flinch, kCounterAfter}, attacks);
        wire({getUp_, kGetUpFree}, attacks);
        wireAtEase(attacks);
        wireWholeSteps();
    }

    void buildShow() {
        addClip("show", true);
        Clip win = winClip(robot_);
        win.add(win.length() + 0.6f, win.keys.back().pose);
        Ways flourishes;
        for (Clip clip : {introClip(robot_), win, moves_.clip("shadowBox"), moves_.clip("powerUp")}) {
            clip.add(clip.length() + 0.6f, moves_.pose("stand"));
            const std::string name = numbered("Animset", int(flourishes.size()) + 1);
            flourishes.push_back(on(name, add(name, clip)));
        }
        allow(kIdle, flourishes);
        for (const Transition& flourish : flourishes) wire({flourish.to, 0}, flourishes);
    }

    const MoveLibrary& moves_ = MoveLibrary::shared();
    int slot_;
    int robot_;
    Controller result_;
    State forward_{}, back_{}, block_{}, blockHit_{}, down_{}, getUp_{}, intro_{}, powerUp_{}, shieldHit_{}, special_{};
    std::vector<State> flinches_;
    /// What cuts anything short but a special move and lying on the floor.
    Ways blows_;
    Ways steps_, setPieces_, gestures_;
};

} // namespace

std::shared_ptr<const Controller> controllerOf(Role role, int slot) {
    // Only an opponent's blows differ between the modes of a robot.
    const int key = role == Role::Duel ? 0 : role == Role::Opponent ? slot : slot / kModeCount * kModeCount;
    auto& controller = controllers[{role, key}];
    if (!controller) controller = std::make_shared<const Controller>(Builder(role, key).build());
    return controller;
}

} // namespace ib::art
