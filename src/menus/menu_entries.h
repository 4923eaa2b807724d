// MenuEntries: what the main menu and the garage open of the later folders' pages. Each of those pages registers
// its own entry as it is created, so that the menu names what its buttons open, and knows no mode. And the online
// match that the menu ends as it opens.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"

#include <array>
#include <functional>

namespace ib {

class MenuEntries {
public:
    enum Entry {
        Tournaments,       ///< The list of the tournaments.
        TournamentBracket, ///< The bracket of the tournament that is being played.
        TournamentMatch,   ///< That tournament's next match, again, after a change of robot.
        DuelWar,
        OnlineTables,
        DailyRewards, ///< The page of the daily coins.
        DailyCoins,   ///< The daily coins' popup, when a claim is due.
        kEntryCount
    };

    /// It lasts as long as `owner`, and a later one for the same entry replaces it.
    static void set(Entry entry, Component& owner, std::function<void()> open);
    /// False when no page of this scene has registered the entry.
    static bool open(Entry entry);

private:
    struct Registered {
        Ref<Component> owner;
        std::function<void()> open;
    };
    static inline auto& entries_ = perRun<std::array<Registered, kEntryCount>>();
};

/// Ends the online match that the coordinator still holds, if any, and forgets the friend's room that the next table
/// would have joined. The main menu calls it as it opens; online/ defines it.
void endOnlineMatch();

} // namespace ib
