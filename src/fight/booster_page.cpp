/*
 * Sells one booster before a fight and, during it, shows the buttons of those held. The stored
 * flags link the two uses: a purchase sets one, and Checkpowerups reads them all. Showing the page
 * outside a fight sets the price that Purchaseupgrade then charges, so it must come first.
 */
#include "fight/booster_page.h"

#include "fight/fight_match.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "shell/menu_audio.h"
#include "shell/robot_slot.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {

namespace {

bool isHeld(const char* flag) {
    return prefs().getInt(flag) != 0;
}

// The choice numbers run in a different order from kFlags, so they cannot index it.
const char* flagOf(int choice) {
    switch (choice) {
    case Powerupadd::kPowerPunch: return Powerupadd::Purchasepowerpunch;
    case Powerupadd::kHealthKit: return Powerupadd::Purchasehealth;
    case Powerupadd::kShield: return Powerupadd::Purchaseshield;
    default: return nullptr;
    }
}

} // namespace

const std::array<const char*, 3> Powerupadd::kFlags{Purchasepowerpunch, Purchaseshield, Purchasehealth};

bool Powerupadd::isAnyHeld() {
    return std::ranges::any_of(kFlags, isHeld);
}

int Powerupadd::priceForSlot(int slot) {
    constexpr int kLowestPrice = 250;
    constexpr int kPriceStep = 100;
    constexpr std::array kDearerFromSlot{7, 14, 21, 29, 37};
    // Counts the thresholds at or below the slot: slot 6 costs 250, slot 7 costs 350, and from
    // slot 37 on the price stays at 750.
    return kLowestPrice + kPriceStep * int(std::ranges::upper_bound(kDearerFromSlot, slot) - kDearerFromSlot.begin());
}

void Powerupadd::shown() {
    if (Isingame) return Checkpowerups();

    UpdatePageStatus();
    const int slot = slotOf(FightMatch::Playerselected, FightMatch::Playermode);
    log::debug("Robo number :: {}", slot + 1);
    Setpriceforpowerup = priceForSlot(slot);
    for (Text* cost : Powerupcosts) cost->text = std::to_string(Setpriceforpowerup);
    if (isAnyHeld()) Disableallbtns();
}

void Powerupadd::Purchaseupgrade(int indexvalue) {
    const char* flag = flagOf(indexvalue);
    // The flag is tested first, so an unknown choice takes no gold. If the payment is refused, the
    // page stays open.
    if (flag && storeManager::CheckAndDeductGold(Setpriceforpowerup)) {
        prefs().setInt(flag, 1);
        Disableallbtns();
        Closepage();
    }
    playClick();
}

void Powerupadd::Checkpowerups() {
    for (std::size_t booster = 0; booster < kFlags.size(); ++booster) {
        // Powerbtns needs an entry for each flag, in the order of kFlags.
        Powerbtns.at(booster)->setShown(isHeld(kFlags[booster]));
    }
}

void Powerupadd::Disableallbtns() {
    for (Button* button : Allbtns) button->interactable = false;
}

void Powerupadd::backClose() {
    // Raised before the page is hidden.
    closedEvent.raise();
    object().hide();
}

} // namespace ib
