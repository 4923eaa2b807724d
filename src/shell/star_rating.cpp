/*
 * Runs the rating popup from opening to the stored answer. Open clears the stars and buttons of an
 * earlier showing, starClick fills stars and reveals one of the two buttons, and RateNow and
 * ThankyouClick both end by setting the rated flag and closing.
 */
#include "shell/star_rating.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/motion/tween.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"

namespace ib {

RatePopup* RatePopup::Instance() {
    if (!_instance) _instance = world().root().getBelow<RatePopup>();
    return _instance;
}

void RatePopup::Open(std::string_view /*headline*/, std::string_view description) {
    hideAll({thankyouBtn, plsRateBtn});
    hideAll(fillStars);
    _pageshown = true;
    Description->text = localised(description);
    object().show();
    Feedback->text = localised("No");
}

void RatePopup::Close() {
    _pageshown = false;
    object().hide();
}

void RatePopup::starClick(int count) {
    constexpr int kPleasedStars = 4;
    for (int star = 0; star < count; ++star) fillStars.at(star)->show();
    // Four stars or more reveal plsRateBtn; three or fewer reveal thankyouBtn.
    const bool pleased = count >= kPleasedStars;
    plsRateBtn->setShown(pleased);
    thankyouBtn->setShown(!pleased);

    Object& button = pleased ? *plsRateBtn : *thankyouBtn;
    // Full scale is restored before the tween starts, so a click during an earlier spring does not
    // begin from a half-grown button.
    button.localScale = Vec3{1};
    tween::scaleFrom(button, {.x = 0, .y = 0}, {.time = 0.4f, .ease = Ease::Spring});
}

void RatePopup::RateNow() {
    log::debug("RateNow");
    ThankyouClick();
}

void RatePopup::ThankyouClick() {
    prefs().setFlag(kRatedKey, true);
    Close();
}

} // namespace ib
