// What the modes that a fight is started from do at its start and at its result. The match calls these; each mode
// defines its own (modes/daily_challenge.cpp, modes/energy.cpp).
#pragma once

namespace ib {

/// In the daily challenge, spends the day's try as its match starts: once a visit, however often it restarts.
void spendDailyTry();
/// The daily challenge's prize is due: at most once a try.
bool takeDailyPrize();
/// Takes the energy that a campaign fight costs; without enough, offers a refill and answers false.
bool takeFightEnergy();
/// Gives a won fight's energy back.
void returnFightEnergy();

} // namespace ib
