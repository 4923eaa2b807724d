/*
 * Puts two robots face to face, drives their animators with triggers and counts, lets game time
 * pass and checks the events, poses and positions that follow. A Fighter wraps the rig and records
 * the messages its animator sends, so a test reads their order from events and their moment from
 * times. pair() has to run before player or opponent is used, and calling it again replaces both
 * robots with new ones that have empty records.
 */
#include "art/fighter.h"

#include "art/robots.h"
#include "platform/core/world.h"
#include "platform/motion/animator.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace ib::test {
namespace {

using testing::ElementsAre;

// A slot is the robot's index times kModeCount plus its mode, so these are robots 12 and 10 in
// their first mode.
constexpr int kSmallest = 12 * art::kModeCount, kLargest = 10 * art::kModeCount;

/// A rig with a record of the events that the fight would get from it.
struct Fighter : FighterRig {
    // The root stands at y = -1, which is therefore the floor in the height checks below. The
    // player is turned to face along +x and the opponent along -x. The handlers keep a pointer to
    // this object, so it must not be moved or copied; pair() constructs it in place for that
    // reason.
    Fighter(Object& stage, int slot, Side side, float x) {
        Object& root = stage.addChild("Robot", {x, -1, 0});
        root.localRotation = fromEuler({0, side == Side::Player ? 90 : -90, 0});
        FighterRig::operator=(buildFighter(root, slot, side));
        for (const std::string name : {"CheckPlayerAttack", "Checkcollisions", "Resetplayerattack", "FinishofAIattack",
                                       "Endofspecialmove", "Walksound", "Finishwalk"}) {
            animator->onMessage(name, [this, name](int number) {
                // A message without a number is recorded by its bare name, and one with a number
                // as, for example, "Checkcollisions 3".
                events.push_back(number ? fmt::format("{} {}", name, number) : name);
                // Stored without the number, so a later message of the same name overwrites the
                // earlier time. It is counted from the start of the animator's state, not of the
                // test.
                times[name] = animator->stateTime();
            });
        }
        // Comes on top of the recording handler for the same message. It takes back the press once
        // the attack has begun, so that one press gives one attack.
        animator->onMessage("CheckPlayerAttack", [this] {
            for (const char* press : {"Player_Heavyattackcount", "Player_Lightattackcount"}) animator->setInt(press, 0);
        });
        // The computer's count lasts until the attack is over; left set, it would start the same
        // attack again.
        animator->onMessage("FinishofAIattack", [this] { animator->setInt("AI_Attackcount", 0); });
    }

    void press(int number) const {
        // Attacks 1 to 5 are heavy and 6 to 10 are light, each group counted from 1: attack 8 sets
        // the light count to (8 - 1) % 5 + 1 = 3.
        animator->setInt(number <= 5 ? "Player_Heavyattackcount" : "Player_Lightattackcount", (number - 1) % 5 + 1);
    }
    int count(const std::string& event) const { return int(std::ranges::count(events, event)); }
    float x() const { return model->position().x; }
    Vec3 at(std::string_view bone) const { return model->find(bone)->position(); }
    // True when the head is less than 0.8 above the floor at -1.
    bool liesOnTheFloor() const { return at("Head").y < -0.2f; }

    std::vector<std::string> events;
    std::map<std::string, float> times;
};

class FighterTest : public EngineTest {
protected:
    void pair(int playerSlot = 0, int opponentSlot = 0, float distance = 1.8f) {
        // Both robots are children of the old stage and go with it, so they can't be found or seen
        // beside the new pair.
        if (stage) stage->destroy();
        stage = &world().add("Stage");
        player.emplace(*stage, playerSlot, Side::Player, 0);
        opponent.emplace(*stage, opponentSlot, Side::Opponent, distance);
    }

    Ref<Object> stage;
    std::optional<Fighter> player, opponent;
};

TEST_F(FighterTest, EveryAttackFiresItsEventsInOrderAndInTime) {
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        const std::string impact = fmt::format("Checkcollisions {}", number);
        pair(0, 0, 5);
        player->press(number);
        opponent->animator->setInt("AI_Attackcount", number);
        wait(1.5f);
        EXPECT_THAT(player->events, ElementsAre("CheckPlayerAttack", impact, "Resetplayerattack", "Finishwalk"));
        // Attacks 5 and 10 are the finishers and may take up to 0.6 to land; the others have 0.3.
        EXPECT_LE(player->times["Checkcollisions"], number % 5 ? 0.3f : 0.6f);
        // An attack started through the count gives the player a longer warning than the player's
        // own attacks give.
        EXPECT_GT(opponent->times["Checkcollisions"], 0.4f);
        const auto whole = ElementsAre("CheckPlayerAttack", impact, "Resetplayerattack", "FinishofAIattack");
        // Emptying the record lets the second attack, started by a trigger, be compared on its
        // own.
        EXPECT_THAT(std::exchange(opponent->events, {}), whole);

        opponent->animator->trigger(fmt::format("Attacktrigger{}", number));
        wait(1.5f);
        EXPECT_THAT(opponent->events, whole);
        // Started by its trigger, the opponent's attack has no added wind-up and lands at exactly
        // the player's moment.
        EXPECT_EQ(opponent->times["Checkcollisions"], player->times["Checkcollisions"]);
    }
}

// A champion's finisher, which goes through a guard, may beat a person's own wind-up; a plain blow never does.
TEST_F(FighterTest, AStrongerOpponentStrikesSoonerButNoPlainBlowAsSoonAsAPersons) {
    for (const int number : {1, 5}) {
        std::vector<float> impacts;
        // The player keeps slot 0 in both passes, so impacts[0] and impacts[1] differ only through
        // the opponent's slot.
        for (const int slot : {0, 44}) {
            pair(0, slot, 5);
            player->press(number);
            opponent->animator->setInt("AI_Attackcount", number);
            wait(1.5f);
            impacts.push_back(opponent->times["Checkcollisions"]);
        }
        EXPECT_LT(impacts[1], impacts[0] - 0.1f) << number;
        // Lets attack 5, the finisher, off this check; attack 1 has to pass it.
        if (number % 5) {
            EXPECT_GT(impacts[1], player->times["Checkcollisions"]) << number;
        }
    }
}

TEST_F(FighterTest, ABlowInRangeTouchesTheOtherRobotAndOneOutOfRangeDoesNot) {
    struct Case {
        int player, opponent;
        float reach; ///< The pair's fighting distance.
    };
    for (const Case& pairing : {Case{kSmallest, kSmallest, 1.4f},
                                {kLargest, kLargest, 1.95f},
                                {kSmallest, kLargest, 1.6f},
                                {kLargest, kSmallest, 1.6f},
                                {9, 9, 2.05f}}) {
        // The last throw of each row is the one that must miss. For a reach of 1.4 the player
        // strikes from about 1.08, 1.4 and 4, and the opponent from about 1.08, 2.25 and 5, so the
        // opponent has to cover up to 0.85 more ground with its blow.
        const std::pair<bool, float> throws[]{
            {true, 0.77f * pairing.reach},  {true, pairing.reach},          {true, 4},
            {false, 0.77f * pairing.reach}, {false, pairing.reach + 0.85f}, {false, 5}};
        for (const auto& [byPlayer, distance] : throws) {
            for (int number = 1; number <= 10; ++number) {
                SCOPED_TRACE(
                    fmt::format("{} v {}, attack {} from {}", pairing.player, pairing.opponent, number, distance));
                pair(pairing.player, pairing.opponent, distance);
                const Fighter &striker = byPlayer ? *player : *opponent, &victim = byPlayer ? *opponent : *player;
                std::optional<float> gap;
                // Measures at the moment of impact, since the striker moves during the blow. The
                // handler refers to locals of this pass, which is fine because the next pass
                // begins with pair(), before any more time goes by.
                striker.animator->onMessage("Checkcollisions", [&] {
                    gap = std::abs(striker.strikePoint->position().x - victim.bodyPoint->position().x);
                    // The strike point is honest: it is at the end of a limb.
                    float nearest = 9;
                    for (const char* limb : {"FistL", "FistR", "FootL", "FootR"}) {
                        nearest = std::min(nearest, glm::distance(striker.at(limb), striker.strikePoint->position()));
                    }
                    EXPECT_LT(nearest, 0.55f);
                });
                byPlayer ? striker.press(number) : striker.animator->setInt("AI_Attackcount", number);
                wait(0.8f);
                // A touch means a gap below a sixth of the reach, about 0.23 for 1.4. The longest
                // distance that must touch is 2.05 + 0.85 = 2.9, so 4 separates the two kinds. If
                // no impact came at all, value() throws and the test fails.
                EXPECT_EQ(gap.value() < pairing.reach / 6, distance < 4) << *gap;
            }
        }
    }
}

TEST_F(FighterTest, ThePlayerAttacksFromIdleWalkAndBlockAndNoGestureCutsTheBlow) {
    const std::array<std::function<void(Animator&)>, 4> starts{
        [](Animator&) {},
        [](Animator& animator) { animator.trigger("Startwalk"); },
        [](Animator& animator) { animator.trigger("Startreversewalk"); },
        [](Animator& animator) { animator.setBool("Block", true); },
    };
    for (int start = 0; start < std::ssize(starts); ++start) {
        for (const int number : {1, 5, 8}) {
            SCOPED_TRACE(fmt::format("start {}, attack {}", start, number));
            pair(0, 0, 1.8f);
            starts[start](*player->animator);
            wait(0.15f);
            // Drops whatever the starting move has reported so far, so that only the attack's
            // events are compared.
            player->events.clear();
            // The guard is lowered in the same frame as the press, so the attack has to start
            // straight out of the block.
            player->animator->setBool("Block", false);
            player->press(number);
            frames(2);
            EXPECT_EQ(player->animator->stateName(), fmt::format("attack{}", number));
            for (int frame = 0; frame < 45; ++frame) {
                // Fired again in each frame, so there is no moment of the attack at which a
                // gesture could slip in unnoticed.
                player->animator->trigger("Activable");
                player->animator->trigger("Shieldreaction");
                frames();
            }
            EXPECT_THAT(player->events, ElementsAre("CheckPlayerAttack", fmt::format("Checkcollisions {}", number),
                                                    "Resetplayerattack", "Finishwalk"));
        }
    }
}

TEST_F(FighterTest, TheComputersAttackRepeatsWhileItsCountStaysSetAndEachRunsToItsEnd) {
    pair(0, 0, 1.8f);
    Animator& animator = *opponent->animator;
    // The Fighter's own handler sets this count to 0 when the attack ends. The handler below is
    // registered later and sets it back to 3, without which there would be a single attack.
    animator.setInt("AI_Attackcount", 3);
    // Against the rig's own habit of clearing it at the end.
    animator.onMessage("FinishofAIattack", [&animator] { animator.setInt("AI_Attackcount", 3); });
    for (int frame = 0; frame < 150; ++frame) {
        animator.trigger("Activable");
        animator.trigger("Shieldreaction");
        frames();
    }
    const std::vector<std::string> one{"CheckPlayerAttack", "Checkcollisions 3", "Resetplayerattack",
                                       "FinishofAIattack"};
    ASSERT_GE(opponent->events.size(), 2 * one.size());
    // Compares event by event against the repeating pattern, because the last round may be cut
    // short when the frames run out. Event 5, for example, must equal one[1].
    for (std::size_t i = 0; i < opponent->events.size(); ++i) EXPECT_EQ(opponent->events[i], one[i % one.size()]) << i;
}

TEST_F(FighterTest, AKnockDownHoldsUntilGetupAndARebindEndsASpecialMove) {
    pair();
    player->animator->trigger("Hittrigger5");
    // The noise of one pass is judged by the check in the next, after it has had a second to act.
    // The last noise is still fresh when Getup arrives and must not spoil it.
    for (int second = 0; second < 4; ++second) {
        wait(1);
        EXPECT_TRUE(player->liesOnTheFloor()) << second;
        for (const char* noise : {"Hittrigger1", "Activable", "Shieldreaction", "Startwalk", "Block_hit"})
            player->animator->trigger(noise);
    }
    player->animator->trigger("Getup");
    wait(1.5f);
    EXPECT_FALSE(player->liesOnTheFloor());

    player->events.clear();
    player->animator->trigger("Specialmove");
    wait(3);
    EXPECT_EQ(player->animator->stateName(), "special");
    player->animator->rebind();
    // Three seconds before the rebind and seven after it go past the eight at which the move would
    // have reported its end, so a count of 0 shows that it was really dropped.
    wait(7);
    EXPECT_EQ(player->count("Endofspecialmove"), 0);
    EXPECT_EQ(player->animator->stateName(), "idle");
}

TEST_F(FighterTest, WhateverHurtsThePlayerGivesTheControlsBack) {
    for (const char* blow : {"Hittrigger1", "Hittrigger2", "Hittrigger3", "Hittrigger4", "Block_hit"}) {
        SCOPED_TRACE(blow);
        pair();
        player->press(5);
        // Short enough that the blow arrives during the wind-up, which is why no Checkcollisions
        // may appear in the record. Resetplayerattack and Finishwalk must still come, or the
        // controls would stay locked.
        wait(0.1f);
        player->animator->trigger(blow);
        for (int frame = 0; frame < 30; ++frame) {
            frames();
            player->animator->trigger("Activable");
            player->animator->trigger("Shieldreaction");
        }
        EXPECT_THAT(player->events, ElementsAre("CheckPlayerAttack", "Resetplayerattack", "Finishwalk"));
    }
}

TEST_F(FighterTest, RepeatingOneAttackLeavesTimeForTheAnswer) {
    for (int number = 1; number <= 10; ++number) {
        pair();
        // Each blow that lands throws the opponent back to the start, makes it reel and orders
        // attack 4 anew. That answer can land only if the pause between two of the player's blows
        // is longer than the reaction and the wind-up together.
        player->animator->onMessage("Checkcollisions", [this] {
            opponent->animator->rebind();
            opponent->animator->trigger("Hittrigger4");
            opponent->animator->setInt("AI_Attackcount", 4);
        });
        for (int frame = 0; frame < 90; ++frame) {
            // Pressing in each frame sets the count again as soon as the attack has cleared it,
            // which gives the fastest repetition possible.
            player->press(number);
            frames();
        }
        EXPECT_GE(opponent->count("Checkcollisions 4"), 1) << number;
    }
}

TEST_F(FighterTest, StepsCarryTheRootWhileTheFeetStayOnTheFloor) {
    pair(0, 0, 5);
    player->animator->trigger("Startwalk");
    opponent->animator->trigger("Startreversewalk");
    frames();
    // Sent one frame into the step. The opponent must still finish it, moving from 5 to beyond 5.4
    // and reporting Finishwalk.
    opponent->animator->trigger("Stopwalk");
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 left = player->at("FootL"), right = player->at("FootR");
        frames();
        const auto slid = [](Vec3 from, Vec3 to) { return std::abs(to.x - from.x); };
        // One foot may swing, but the slower of the two has to stay planted, moving less than 0.02
        // in a frame while the root travels on.
        EXPECT_LT(std::min(slid(left, player->at("FootL")), slid(right, player->at("FootR"))), 0.02f) << frame;
        EXPECT_GT(std::min(left.y, right.y), -1.02f + art::robotProportions(0).ankle);
    }
    EXPECT_GT(player->x(), 0.5f);
    EXPECT_GT(opponent->x(), 5.4f);
    EXPECT_THAT(player->events, ElementsAre("Walksound", "Finishwalk"));
    EXPECT_THAT(opponent->events, ElementsAre("Walksound", "Finishwalk"));
}

TEST_F(FighterTest, AStepRestartsStopsAndIsReportedOverEvenIfItNeverBegan) {
    pair(0, 0, 5);
    Animator& animator = *player->animator;
    animator.trigger("Startwalk");
    wait(0.2f);
    animator.trigger("Stopwalk");
    // Stop and start arrive in the same frame. The step must begin again, so its time falls from
    // about 0.2 to nearly zero instead of running on.
    animator.trigger("Startwalk");
    frames();
    EXPECT_EQ(animator.stateName(), "stepForward");
    EXPECT_LT(animator.stateTime(), 0.05f);
    animator.trigger("Stopwalk");
    wait(0.5f);
    EXPECT_EQ(player->count("Finishwalk"), 0);
    // No Finishwalk has come so far; setting Walk must bring exactly one by the next frame, as a
    // caller waiting for it would otherwise wait on.
    animator.setBool("Walk", true);
    frames();
    EXPECT_EQ(player->count("Finishwalk"), 1);
}

TEST_F(FighterTest, EveryRobotPlaysItsSetPiecesToTheirEnd) {
    for (int robot = 0; robot < art::kRobotCount; ++robot) {
        SCOPED_TRACE(art::kRobotNames[robot]);
        pair(robot * art::kModeCount, robot * art::kModeCount, 2);
        player->animator->trigger("Startintro");
        wait(3);
        EXPECT_EQ(player->animator->stateName(), "idle");

        player->animator->trigger("Specialmove");
        // The index counts from 1, so robot 0 asks for reaction 1.
        opponent->animator->setInt("SpecialmoveIndex", robot + 1);
        opponent->animator->trigger("Specialmovereaction");
        for (int second = 0; second < 8; ++second) {
            wait(1);
            // The difference keeps its sign, so the robots may neither come too close nor change
            // sides.
            EXPECT_GT(opponent->x() - player->x(), 1);
            for (const char* noise : {"Hittrigger1", "Activable", "Shieldreaction", "Startwalk", "Block_hit"})
                player->animator->trigger(noise);
        }
        EXPECT_TRUE(opponent->liesOnTheFloor());
        wait(2);
        // The record also spans the intro, so neither that nor the noise during the move may leave
        // an event of its own.
        EXPECT_THAT(player->events, ElementsAre("Endofspecialmove", "Resetplayerattack"));
        EXPECT_NEAR(player->times["Endofspecialmove"], 8, 0.25f);
        // Two seconds after the move is over the opponent is still down, as only Getup raises it.
        EXPECT_TRUE(opponent->liesOnTheFloor());

        opponent->animator->trigger("Getup");
        player->animator->trigger("Dead");
        wait(1.5f);
        EXPECT_FALSE(opponent->liesOnTheFloor());
        EXPECT_TRUE(player->liesOnTheFloor());
    }
}

TEST_F(FighterTest, PreviewRobotsOfAnySizeHitEachOtherAndChainTheirAttacks) {
    for (int number = 1; number <= 10; ++number) {
        // These robots are built without a Fighter, so nothing is recorded or cleared for them,
        // and the handlers below do the chaining and counting.
        Object& zone = world().add("Zone");
        Object &small = zone.addChild("Small"), &large = zone.addChild("Large", {2.1f, 0, 0});
        small.localRotation = fromEuler({0, 90, 0});
        large.localRotation = fromEuler({0, -90, 0});
        Animator& animator = *buildDuelRobot(small, kSmallest, Side::Player).animator;
        buildDuelRobot(large, kLargest, Side::Opponent);
        int hits = 0;
        const auto attack = [&] { animator.trigger(fmt::format("Attacktrigger{}", number)); };
        // Triggers the next attack as the last one ends; this is the chain under test.
        animator.onMessage("FinishofAIattack", attack);
        animator.onMessage("Checkcollisions", [&] {
            hits += glm::distance(small.find("Combohit")->position(), large.find("Damage")->position()) <= 1;
        });
        attack();
        wait(2);
        // One attack strikes once, so a second hit within two seconds needs a second attack.
        EXPECT_GE(hits, 2) << number;
        zone.destroy();
    }
}

TEST_F(FighterTest, ARebindDoesNotMakeThePoseJump) {
    pair();
    player->animator->trigger("Hittrigger5");
    wait(1);
    // Taken while the robot lies down, just before the rebind. One frame later the head may have
    // moved by less than 0.3, so the way back to standing has to be blended.
    const Vec3 head = player->at("Head");
    player->animator->rebind();
    frames();
    EXPECT_LT(glm::distance(head, player->at("Head")), 0.3f);
    wait(0.5f);
    EXPECT_FALSE(player->liesOnTheFloor());
}

TEST_F(FighterTest, ABrokenFileIsNamedWithItsFieldAndTheFightGoesOn) {
    const std::array<std::array<const char*, 3>, 4> cases{{
        {"moves/poses.json", R"({"guard": {"chest": [1, 2]}})", "guard.chest"},
        {"moves/clips.json", R"({"idle": [{"t": 1}, {"t": 0.5}]})", "idle[1].t"},
        {"moves/blows.json", R"({"jab": {"limb": "tail"}})", "jab.limb"},
        {"moves/performances.json", R"({"Boyanepote": {"taunt": "juggle"}})", "Boyanepote.taunt"},
    }};
    for (const auto& [file, text, field] : cases) {
        // Assigning the whole map also puts the previous case's file back, leaving one broken file
        // at a time.
        options.replacedAssets = {{file, text}};
        restart();
        pair();
        player->press(1);
        opponent->animator->trigger("Specialmove");
        // Long enough for the special move, which ends at about 8 seconds.
        wait(8.5f);
        // Exactly one report is expected, although two robots are built from the same data.
        EXPECT_EQ(logged.count(fmt::format("{}: {}", file, field)), 1) << file;
        EXPECT_EQ(player->count("Checkcollisions 1"), 1);
        EXPECT_EQ(opponent->count("Endofspecialmove"), 1);
        EXPECT_TRUE(std::isfinite(player->strikePoint->position().x));
    }
}

} // namespace
} // namespace ib::test
