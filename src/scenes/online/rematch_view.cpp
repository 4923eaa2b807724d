/*
 * Builds the rematch offer, the wait for its answer and the question that asks for one, and a
 * separate notice that lies over an online fight. The parts are stored on the result screen and
 * the hud, whose code then drives them, while the buttons call back into the result screen.
 */
#include "scenes/online/online_pages.h"

#include "match/hud.h"
#include "match/result_screen.h"
#include "match/versus_page.h"
#include "platform/ui/canvas.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/live_text.h"

namespace ib {

// The offer is placed on Failset, so that must exist before this is called.
void addRematch(Object& screen, Checklevelstatus& result) {
    const kit::PriceButton offer = kit::priceButton(
        *result.Failset, "rematch",
        {.at = {0, 208}, .size = {392, 60}, .look = kit::Positive, .icon = "coin", .name = "rematchBtn"},
        withClick(HANDLER(result, reMatch)));
    // The price follows the page's current match cost, so Versuspage::mee must be set whenever the
    // text refreshes.
    live(offer.price, [] { return std::to_string(Versuspage::mee->_Assigncostofmatch); });
    offer.button.object().hide();
    result.rematchBtn = offer.button;

    Object& waiting = kit::popup(screen, "RematchWaiting", "rematch", {.size = {640, 320}, .accent = theme::Green});
    kit::closeButton(waiting, HANDLER(result, cancelRematch));
    Object& spinner = kit::spinner(waiting, {0, 16}, 72);
    result.Waitingtext =
        kit::text(waiting, "Waitingtext", "", {.at = {0, -80}, .size = {576, 0}, .style = theme::Heading});
    // It turns while the request stands; a denial leaves its words alone in the middle.
    waiting.add<WhileShown>([&spinner, &words = result.Waitingtext->object(), &result] {
        // The spinner is set first because the next line reads its state: the words sit at -80
        // under a turning spinner and at -24 without it.
        spinner.setShown(result.isRematchRequested());
        words.localPosition.y = spinner.isShown() ? -80 : -24;
    });
    waiting.hide();
    result.RematchWaiting = waiting;

    Object& question = addQuestion(screen, "RematchPopUp", "rematch", "rematch offered", "versus", theme::Green);
    kit::button(question, "no", answer(-1, kit::Secondary), withClick(HANDLER(result, noClick)));
    kit::button(question, "yes", answer(1, kit::Primary), withClick(HANDLER(result, yesClick)));
    result.RematchPopUp = question;
}

void addOnlineNotice(Object& parent, UIcontrol& hud, Checklevelstatus& result) {
    Object& canvas = addCanvas("Onlinenoticecanvas", kFightPopupCanvas, &parent);
    Object& notice = kit::popup(canvas, "Onlinenotice", "", {.size = {640, 280}, .accent = theme::Red});
    hud.Onlinenoticetext =
        kit::text(notice, "Onlinenoticetext", "", {.at = {0, 40}, .size = {576, 0}, .style = theme::Heading});
    // The button and the spinner below share nearly the same spot, at -72 and -64. The hud holds
    // them separately, so it can show one without the other.
    hud.Onlinenoticehome =
        kit::button(notice, "ok", {.at = {0, -72}, .size = {264, 64}, .look = kit::Primary, .icon = "home"},
                    withClick(HANDLER(result, Homebtnclicked)))
            .object();
    hud.Onlinenoticewait = kit::spinner(notice, {0, -64}, 56);
    notice.hide();
    hud.Onlinenotice = notice;
}

} // namespace ib
