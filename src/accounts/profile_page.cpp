/*
 * Fills the page anew each time it is shown: account, record, robot and badges are read from the
 * save record and the stored preferences, and then the details slide in. The account part also
 * refreshes by itself whenever accountChanged fires. Closing puts the details back at kClosedX,
 * which is where the next opening starts its slide.
 */
#include "accounts/profile_page.h"

#include "accounts/auth_controller.h"
#include "accounts/own_record.h"
#include "accounts/save_file.h"
#include "menus/level_map.h"
#include "menus/main_menu.h"
#include "menus/robot_display.h"
#include "platform/graphics/camera.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kUnlitAlpha = 0.5f;

std::string storedCount(const char* key) {
    return std::to_string(prefs().getInt(key));
}

} // namespace

void Profilepage::created() {
    Obj = this;
    accountChanged.subscribe(*this, [this] { showAccount(); });
    object().hide();
}

void Profilepage::shown() {
    showAccount();
    showRecord();
    playPopupSound();
    UpdatePageStatus();
    showRobot();
    showBadges();
    // A slide still under way is stopped first, so that two tweens never move the panel at once.
    tween::stop(*Detailsset);
    tween::moveTo(*Detailsset, {.x = 0}, {.time = kSlideSeconds, .ease = Ease::Linear, .local = true});
}

void Profilepage::showAccount() {
    const SaveData& save = SaveData::Instance;
    // A phone account has no address: its number stands there.
    EMail->text = save.email;
    // With neither an address nor a signed-in user the text stays empty. The number is read only
    // if every link down to the user exists.
    if (const AuthController* account = AuthController::instance; save.email.empty() && account && account->auth) {
        if (const auto& user = account->auth->currentUser()) EMail->text = user->phoneNumber;
    }
    EMail->object().setShown(save.logedin);
    loginbtn->setShown(!save.logedin);
    _Alltexts[Name]->text = prefs().getText(storeManager::UserName);
}

void Profilepage::showRecord() {
    _Alltexts[OnlinePlayed]->text = storedCount(storeManager::Totalmultiplayermatchedplayed);
    _Alltexts[OnlineWon]->text = localised("({} WON)", storedCount(storeManager::Totalmultiplayermatchewon));
    _Alltexts[TournamentPlayed]->text = storedCount(storeManager::Totaltournamentmatchedplayed);
    _Alltexts[TournamentWon]->text = localised("({} WON)", storedCount(storeManager::Totaltournamentmatcheswon));
    _Alltexts[Trophies]->text = storedCount(storeManager::Totaltrophieswon);
    _Alltexts[Stars]->text = storedCount(storeManager::Totalstarscollected);
    Playerflag->picture = AllCountryFlags.at(storedFlagIndex(int(AllCountryFlags.size())));
    _Levenumber->text = " " + storedCount(Levelshandler::Levelsunlocked);
}

void Profilepage::showRobot() {
    Charset->show();
    if (!_Enablecharref) _Enablecharref = Charset->getBelow<Enablecharacters>();
    if (_Enablecharref) {
        _Enablecharref->Checkpresentcharacter();
        // The two tables below are indexed by robot, not by slot, so the slot is converted first;
        // at() throws on a robot outside them.
        const int robot = robotOfSlot(selectedRobotSlot());
        _camobj->fieldOfView = float(_Camfieldofviews.at(robot));
        _Enablecharref->object().localPosition = _Allcharpos.at(robot);
    }
    // The index counts from 0, so index 4 shows 5000, 500 and 2500.
    const int strength = Enablecharacters::Upgragdecharacterindex + 1;
    _Powerpunch->text = std::to_string(strength * 1000);
    _Damage->text = std::to_string(strength * 100);
    _Strikerate->text = std::to_string(strength * 500);
}

// Dims every badge first and then lights the earned ones, so the result does not depend on what an
// earlier call left. With 47 levels, badges 0, 1 and 2 are lit.
void Profilepage::showBadges() {
    Color unlit = _Allbadges.at(0)->color;
    unlit.a = kUnlitAlpha;
    for (Image* badge : _Allbadges) badge->color = unlit;
    const int levels = prefs().getInt(Levelshandler::Levelsunlocked, 1);
    for (const BadgeRule& rule : kBadgeRules) {
        if (levels >= rule.levels) _Allbadges.at(rule.badge)->color.a = 1;
    }
    // Alpha doubles as the mark of an earned badge: below 1 the lock is shown. There must be no
    // more locks than badges, or at() throws.
    for (std::size_t badge = 0; badge < badgeLocks.size(); ++badge) {
        badgeLocks[badge]->setShown(_Allbadges.at(badge)->color.a < 1);
    }
}

void Profilepage::backClose() {
    // Stopped before the position is set, or a running slide would pull the panel back towards 0.
    tween::stop(*Detailsset);
    Detailsset->localPosition.x = kClosedX;
    object().hide();
    Charset->hide();
    if (gameSelection::mee) gameSelection::mee->openPage();
    playClick();
}

} // namespace ib
