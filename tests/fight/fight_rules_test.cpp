// The rules of a fight, on robots without clips: the tests fire the clips' events themselves.
#include "support/engine_test.h"

#include "fight/animation_events.h"
#include "fight/fight_camera.h"
#include "fight/hit_models.h"
#include "fight/opponent_robot.h"
#include "fight/player_robot.h"
#include "fight/robot_sounds.h"
#include "match/match_controller.h"
#include "match/result_screen.h"
#include "match/versus_page.h"
#include "menus/level_select.h"
#include "platform/graphics/trail.h"
#include "platform/motion/animator.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

namespace ib::test {
namespace {

using State = AIplayercontroller::Enemystatus;
using testing::ElementsAre;

// Stands in for the connection to the other device: it keeps what the fight sends for the tests to
// read, and the tests set whether this device is the master.
struct RecordingLink : FightLink {
    std::vector<FightAction> sent;
    bool isMaster = true;

    void sendPlayerActions(const FightAction& action) override { sent.push_back(action); }
    void sendFatalButtonEnableEvent(bool) override {}
    bool isMasterClient() const override { return isMaster; }
    bool hasOpponent() const override { return true; }
};

// Makes one blueprint per robot for either side of the fight. The two controller classes name
// their animator and special-move path differently, so the caller passes those fields as member
// pointers.
template <class Controller, class Hits>
std::vector<Blueprint> dummies(Ref<Animator> Controller::*animator, Ref<Object> Controller::*specialPath) {
    std::vector<Blueprint> robots;
    for (int robot = 0; robot < kRobotCount; ++robot) {
        // Captures by copy, because the blueprints are run after this function has returned.
        robots.emplace_back([=](Object& root) {
            auto& controller = root.add<Controller>();
            Object& model = root.addChild("model");
            Object& path = root.addChild("path");
            path.addChild("point", {0, 1, -3});
            controller.Selectname = Playernames(robot);
            controller.*animator = model.add<Animator>();
            // One path with a single point serves the intro, the finish and the special move
            // alike.
            controller.Introcam = controller.Finishcam = controller.*specialPath = path;
            model.add<Hits>();
            auto& events = model.add<Hitcontroller>();
            events.Isplayer = std::is_same_v<Controller, Playermovement>;
            // The fist is listed so that a blow can land by its position; the reach test moves it
            // by name.
            events.Allobjs = {model, model.addChild("fist")};
        });
    }
    return robots;
}

struct Fight : EngineTest {
    Ref<Leveltarget> match;
    Ref<Playermovement> player;
    Ref<AIplayercontroller> opponent;

    /// By default 500 health against 900: a blow costs 25.
    void start(int playerSlot = 4, int opponentRobot = 0, int opponentHealth = 900) {
        // These are statics and outlive a test, so each start sets them anew, and does so before
        // the match begins.
        Leveltarget::Playerselected = robotOfSlot(playerSlot);
        Leveltarget::Playermode = modeOfSlot(playerSlot);
        Selectlevel::AIindex = opponentRobot;
        Selectlevel::AIhealth = opponentHealth;
        Selectlevel::Attackstring = "1_3_1_1";
        match = world().add("match").add<Leveltarget>();
        // The three modes get the same dummies, so the mode of the chosen slot makes no difference
        // to what is built.
        match->Playermode0 = match->Playermode1 = match->Playermode2 =
            dummies<Playermovement, Playerhitcontroller>(&Playermovement::Playeranim, &Playermovement::Camposcontainer);
        match->AIplayermode0 = match->AIplayermode1 = match->AIplayermode2 =
            dummies<AIplayercontroller, AIhitcontroller>(&AIplayercontroller::AIplayeranim,
                                                         &AIplayercontroller::Specialmovecam);
        match->Playerpos = world().add("left", {-0.75f, -1, 0});
        match->AIplayerpos = world().add("right", {0.75f, -1, 0});
        match->Maincam = world().add("rig").addChild("camera").add<Camfollow>();
        match->Startgamenow();
        // The match has its controllers after Startgamenow, so the references are taken here and
        // not earlier.
        player = match->_playermovement;
        opponent = match->_AIplayercontroller;
        endIntro();
    }
    void endIntro() {
        // No clip runs that could end the intro, so its flags are cleared by hand. A test that
        // goes on into a later round and needs the intro over has to call this again.
        match->Isintro = opponent->Isintro = false;
        player->Finddistance();
        // Every finisher floors the opponent.
        opponent->Falldownsetvalue = 100;
    }
    // Sends the three events of an attack clip in order: the attack opens, the blow is tested, the
    // attack closes. Tests that need something to happen in between send the events one by one.
    static void strike(RobotController& robot, int attack) {
        robot.model().send("CheckPlayerAttack");
        robot.model().send("Checkcollisions", {attack});
        robot.model().send("Resetplayerattack");
    }
    void standApart(float distance) {
        // Places the robots evenly about the centre. A negative distance swaps their sides.
        player->model().localPosition.x = -distance / 2;
        opponent->model().localPosition.x = distance / 2;
    }
    HitModel& own() { return *player->_playerhitcontroller; }
    HitModel& other() { return *opponent->_AIhitcontroller; }
    static std::pair<int, int> wins() { return {Leveltarget::Noofplayerwin, Leveltarget::NoofAIplayerwin}; }
};

TEST(DamageTable, RoundsInSinglePrecision) {
    // The five values are 5 to 7 percent of the health in half-percent steps, cut down to whole
    // numbers: 5.5 percent of 4500 is 247.5 and gives 247. For 600 that step is 33 on paper; the
    // expected 32 pins the single-precision result.
    EXPECT_THAT(Leveltarget::Showvalues(100), ElementsAre(5, 5, 6, 6, 7));
    EXPECT_THAT(Leveltarget::Showvalues(600), ElementsAre(30, 32, 36, 39, 42));
    EXPECT_THAT(Leveltarget::Showvalues(4500), ElementsAre(225, 247, 270, 292, 315));
}

TEST_F(Fight, BlocksShieldsAndPowerPunchesDecideTheDamage) {
    struct Case {
        bool playerStrikes;
        int attack;
        bool blocked, shielded, powered;
        float loss;
    };
    // A plain blow costs 25. Power doubles attack 7 to 50 but leaves the opponent's attack 3 at
    // 25. A block takes away the whole of attacks 2 and 9, yet lets 13 through from attack 5 and
    // 12 from attack 10; a shield stops the blow entirely, powered or not.
    for (const Case& c : {Case{true, 1, false, false, false, 25},
                          {true, 7, false, false, true, 50},
                          {true, 2, true, false, false, 0},
                          {true, 5, true, false, false, 13},
                          {true, 5, false, true, true, 0},
                          {false, 3, false, false, true, 25},
                          {false, 9, true, false, false, 0},
                          {false, 10, true, false, false, 12},
                          {false, 10, false, true, false, 0}}) {
        // Each case gets a new engine and a new match, so no block, shield or lost health carries
        // over.
        restart();
        start();
        (c.playerStrikes ? opponent->Isblocking : player->Isblocking) = c.blocked;
        if (c.shielded) c.playerStrikes ? opponent->AI_Enableshieldnow() : player->Enableshieldnow();
        if (c.powered) c.playerStrikes ? player->Enablepowerpunch() : opponent->AI_Enablepowerpunch();
        c.playerStrikes ? strike(*player, c.attack) : strike(*opponent, c.attack);

        const HitModel& victim = c.playerStrikes ? other() : own();
        EXPECT_EQ(victim.Initialhealth - victim.Health, c.loss) << "attack " << c.attack;
        // Isready marks a robot that has been floored. A block does not prevent that, a shield
        // does.
        EXPECT_EQ(victim.Isready, isFinisher(c.attack) && !c.shielded) << "attack " << c.attack;
    }
}

TEST_F(Fight, BlowLandsWithinReachOrWhenTheFistArrives) {
    start(slotOf(12, 0), 14, 500);
    // The cases below are laid around this reach, so it is pinned first; a changed table would
    // otherwise make them meaningless.
    ASSERT_FLOAT_EQ(player->Distancebetweenotherplayer, 1.4f);
    struct Case {
        float apart, fist;
        bool lands;
    };
    // At 1.39 apart the blow is within the reach of 1.4, at 1.41 it is not. At 2 apart the fist
    // decides: at 1.8 it is 0.2 from the opponent and lands, at 1.75 it is 0.25 away and misses.
    // At -3 the player has passed the opponent, and the blow counts as within reach.
    for (const Case& c : {Case{1.39f, 0, true}, {1.41f, 0, false}, {2, 1.8f, true}, {2, 1.75f, false}, {-3, 0, true}}) {
        standApart(c.apart);
        player->model().find("fist")->localPosition.x = c.fist;
        const float before = other().Health;
        strike(*player, 1);
        EXPECT_EQ(other().Health < before, c.lands) << c.apart << " apart, fist at " << c.fist;
    }
}

TEST_F(Fight, RobotThatIsHitFirstLandsNothingWithThatAttack) {
    start();
    // Opens the player's attack without testing the blow yet. The opponent's hit comes in between
    // and spoils it, so the collision event that follows costs nothing; the next full attack lands
    // again.
    player->model().send("CheckPlayerAttack");
    strike(*opponent, 1);
    player->model().send("Checkcollisions", {1});
    EXPECT_EQ(other().Health, 900);
    strike(*player, 1);
    EXPECT_EQ(other().Health, 875);
}

TEST_F(Fight, LineKeepsTheRobotsApartAndInsideTheArena) {
    start();
    standApart(0.2f);
    frames();
    // Robots placed 0.2 apart are pushed out to 1.8 / 1.3, about 1.385, within the frames run
    // here.
    EXPECT_NEAR(opponent->model().position().x - player->model().position().x, 1.8f / 1.3f, 1e-4f);
    player->model().localPosition = {-9, 3, 1};
    opponent->model().localPosition.x = 9;
    frames();
    // Height and depth are put back as well as x: the 3 and 1 set above become -0.9 and 0, and -9
    // is held at the arena's edge, -6.5.
    EXPECT_EQ(player->model().position(), Vec3(-6.5f, -0.9f, 0));
    EXPECT_EQ(opponent->model().position().x, 6.5f);
    EXPECT_FLOAT_EQ(match->Maincam->Offsetz, 9 / 1.1f);
}

TEST_F(Fight, OpponentIdlesAttacksAndBacksOffAfterAKnockDown) {
    start();
    // The first decision falls between 0.85 and 1 s after the start, so the two waits stand on
    // either side of it.
    wait(0.85f);
    EXPECT_EQ(opponent->Currentstate, State::Idle);
    wait(0.15f);
    EXPECT_EQ(opponent->Currentstate, State::Attack);
    EXPECT_NE(opponent->AIplayeranim->getInt("AI_Attackcount"), 0);

    // Attack 5 floors the player, and the opponent must turn to backing off within the same call.
    // After 1.4 s the player is up, and the walk's timer must have gone with the state.
    strike(*opponent, 5);
    EXPECT_EQ(opponent->Currentstate, State::Moveback);
    wait(1.4f);
    EXPECT_FALSE(own().Isready);
    EXPECT_EQ(opponent->Currentstate, State::Idle);
    EXPECT_FALSE(opponent->hasTimer("Reversewalkanim"));
}

TEST_F(Fight, FullMeterStartsTheOpponentsSpecialMoveWhichTakesAQuarterOfItsOwnHealth) {
    start();
    // One over the target fills the meter; the move itself begins within the next 1.1 s, not at
    // once.
    opponent->Fatalmovecount = opponent->Fatalmovetarget + 1;
    wait(1.1f);
    ASSERT_TRUE(player->Isspecialmove && opponent->Isspecialmove);
    opponent->model().send("Endofspecialmove");
    // The damage follows the striker's health and not the victim's: 900 / 4 = 225, which leaves
    // 275 of 500.
    EXPECT_EQ(own().Health, 500 - 900 / 4);
    wait(0.8f);
    EXPECT_FALSE(player->Isspecialmove || opponent->Isspecialmove);
}

TEST_F(Fight, KnockDownSoonAfterTheOpponentsSpecialMoveKeepsThePlayerDownItsFullTime) {
    start();
    opponent->model().send("Endofspecialmove");
    wait(1.5f);
    strike(*opponent, 10);
    ASSERT_TRUE(own().Isready);
    // The special move's own get-up was due 2 s after it; the knock-down's, 1.25 s after the blow, replaces it.
    wait(1);
    // Now 2.5 s after the special move: past its get-up at 2 s, but short of the knock-down's at
    // 2.75 s. The next wait reaches 2.85 s.
    EXPECT_TRUE(own().Isready);
    wait(0.35f);
    EXPECT_FALSE(own().Isready);
    EXPECT_FALSE(own().hasTimer("Getup"));
}

TEST_F(Fight, RoundIsCountedOnceWhateverLandsAfterItsEnd) {
    start();
    // With 1 health each, the player's blow ends the round. The opponent's blow and the direct
    // call after it would each end it again if the finished round still took hits.
    own().Health = other().Health = 1;
    strike(*player, 1);
    strike(*opponent, 1);
    player->_playerhitcontroller->MakePlayerDeadnow();
    EXPECT_EQ(own().Health, 1);
    wait(3);
    EXPECT_EQ(wins(), std::pair(1, 0));
    EXPECT_FALSE(match->isDecided());

    wait(5);
    endIntro();
    // The second win decides the match. Health is then put back to 1 and struck once more, and the
    // count must stay at 2.
    opponent->_AIhitcontroller->MakeAIPlayerDeadnow();
    EXPECT_TRUE(match->isDecided());
    other().Health = 1;
    strike(*player, 1);
    wait(11);
    EXPECT_EQ(wins(), std::pair(2, 0));
    EXPECT_TRUE(Checklevelstatus::Islevelcomplete);
}

TEST_F(Fight, KnockOutOnTheFloorLeavesNothingBehindForTheNextRound) {
    start();
    strike(*opponent, 10);
    wait(0.1f);
    // The deadly blow lands 0.1 s after the knock-down, while the player is still on the floor, so
    // the knock-down and the defeat overlap.
    own().Health = 1;
    strike(*opponent, 1);
    wait(7.6f);
    // Rounds count from 0, so this is the second one. The first one's flags and timers must be
    // gone, and the animator must be running again.
    EXPECT_EQ(Leveltarget::Currentround, 1);
    EXPECT_EQ(own().Health, 500);
    EXPECT_FALSE(own().Isready || own().Ishurt || own().Isdead);
    EXPECT_TRUE(player->Playeranim->isEnabled());
    EXPECT_FALSE(opponent->hasTimer("Reversewalkanim"));
}

TEST_F(Fight, RoundStartCancelsWhatTheLastRoundLeftPending) {
    start();
    strike(*opponent, 10);
    frames();
    ASSERT_TRUE(own().hasTimer("Getup") && opponent->hasTimer("Reversewalkanim"));
    // Starts anew while the get-up and the walk back are still pending. If they lived on, they
    // would fire in the middle of the new round.
    match->Startgamenow();
    EXPECT_FALSE(own().Isready || own().Ishurt);
    EXPECT_FALSE(own().hasTimer("Getup"));
    EXPECT_FALSE(opponent->hasTimer("Reversewalkanim"));
}

TEST_F(Fight, OpponentStopsWalkingInWhenTheRoundEnds) {
    start();
    // At 6 apart the opponent has to walk in, which gives it the timer that the end of the round
    // must cancel.
    standApart(6);
    wait(1.1f);
    ASSERT_TRUE(opponent->hasTimer("Dashforward"));
    player->_playerhitcontroller->MakePlayerDeadnow();
    wait(0.6f);
    EXPECT_FALSE(opponent->hasTimer("Dashforward"));
}

TEST_F(Fight, ReviveReplaysTheLostRoundAtHalfHealthAgainstTheWornOpponent) {
    start();
    for (int round = 0; round < 2; ++round) {
        // Gives the opening, or the next round, time to get under way. The blow that follows wears
        // the opponent down by 25, and the shorter wait lets the loss be counted.
        wait(5);
        strike(*player, 1);
        player->_playerhitcontroller->MakePlayerDeadnow();
        wait(2.6f);
    }
    ASSERT_EQ(wins(), std::pair(0, 2));
    match->Revivesucceeded();
    // The revive takes back the last loss, so the match stands at 0 to 1 and the second round,
    // number 1, is played again. The player gets half of 500, while the opponent keeps 900 - 25 =
    // 875.
    EXPECT_EQ(wins(), std::pair(0, 1));
    EXPECT_EQ(Leveltarget::Currentround, 1);
    EXPECT_EQ(own().Health, 250);
    EXPECT_EQ(other().Health, 875);
}

TEST_F(Fight, AbandonedMatchStartsNoFurtherRound) {
    start();
    opponent->_AIhitcontroller->MakeAIPlayerDeadnow();
    // Comes between the knock-out and the moment it would be counted, so even the round already
    // won must not count.
    match->abandon();
    wait(20);
    EXPECT_EQ(wins(), std::pair(0, 0));
    EXPECT_TRUE(match->Isfinishmatch);
}

TEST_F(Fight, OpponentGettingUpIntoTheSpecialMoveLeavesTheRoundToItsBlow) {
    start();
    // The opponent is floored with 1 health left, so the special move's blow is sure to finish it.
    // The round must stay open until then and be counted once.
    other().Health = 1;
    opponent->model().send("FinishmovebyPlayer");
    EXPECT_FALSE(match->Isfinishmatch);
    wait(1.1f);
    ASSERT_TRUE(player->Isplayerspecialmove);
    player->model().send("Endofspecialmove");
    EXPECT_TRUE(other().Isdead);
    wait(3);
    EXPECT_EQ(wins(), std::pair(1, 0));
}

// Without a match there is nothing to measure health and meters against, but the model is readied all the same.
TEST_F(EngineTest, RobotWithoutAMatchStillReadiesItsModel) {
    Object& root = world().add("robot");
    auto& player = root.add<Playermovement>();
    Object& model = root.addChild("model");
    player.Playeranim = model.add<Animator>();
    Object& trail = model.addChild("trail");
    trail.add<Trail>(Color{1, 1, 1, 1}, 0.1f, 0.2f);
    Object& blockHit = model.addChild("Blockhit1");
    model.add<Playerhitcontroller>();
    auto& events = model.add<Hitcontroller>();
    auto& sounds = model.add<Particlehandler>();
    sounds.Initiatesound();

    auto& opponent = world().add("opponent").add<AIplayercontroller>();
    Object& theirs = opponent.object().addChild("model");
    opponent.AIplayeranim = theirs.add<Animator>();
    theirs.add<AIhitcontroller>();

    player.Startnow();
    opponent.Startnow(true);
    events.Hitcontrollerstart();
    sounds.Startnow();
    sounds.Showeffectnow();
    // Readying takes each model out from under its controller, and this must happen without a
    // match too.
    EXPECT_EQ(model.parent(), nullptr);
    EXPECT_EQ(theirs.parent(), nullptr);
    EXPECT_FALSE(trail.isShown() || blockHit.isShown());
    EXPECT_TRUE(player.Isintro);
    EXPECT_FALSE(sounds.hasTimer("Callfunc"));

    // Nor does a model without its event receiver flash for a special move.
    auto& bare = world().add("bare").add<Particlehandler>();
    bare.Initiatesound();
    bare.Startnow();
    bare.Showeffectnow();
    EXPECT_FALSE(bare.hasTimer("Callfunc"));
}

struct OnlineFight : Fight {
    RecordingLink& link = world().add("link").add<RecordingLink>();

    OnlineFight() {
        // The link and the multiplayer flag are set before start(), so that the match begins as an
        // online one. The link itself is a member, made after the base fixture has its world.
        FightLink::current = link;
        storeManager::isMultiPlayer = true;
        Versuspage::AIIndexvalue = 8;
        start();
        frames();
    }
};

TEST_F(OnlineFight, StrikersDeviceDecidesTheHealth) {
    strike(*opponent, 1);
    // The opponent is played on the other device, so its blow as seen here changes nothing; health
    // lost to it arrives in a record.
    EXPECT_EQ(own().Health, 500);
    player->model().send("Resetplayerattack");

    player->Player_Heavyattackcount = 3;
    player->Heavypunchnow();
    strike(*player, 3);
    // One record for the punch and one for the health. The opponent's blow above must have sent
    // none.
    ASSERT_EQ(link.sent.size(), 2u);
    EXPECT_THAT(link.sent[0].actions, ElementsAre("-1", "3", "-1", "-1", "-1", "-1"));
    EXPECT_EQ(link.sent[1].health, "875");
    EXPECT_EQ(link.sent[1].playerPosX, "-0.75");
    EXPECT_EQ(link.sent[1].fromAction, "checkHealth");
}

TEST_F(OnlineFight, RecordsOfOnePumpAreAllReplayedInOrder) {
    opponent->receive({.actions = {"-1", "-1", "-1", "-1", "1", "-1"}});
    opponent->receive({.actions = {"-1", "-1", "-1", "-1", "0", "0"}});
    // The peer writes from its own side, so the names and the signs are mirrored here: its player
    // at -2.5 is our opponent at 2.5, and its opponent at 1.5 is our player at -1.5. The health is
    // that of our player.
    opponent->receive({.playerPosX = "-2.5", .AIPosX = "1.5", .health = "475"});
    // Three records are waiting, and each call to frames() applies the next. Merging them would
    // lose the block, which is switched on by the first and off by the second.
    frames();
    EXPECT_TRUE(opponent->Isblocking);
    frames();
    EXPECT_FALSE(opponent->Isblocking);
    EXPECT_TRUE(opponent->AI_Isshieldenable);
    frames();
    EXPECT_EQ(own().Health, 475);
    EXPECT_EQ(opponent->model().position().x, 2.5f);
    EXPECT_EQ(player->model().position().x, -1.5f);
}

// Runs as master and as the other device, with the peer's answer coming at once or after 6 s.
struct DoubleKnockOut : OnlineFight, testing::WithParamInterface<std::tuple<bool, float>> {};

TEST_P(DoubleKnockOut, GoesToTheMasterClient) {
    const auto [isMaster, secondsUntilHeard] = GetParam();
    link.isMaster = isMaster;
    other().Health = 1;
    strike(*player, 1);
    // The knock-out is reported to the peer but not yet counted: the peer may have struck a deadly
    // blow of its own, so the score stays at 0 to 0 until it is heard.
    EXPECT_EQ(link.sent.back().fromAction, FightAction::kRoundOver);
    wait(secondsUntilHeard);
    EXPECT_EQ(wins(), std::pair(0, 0));

    // The peer reports our player beaten as well. Both devices must settle on the same winner, so
    // the master's player takes the round, and the robot that wins is not left dead.
    opponent->receive({.health = "-5"});
    opponent->receive({.fromAction = FightAction::kRoundOver});
    wait(3);
    EXPECT_EQ(wins(), isMaster ? std::pair(1, 0) : std::pair(0, 1));
    EXPECT_FALSE((isMaster ? own() : other()).Isdead);
}
INSTANTIATE_TEST_SUITE_P(OnlineFight, DoubleKnockOut, testing::Combine(testing::Bool(), testing::Values(0.f, 6.f)));

TEST_F(OnlineFight, ARecordCountsOnlyInItsOwnRound) {
    opponent->receive({.health = "0"});
    opponent->receive({.fromAction = FightAction::kRoundOver});
    // Arrives after the peer's end of round, so it belongs to the next one. It must wait there,
    // neither reviving the beaten player nor being lost, and show as 450 once the next round has
    // begun.
    opponent->receive({.health = "450"});
    wait(4);
    EXPECT_EQ(wins(), std::pair(0, 1));
    wait(5);
    EXPECT_EQ(own().Health, 450);

    // The other device is given up on, and then heard from after all.
    endIntro();
    standApart(1.5f);
    other().Health = 1;
    strike(*player, 1);
    // No answer comes from the peer, and after this wait the round is counted without it.
    wait(19);
    ASSERT_EQ(wins(), std::pair(1, 1));
    // These late records belong to the round that was closed without them. Applied to the current
    // one, they would cut the player's health to 25 and end it.
    opponent->receive({.health = "25"});
    opponent->receive({.fromAction = FightAction::kRoundOver});
    wait(1);
    EXPECT_EQ(own().Health, 500);
}

TEST_F(OnlineFight, NonsenseFromThePeerIsIgnored) {
    // Covers text that is no number, values that parse but are not finite, and values far out of
    // range. Each fills all the fields of a record, so health, position and the state of the match
    // must hold against the lot.
    for (const char* bad : {"nan", "inf", "1e30", "-1e30", "x", "99999999999"}) {
        opponent->receive({{bad, bad, bad, bad, bad, bad}, bad, bad, bad});
    }
    wait(1);
    EXPECT_EQ(own().Health, 500);
    EXPECT_EQ(opponent->model().position().x, 0.75f);
    EXPECT_FALSE(match->Isfinishmatch);
}

} // namespace
} // namespace ib::test
