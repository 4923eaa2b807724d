/*
 * Builds the popups of a fight on one canvas and stores each in its HUD field, from where it can
 * be shown later. Every popup is left hidden when its function returns; the questions get that
 * from addQuestion, the pause page and the cup ceremony hide themselves. Some buttons are collider
 * buttons known by a name, others carry their handler directly.
 */
#include "art/robots.h"
#include "match/fight_popups.h"
#include "match/hud.h"
#include "modes/tournament_pages.h"
#include "scenes/arena/arena_parts.h"
#include "services/config_companion.h"
#include "services/exit_page.h"
#include "shell/exit_dialogs.h"
#include "shell/wallet.h"

namespace ib {

namespace {

void addPause(Object& canvas, UIcontrol& hud) {
    constexpr Vec2 kSize{360, 64};
    constexpr float kPitch = 80;
    // Leaving the game altogether asks on the kept exit page, beside another game, when there is one to promote.
    const bool quits = ExitPageImage::obj && !GameConfigs2015::allMoregamesLinkData.empty();
    const float rows = quits ? 5 : 4;
    // Four rows make the popup 136 + 4 * 80 = 456 high, five make it 536.
    Object& popup = kit::popup(canvas, "Pausepage", "paused", {.size = {456, 136 + rows * kPitch}});
    popup.add<Pausepage>();
    const Ref<Object> rules = addRulesPopup(canvas);
    // From the top, under the title bar.
    float y = (rows - 1) * kPitch / 2 - kit::kPopupTitleHeight / 2 + 8;
    // Returns the current row's y and moves on to the next, 80 lower. The buttons must therefore
    // be created from top to bottom, and each must call this exactly once; skipping the last
    // button leaves no hole, because the start was worked out from the same row count.
    const auto next = [&y, kPitch] { return std::exchange(y, y - kPitch); };
    kit::colliderButton(popup, "Pauseresumebtn", "resume",
                        {.at = {0, next()}, .size = kSize, .look = kit::Primary, .icon = "play"});
    kit::colliderButton(popup, "Pauserestartbtn", "restart", {.at = {0, next()}, .size = kSize, .icon = "restart"});
    // The handler outlives this function, so it keeps its own copy of the reference. It shows the
    // rules without hiding the pause page.
    kit::button(popup, "how to fight", {.at = {0, next()}, .size = kSize, .icon = "help"},
                withClick({"Showrules", [rules] { rules->show(); }}));
    kit::colliderButton(popup, "Pausequitbtn", "give up",
                        {.at = {0, next()}, .size = kSize, .look = kit::Danger, .icon = "exit"});
    if (quits) {
        kit::button(popup, "quit the game", {.at = {0, next()}, .size = kSize, .look = kit::Quiet, .icon = "close"},
                    HANDLER(*ExitPageImage::obj, Show));
    }
    hud.Pauseset = popup;
    popup.hide();
}

void addExit(Object& canvas, UIcontrol& hud) {
    Object& popup = addQuestion(canvas, "Exitset", "leave the fight?", "leaving loses", "warning", theme::Red);
    popup.add<Exitset>();
    kit::colliderButton(popup, "Exitquit", "give up", answer(-1, kit::Danger));
    kit::colliderButton(popup, "Exitclosebtn", "keep fighting", answer(1, kit::Primary));
    hud._Exitset = popup;
}

void addRevive(Object& canvas, UIcontrol& hud) {
    Object& popup = addQuestion(canvas, "Reviveset", "second chance", "revive explained", "heart", theme::Red);
    auto& offer = popup.add<Revivepopup>();
    // Stands at the x of the question's large icon, so the countdown is read inside the heart. It
    // is empty until the offer fills it.
    offer._timertext = kit::text(popup, "Timertext", "", {.at = {-208, 24}, .size = {80, 0}, .style = theme::Title});
    kit::button(popup, "no, thanks", answer(-1, kit::Secondary), withClick(HANDLER(offer, Showfinalstatusnow)));
    kit::pulse(kit::colliderButton(popup, "Revivebutton", "revive", answer(1, kit::Primary, "video")));
    hud._Reviveset = popup;
}

void addVideoOffer(Object& canvas, UIcontrol& hud) {
    Object& popup =
        addQuestion(canvas, "Watchvideopopup", "double health", "double health explained", "health", theme::Green);
    popup.add<watchvideoingame>();
    kit::colliderButton(popup, "Watchvideonobtn", "no, thanks", answer(-1, kit::Secondary));
    kit::colliderButton(popup, "Watchvideoyesbtn", "watch", answer(1, kit::Primary, "video"));
    hud._Watchvideopopup = popup;
}

void addTutorialFinish(Object& canvas, UIcontrol& hud) {
    Object& popup = addQuestion(canvas, "Tutorialfinishset", "training complete", "training complete explained",
                                "medal", theme::Amber);
    kit::colliderButton(popup, "Tutorialcompletebtn", "continue", answer(0, kit::Primary));
    hud._Tutorialfinishset = popup;
}

void addCup(Object& canvas, UIcontrol& hud) {
    Object& set = kit::group(canvas, "Tournamentcupset");
    kit::dim(set, 0.88f);
    kit::rays(set, {0, 64}, 900);
    kit::glow(set, {{0, 64}, {560, 560}}, withAlpha(theme::Amber, 0.4f));
    auto& ceremony = set.add<Checktournamentcup>();
    // The cups share one place, and a cup's index in the list is its tournament's number. The
    // ceremony therefore has to show one of them at a time.
    for (int tournament = 0; tournament < kTournamentCount; ++tournament) {
        Object& cup = kit::picture(set, "Cup", art::cupPicture(tournament), {{0, 72}, {380, 380}}).object();
        kit::slideIn(cup, {0, -240});
        ceremony._Allcups.push_back(cup);
    }
    Object& band = kit::banner(set, "Band", {{0, -200}, {1100, 120}});
    kit::label(band, "champion!", {.size = {900, 0}, .style = theme::Display, .color = theme::Amber}).upperCase = true;
    kit::slideIn(band, {400, 0});
    // The ceremony gets the whole band, so the words and their background are handled as one.
    ceremony.Textobj = band;
    hud.Tournamentcupset = set;
    set.hide();
}

} // namespace

void addFightPopups(Object& canvas, UIcontrol& hud) {
    addCup(canvas, hud);
    addTutorialFinish(canvas, hud);
    addRevive(canvas, hud);
    addVideoOffer(canvas, hud);
    addPause(canvas, hud);
    addExit(canvas, hud);
}

} // namespace ib
