/*
 * Carries each event card through its phases, keeping the event in preferences so that it outlasts
 * the run. A tick every second compares the clock with the stored start of the phase and moves the
 * card on; Setupdetails then redraws it from the stored values. The fight zone works on the card
 * it was opened from and adds points and stake there. A decided event waits for its result to be
 * opened, and Loadmatchnow wipes it and begins the next. The page at the end shows the cards and
 * leads back to the garage.
 */
#include "modes/duel_cards.h"

#include "menus/garage.h"
#include "menus/main_menu.h"
#include "menus/menu_entries.h"
#include "modes/duel_zone.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/device/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/robot_slot.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// "false" while the event is still to be set up, and once its prize is collected.
constexpr const char* kIsSetUp = "Duelwarkey";
constexpr const char* kStatus = "Statuskey";
constexpr const char* kEntered = "Matchenterkey";
constexpr const char* kFirstRobot = "AIchar1";
constexpr const char* kSecondRobot = "AIchar2";
constexpr const char* kSide = "Selectedplayer";
constexpr const char* kResult = "Matchresultkey";
constexpr const char* kMultiplier = "Matchrewardkey";
constexpr const char* kTarget = "Matchrewardtarget";
constexpr const char* kPoints = "Matchrewardspent";
constexpr const char* kStake = "MatchGoldspent";
constexpr const char* kChat = "Matchcharttext";
constexpr const char* kTitle = "MatchName";
// The start of the running phase. Upcoming and Ongoing share this key, so each change of phase has
// to write it anew.
constexpr const char* kPhaseStart = "Keyvalue";

constexpr std::size_t kNamePrefixLength = 5;
/// Between the two teams in the stored title, from which their names are read back.
constexpr std::string_view kVersus = " vs ";
constexpr int kLowestMultiplier = 2, kHighestMultiplier = 3;
constexpr int kTargetPerMultiplier = 1000;
constexpr float kNextEventSeconds = 3;

} // namespace

std::string Duelwarcontent::key(std::string_view prefix) const {
    return fmt::format("{}{}", prefix, Indexvalue);
}

void Duelwarcontent::created() {
    Indexvalue = parseInt(object().name.substr(kNamePrefixLength)).value();
    // Only absent values are filled in, so an event that was running when the game closed goes on.
    // A first-time card gets "false" for its set-up flag, which makes Setupdetails create an
    // event.
    storeIfAbsent(key(kStatus), "Upcoming");
    storeIfAbsent(key(kEntered), "Notentered");
    for (const char* prefix : {kIsSetUp, kResult, kChat, kTitle}) storeIfAbsent(key(prefix), "false");
    for (const char* prefix : {kFirstRobot, kSecondRobot, kSide, kMultiplier, kTarget, kPoints, kStake}) {
        storeIfAbsent(key(prefix), 0);
    }
}

void Duelwarcontent::shown() {
    const bool setUp = prefs().getText(key(kIsSetUp)) != "false";
    // The card was left between collecting a prize and loading the next event.
    const bool collected = !setUp && prefs().getText(key(kStatus)) == "Result";
    const bool damaged = setUp && !isIntact();
    if (damaged) log::warn("Duel-war card {} holds an event that cannot be played on; a new one begins", Indexvalue);
    // A collected event must go through Loadmatchnow: setUpEvent leaves the status alone, so the
    // new event would start out as "Result". Both branches end in Setupdetails, so the card is
    // drawn either way.
    collected || damaged ? Loadmatchnow() : Setupdetails();
    Testprint();
}

bool Duelwarcontent::isIntact() const {
    const auto isOneOf = [this](const char* prefix, std::initializer_list<std::string_view> values) {
        return std::ranges::find(values, prefs().getText(key(prefix))) != values.end();
    };
    // The fallback of -1 lies outside the range asked for, so a value out of bounds fails the test
    // instead of passing as a count.
    const auto isCount = [this](const char* prefix, int highest) {
        return storedInRange(key(prefix), 0, highest, -1) >= 0;
    };
    // A bad multiplier falls back to 0 and gives a target of 0, which the test below refuses; 3
    // expects exactly 3000. The robot slots are not tested here, as their getters fall back to
    // slot 0.
    const int expectedTarget =
        storedInRange(key(kMultiplier), kLowestMultiplier, kHighestMultiplier, 0) * kTargetPerMultiplier;
    return isOneOf(kIsSetUp, {"true"}) && isOneOf(kStatus, {"Upcoming", "Ongoing", "Result"}) &&
           isOneOf(kEntered, {"Notentered", "Entered"}) && isCount(kSide, 2) &&
           isCount(kPoints, std::numeric_limits<int>::max()) && isCount(kStake, std::numeric_limits<int>::max()) &&
           expectedTarget > 0 && storedInRange(key(kTarget), expectedTarget, expectedTarget, 0) == expectedTarget;
}

void Duelwarcontent::Setupdetails() {
    if (prefs().getText(key(kIsSetUp)) == "false") setUpEvent();
    // A phase whose start is lost would never end.
    if (!prefs().has(key(kPhaseStart))) StartTimer();

    const std::string status = prefs().getText(key(kStatus));
    const bool ongoing = status == "Ongoing";
    const bool decided = status == "Result";
    // This is set before timeLeft is asked for below, because the length of the phase depends on
    // it. It also ends the None that opening a result leaves behind.
    _Currentmatchstatus = ongoing ? Matchstatus::Ongoing : decided ? Matchstatus::Result : Matchstatus::Upcoming;

    hideAll({Collectrewardbtn, Matchloadnow, Matchrewardbtn, Youwintext, Youlosetext});
    showAll({Enterbtn, Endstext}, ongoing);
    showAll({Timertext->object(), Winrewardtext->object()});
    Starttext->setShown(!ongoing && !decided);
    Enterbtntext->setShown(!hasEntered());
    Fighttext->setShown(hasEntered());
    Bgimage->color = _Allcolors[ongoing ? 0 : 1];
    Timertext->text = hoursMinutesAndSeconds(timeLeft());
    Winrewardtext->text = fmt::format("{}X", multiplier());
    if (decided) offerResult();

    const std::string title = prefs().getText(key(kTitle));
    // The title is split at the first separator: "Reds vs Blues" has it at 4, so the second name
    // starts at 8. A title without one becomes the first name whole, and the second stays empty.
    const std::size_t middle = title.find(kVersus);
    _Teamname->text = title;
    _Teamonetext = title.substr(0, middle);
    _Teamtwotext = middle == title.npos ? "" : title.substr(middle + kVersus.size());
    Setcharimages();
}

void Duelwarcontent::setUpEvent() {
    prefs().setFlag(key(kIsSetUp), true);
    // The upper bound is exclusive, hence the + 1. The multiplier is stored before the target,
    // which is read back from it: 2 gives 2000.
    prefs().setInt(key(kMultiplier), rng().integer(kLowestMultiplier, kHighestMultiplier + 1));
    prefs().setInt(key(kTarget), multiplier() * kTargetPerMultiplier);
    for (const char* prefix : {kStake, kPoints, kSide}) prefs().setInt(key(prefix), 0);
    Setchattext("");
    const std::string& first = rng().pick(TeamNamesOne);
    prefs().setText(key(kTitle), fmt::format("{}{}{}", first, kVersus, rng().pick(TeamNameTwo)));
    StartTimer();
    Assignrandoplayers();
}

// The two draws are independent, so both sides can get the same slot.
void Duelwarcontent::Assignrandoplayers() {
    for (const char* prefix : {kFirstRobot, kSecondRobot}) prefs().setInt(key(prefix), rng().integer(0, kSlotCount));
}

void Duelwarcontent::Setcharimages() {
    if (!UpgradePage::mee) return;
    Player1->picture = UpgradePage::mee->_Allcharimgs.at(Getplayerindexvalue());
    Player2->picture = UpgradePage::mee->_Allcharimgs.at(GetAIplayerindexvalue());
}

// Hours are turned into minutes first. With 1 hour and 15 minutes set, the phase lasts 15 minutes;
// with 1 hour and 0, the larger value wins and it lasts 60. One of the two has to be above 0,
// since Sethealthofplayers divides by this length.
Countdown::Span Duelwarcontent::phaseLength() const {
    const bool upcoming = _Currentmatchstatus == Matchstatus::Upcoming;
    const double byHours = 60.0 * (upcoming ? Starttimerange : Endtimerange);
    const double byMinutes = upcoming ? StarttimeinMins : EndtimerinMins;
    const double minutes = byHours > 0 && byMinutes > 0 ? std::min(byHours, byMinutes) : std::max(byHours, byMinutes);
    return std::chrono::round<Countdown::Span>(std::chrono::duration<double, std::ratio<60>>(minutes));
}

// Built afresh on each call from the stored start and the present status, so a change of status
// changes the length measured against the same start.
Countdown Duelwarcontent::phase() const {
    return {key(kPhaseStart), phaseLength(), Countdown::ClockSetBack::Restart};
}

void Duelwarcontent::Testprint() {
    repeatTimer("ShowTimer", 0, 1, &Duelwarcontent::ShowTimer);
}

void Duelwarcontent::ShowTimer() {
    Timertext->text = hoursMinutesAndSeconds(timeLeft());
    Checktimerfinish();
}

// Phases move on only from here, once a second while the card is shown. A phase that ran out while
// the card was hidden is therefore ended at the next showing, and the following one gets its full
// length from then.
void Duelwarcontent::Checktimerfinish() {
    // A decided event stays decided, whatever the clock does.
    if (_Currentmatchstatus == Matchstatus::Result) return offerResult();
    if (_Currentmatchstatus == Matchstatus::None || !phase().isOver()) return;

    if (_Currentmatchstatus == Matchstatus::Upcoming) {
        prefs().setText(key(kStatus), "Ongoing");
        // Without a new start, the time already spent in Upcoming would count against Ongoing. The
        // status is stored first because Setupdetails reads it back.
        StartTimer();
        Setupdetails();
    } else if (Showselectedplayervalue() != 0 || stake() > 0) {
        // Only the field changes here; the next tick stores the status through offerResult. If the
        // card is hidden before that, the stored phase is still over and leads to the same
        // decision.
        _Currentmatchstatus = Matchstatus::Result;
    } else {
        Loadmatchnow();
    }
}

// Runs again on every tick until the result is opened, and writes the same values each time. With
// a target of 2000, 1999 points give "Notfinished" and 2000 give "Win".
void Duelwarcontent::offerResult() {
    // Decided by the points alone, whatever an earlier reading left.
    prefs().setText(key(kResult), points() >= target() ? "Win" : "Notfinished");
    prefs().setText(key(kStatus), "Result");
    hideAll({Timertext->object(), Winrewardtext->object(), Endstext, Enterbtn});
    Matchrewardbtn->show();
    Bgimage->color = _Allcolors[2];
}

void Duelwarcontent::Loadmatchnow() {
    // A delayed call may still be pending when shown() comes here directly; left alone, it would
    // replace the event that is about to be set up.
    cancelTimer("Loadmatchnow");
    prefs().setText(key(kStatus), "Upcoming");
    prefs().setText(key(kEntered), "Notentered");
    prefs().setText(key(kResult), "Notfinished");
    prefs().setFlag(key(kIsSetUp), false);
    Setupdetails();
}

void Duelwarcontent::Enterbuttonisclicked() {
    if (Selectplayerforduelwar* zone = Selectplayerforduelwar::Obj) {
        // The zone is given its card before it opens. A player who has already chosen a side goes
        // straight on to the fight.
        zone->Contentobj = this;
        zone->Openpage();
        if (hasEntered()) zone->Showfightzone();
    }
    if (Duelwarpage::Obj) Duelwarpage::Obj->closePage();
}

void Duelwarcontent::Matchresultbtnclikced() {
    // None stops the tick from calling offerResult, which would bring the reward button back and
    // hide what is shown here. The stored status stays "Result", so a card shown again offers its
    // result again.
    _Currentmatchstatus = Matchstatus::None;
    const bool won = isWon();
    Matchrewardbtn->hide();
    showAll({Collectrewardbtn, Youwintext}, won);
    showAll({Matchloadnow, Youlosetext}, !won);
    if (won) return;
    restartTimer("Loadmatchnow", kNextEventSeconds, &Duelwarcontent::Loadmatchnow);
    trackEvent("Robowar", "Lost match");
}

void Duelwarcontent::ClickedonCollectrewardsbtn() {
    // Clearing the set-up flag below is what limits the prize to one payment: a second tap finds
    // "false" and returns. A stake of 500 at 3X pays 1500.
    if (!isWon() || prefs().getText(key(kIsSetUp)) == "false") return;
    const int payout = Showrewardtoplayer();
    storeManager::AddGold(payout);
    Collectrewardbtn->hide();
    Matchloadnow->show();
    prefs().setFlag(key(kIsSetUp), false);
    restartTimer("Loadmatchnow", kNextEventSeconds, &Duelwarcontent::Loadmatchnow);
    trackEvent("Robowar", "Reward is added", fmt::format("Reward : {}", payout));
}

bool Duelwarcontent::hasEntered() const {
    return prefs().getText(key(kEntered)) != "Notentered" && Showselectedplayervalue() != 0;
}

bool Duelwarcontent::isWon() const {
    return prefs().getText(key(kResult)) == "Win";
}

bool Duelwarcontent::takesPunches() const {
    // The clock is asked as well as the status, which can lag behind it by a tick, or by longer
    // while the card is hidden.
    return _Currentmatchstatus == Matchstatus::Ongoing && !phase().isOver();
}

void Duelwarcontent::Setenterednow() {
    prefs().setText(key(kEntered), "Entered");
}

int Duelwarcontent::Showselectedplayervalue() const {
    return prefs().getInt(key(kSide));
}

void Duelwarcontent::Setselectedplayervalue(int value) {
    prefs().setInt(key(kSide), value);
}

std::string Duelwarcontent::Getchattext() const {
    return prefs().getText(key(kChat));
}

void Duelwarcontent::Setchattext(std::string_view text) {
    prefs().setText(key(kChat), text);
}

void Duelwarcontent::Addspendpointsnow(int Number, bool Isgold, int Goldcount) {
    // The clamped value is written back first, so that a negative stored one takes nothing from
    // the new points: -50 and 100 make 100, not 50. The stake is treated alike.
    prefs().setInt(key(kPoints), points());
    addToStored(key(kPoints), Number);
    if (!Isgold) return;
    prefs().setInt(key(kStake), stake());
    addToStored(key(kStake), Goldcount);
}

int Duelwarcontent::Getplayerindexvalue() const {
    return storedInRange(key(kFirstRobot), 0, kSlotCount - 1, 0);
}

int Duelwarcontent::GetAIplayerindexvalue() const {
    return storedInRange(key(kSecondRobot), 0, kSlotCount - 1, 0);
}

float Duelwarcontent::Sethealthofplayers() const {
    return float(timeLeft().count()) / float(phaseLength().count());
}

int Duelwarcontent::Showrewardtoplayer() const {
    // The stake is capped before the multiplication so that the product cannot overflow: with a
    // 32-bit int and 3X, it counts up to 715827882.
    return std::min(stake(), std::numeric_limits<int>::max() / multiplier()) * multiplier();
}

int Duelwarcontent::points() const {
    return std::max(prefs().getInt(key(kPoints)), 0);
}

int Duelwarcontent::target() const {
    return storedInRange(key(kTarget), 1, kHighestMultiplier * kTargetPerMultiplier,
                         multiplier() * kTargetPerMultiplier);
}

int Duelwarcontent::stake() const {
    return std::max(prefs().getInt(key(kStake)), 0);
}

int Duelwarcontent::multiplier() const {
    // An unusable value reads as 2 and never as 0, which Showrewardtoplayer relies on when it
    // divides by it.
    return storedInRange(key(kMultiplier), kLowestMultiplier, kHighestMultiplier, kLowestMultiplier);
}

void Duelwarpage::created() {
    Obj = this;
    MenuEntries::set(MenuEntries::DuelWar, *this, [this] { Openpage(); });
    object().hide();
}

void Duelwarpage::Openpage() {
    object().show();
    if (gameSelection::mee) gameSelection::mee->Hidecamera();
}

void Duelwarpage::Opengameselectionpage() {
    if (!gameSelection::mee) return;
    gameSelection::mee->openPage();
    gameSelection::mee->Showcamera();
}

// Undoes Openpage, which hid the garage's camera: the way back opens the garage and shows that
// camera again.
void Duelwarpage::backClose() {
    closePage();
    Opengameselectionpage();
}

} // namespace ib
