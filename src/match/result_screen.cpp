/*
 * Builds the result page each time the component is shown. It closes the match's statistics, fills
 * in the fighters, opens the win or loss panel, pays a win, and then counts the rows up. The
 * statistics are static and shared with the running match, so they have to be zeroed before the
 * next one. Ads, ambience and the row punch run on timers, which a rematch cancels together.
 */
#include "match/result_screen.h"

#include "match/fight_button.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/match_mode.h"
#include "match/next_fight.h"
#include "match/online_room.h"
#include "match/versus_page.h"
#include "platform/core/clocks.h"
#include "platform/device/analytics.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/config_service.h"
#include "shell/fight_audio.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

#include <cmath>

namespace ib {

namespace {

// Hits are counted singly and shown as points: 3 perfect hits become 300.
constexpr int kPointsPerHit = 100;
constexpr float kRowStagger = 0.1f;
constexpr float kStampScale = 0.65f;

void Playambiencesound() {
    menuSound(&Menusoundmanager::Playerambiencesound);
}

void Showlevelcompletead() {
    reportPage(ConfigService::LEVELCOMPLETE_page);
}

void Showlevelfailad() {
    reportPage(ConfigService::LEVELFAIL_page);
}

} // namespace

void Checklevelstatus::created() {
    Obj = this;
}

void Checklevelstatus::zeroStatistics() {
    // The values outlive this component. Battle time is added to rather than set, so without this
    // reset the last match's seconds would count again.
    Setprizevalue = Setperfectvalue = Setfirststrikevalue = Setmaxcombovalue = 0;
    Setbattletimevalue = Setknockdownvalue = Settotalcoinsvalue = 0;
}

void Checklevelstatus::shown() {
    // The fight may have left time slowed or sound paused, and the result needs both running.
    frameClock().timeScale = 1;
    audio().paused = false;
    if (Soundmanager::Obj) {
        Soundmanager::Obj->Checklevelstatussounds();
        startTimer("Playambiencesound", 4, Playambiencesound);
    }
    hideAll({_Starset, Playerknockoutimg, AIplayerknockoutimg, _diamondfail, _diamondsetcomplete});
    hideAll({_Sharepopupobj, _Ratepopupobj, RematchPopUp, RematchWaiting, UIcontrol::Obj->Tournamentcupset});
    UIcontrol::Obj->Pausebtn->localScale = {};
    Gotoupgradenow = false;
    // Sets the prize that showWin pays, so it must run before it.
    closeStatistics();
    showFighters();

    showPanel(Islevelcomplete);
    if (Islevelcomplete) {
        showWin();
    } else {
        showLoss();
    }
    // Stored in the frame that pays the prize: closing the game here must not leave the final to be won again.
    Checktournamentmatchstatus();
    trackEvent("Levelselction", fmt::format("Level{}", NextFight::Selectedlevelbyuser),
               Islevelcomplete ? "Completed" : "Failed");

    // 125 seconds show as 2 and 05. These two rows are written directly, as animateStatistics does
    // not count them up.
    showRow(kMinutes, std::to_string(std::abs(Setbattletimevalue / 60)));
    showRow(kSeconds, fmt::format("{:02}", std::abs(Setbattletimevalue % 60)));
    // Read after showWin, so the total already includes the prize.
    _Goldcounttext->text = std::to_string(storeManager::getGold());
    _Trophiestext->text = std::to_string(prefs().getInt(storeManager::Totaltrophieswon));
    // The other device may have reached its result first.
    if (OnlineMatch::current && OnlineMatch::current->isRematchOffered) showRematchConfirmPop();
}

void Checklevelstatus::closeStatistics() {
    Setprizevalue = NextFight::Rewardvalue;
    Settotalcoinsvalue = 0;
    Setbattletimevalue += UIcontrol::Obj->secondsFought();
    // Scales in place, so this may run once per match only: a second pass would turn 3 hits into
    // 30000 instead of 300.
    for (int* hits : {&Setperfectvalue, &Setfirststrikevalue, &Setmaxcombovalue}) *hits *= kPointsPerHit;
}

void Checklevelstatus::showFighters() {
    // Allchars needs a picture for each slot that can fight, since at() throws for a missing one.
    Playercharimg->picture = Allchars.at(slotOf(Leveltarget::Playerselected, Leveltarget::Playermode));
    AIplayercharimg->picture = Allchars.at(slotOf(Leveltarget::AIplayerselected, Leveltarget::AIplayermode));
    // Without a versus page, flags and names keep what they had.
    if (const Versuspage* versus = Versuspage::mee) {
        Playerflag->picture = versus->Playerflagimage->picture;
        AIplayerflag->picture = versus->AIplayerflagimage->picture;
        Playername->text = versus->Playernametext->text;
        AIplayername->text = versus->AIplayernametext->text;
    }
}

void Checklevelstatus::showPanel(bool won) {
    showAll({UIcontrol::Obj->Levelcompletecanvas, Completset}, won);
    showAll({UIcontrol::Obj->Levelfailcanvas, Failset}, !won);
    tween::moveFrom(won ? *Completset : *Failset, {.y = 1500}, {.time = 1, .ease = Ease::OutBack, .local = true});
}

void Checklevelstatus::showWin() {
    // Taken before the first payout, because the difference from it becomes the total shown.
    const int goldBefore = storeManager::getGold();
    Chekcstars();
    Levelsunlock();
    if (NextFight::Istournamentmatch) payTournament();
    payOtherModes();
    // The total is what this result paid: nothing for a replay, whatever the level's prize.
    Settotalcoinsvalue = storeManager::getGold() - goldBefore;
    Showcompletepage();
    startTimer("Showlevelcompletead", ConfigService::LcAdDelay, Showlevelcompletead);
    Isfromlevelcomplete = true;
}

void Checklevelstatus::showLoss() {
    Showlevelfail();
    startTimer("Showlevelfailad", ConfigService::LfAdDelay, Showlevelfailad);
    Isfromlevelfail = true;
}

void Checklevelstatus::Showcompletepage() {
    Cashicon->show();
    // The knockout stamp goes on the loser: the opponent here, the player in Showlevelfail.
    showVerdict("YOU WON!", "CONTINUE", *AIplayerknockoutimg);
    // Unlike the level's gold, this is raised for a replayed level too.
    raiseAccountScore();
    animateStatistics(Settotalcoinsvalue);
}

void Checklevelstatus::Showlevelfail() {
    Cashicon->hide();
    showVerdict("YOU LOSE!", "RETRY", *Playerknockoutimg);
    // A loss pays nothing, so the total stays at 0 while the prize row still counts up to
    // Setprizevalue.
    animateStatistics(0);
    if (NextFight::Istournamentmatch) {
        showAll({_diamondfail, Homebtn});
        _diamondfailtext->text = std::to_string(0);
        // A lost tournament match cannot be retried, so Home takes the place of Continue.
        Continuebtn->hide();
        trackEvent("Tournament", fmt::format("Tournament {}", NextFight::Tournamentnumber + 1), "Tournament lost");
    }
    // The daily challenge has one try a day, so it offers no retry.
    if (NextFight::Isdailychallenge) Continuebtn->hide();
    // An earlier rematch request may have left the button disabled.
    rematchBtn->interactable = true;
    rematchBtn->object().setShown(isTableMatch());
    if (isTableMatch()) trackEvent("Multiplayer", "Match lost");
}

void Checklevelstatus::showVerdict(const char* title, const char* button, Object& stamp) {
    Leveltext->text = localised(title);
    Buttontext1->text = Buttontext2->text = localised(button);
    // Made transparent before it is shown, or the stamp would be visible at full strength until
    // the fade begins.
    stamp.tint.a = 0;
    stamp.show();
    stamp.get<UI_Control>()->FadeIn(0.15f, 0.25f, 0, 1);
    tween::scaleTo(stamp, {.x = kStampScale, .y = kStampScale}, {.time = 0.25f, .ease = Ease::OutElastic});
}

void Checklevelstatus::animateStatistics(int totalCoins) {
    float delay = 0;
    for (Object* row : Animobjs) {
        tween::moveFrom(*row, {.y = 1000}, {.time = 0.25f, .delay = delay, .local = true});
        delay += kRowStagger;
    }
    // Each row's punch follows its own slide. The fourth row slides from 0.3 to 0.55 seconds and
    // is punched at 0.8, as both loops use the same stagger.
    startTimer("Scaleit", 0.5f, &Checklevelstatus::Scaleit);

    const auto countUp = [this](Row row, int value, float wait) {
        // Written at once, or the old text would stay until the delayed tween starts.
        showRow(row, "0");
        // The tween runs over a share from 0 to 1, not over the value itself. For 250, a share of
        // 0.5 shows 125, and the final share of 1 gives exactly 250.
        tween::value(object(), 0, 1, {.time = 1, .delay = wait, .ease = Ease::OutQuad},
                     [=, this](float share) { showRow(row, std::to_string(std::llround(double(share) * value))); });
    };
    countUp(kPrize, Setprizevalue, 0);
    countUp(kPerfect, Setperfectvalue, 0.15f);
    countUp(kFirstStrike, Setfirststrikevalue, 0.3f);
    countUp(kCombos, Setmaxcombovalue, 0.45f);
    countUp(kKnockDowns, Setknockdownvalue, 0.6f);
    countUp(kTotalCoins, totalCoins, 0.6f);
}

void Checklevelstatus::showRow(Row row, const std::string& text) {
    // Both panels get the text, so the caller need not know which is open. Both lists must cover
    // the Row order, since at() throws past their end.
    Leveltexts.at(row)->text = Levelfailtext.at(row)->text = text;
}

void Checklevelstatus::Scaleit() {
    float delay = 0;
    for (Object* row : Animobjs) {
        tween::punchScale(*row, {0.5f, 0.5f, 0}, {.time = 0.1f, .delay = delay, .ease = Ease::OutBack});
        delay += kRowStagger;
    }
}

} // namespace ib
