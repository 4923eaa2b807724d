/*
 * Keeps gold and diamonds as stored integers that are read from the preferences on each call, with
 * no copy in memory. Adding goes through addToStored, spending through deduct, and the getters
 * repair a negative total before they return it.
 */
#include "shell/wallet.h"

#include "platform/core/object.h"
#include "shell/robot_slot.h"
#include "shell/stored_values.h"

namespace ib {
namespace {

bool deduct(std::string_view key, int amount) {
    const int total = prefs().getInt(key);
    // A negative amount is refused because subtracting it would raise the total. Spending exactly
    // the total passes and leaves 0.
    if (amount < 0 || total < amount) return false;
    prefs().setInt(key, total - amount);
    return true;
}

} // namespace

void storeManager::created() {
    mee = this;
    object().keepAcrossScenes();
    for (const Key count : {TOTALGOLD, TOTALDIAMONDS}) repairNegativeCount(count);
}

void storeManager::Init() {
    storeIfAbsent(TOTALGOLD, initGold);
    storeIfAbsent(TOTALDIAMONDS, initDiamond);
    storeIfAbsent(Dailychallengplayed, "false");
}

int storeManager::getGold() {
    // Gives a new profile its 10 gold before the read. A total spent down to 0 is present, so it
    // is not topped up.
    Init();
    repairNegativeCount(TOTALGOLD);
    return prefs().getInt(TOTALGOLD);
}

int storeManager::getDiamond() {
    repairNegativeCount(TOTALDIAMONDS);
    return prefs().getInt(TOTALDIAMONDS);
}

void storeManager::AddGold(int amount, bool /*isReward*/) {
    addToStored(TOTALGOLD, amount);
}

void storeManager::AddDiamonds(int amount, bool /*isReward*/) {
    addToStored(TOTALDIAMONDS, amount);
}

bool storeManager::CheckAndDeductGold(int amount) {
    return deduct(TOTALGOLD, amount);
}

bool storeManager::CheckAndDeductDiamond(int amount) {
    return deduct(TOTALDIAMONDS, amount);
}

void storeManager::SaveGold(int value) {
    // Stored as given; a negative value becomes 0 at the next getGold.
    prefs().setInt(TOTALGOLD, value);
}

void storeManager::SaveDiamonds(int value) {
    prefs().setInt(TOTALDIAMONDS, value);
}

void storeManager::UnlockRoboChar(int slot) {
    kOwnedRobots.set(slot, true);
}

void storeManager::Resetchar(int slot) {
    kOwnedRobots.set(slot, false);
}

bool storeManager::Upgradecharacterstatus(int number) {
    return kOwnedRobots.has(number - 1);
}

} // namespace ib
