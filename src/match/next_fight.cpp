#include "match/next_fight.h"

#include "platform/storage/preferences.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {
namespace {

constexpr char kMostStars = '3';

} // namespace

std::string NextFight::storedStars() {
    return storedDigits(Levelstarcontainer, std::string(Totalnooflevels, '0'), kMostStars);
}

void NextFight::Setlevelstarvalue(int levelnumber, int Noofstars) {
    std::string stars = storedStars();
    char& stored = stars.at(levelnumber - 1);
    // The total counts each level's best, so a better result adds only what it improves on.
    const int gained = std::max(0, Noofstars - (stored - '0'));
    stored = char('0' + Noofstars);
    prefs().setText(Levelstarcontainer, stars);
    addToStored(storeManager::Totalstarscollected, gained);
}

int NextFight::Getlevelstarsvalue(int Levelnumber) {
    return storedStars().at(Levelnumber - 1) - '0';
}

} // namespace ib
