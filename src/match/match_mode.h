// What kind of fight the loaded arena holds.
#pragma once

namespace ib {

/// The first-fight tutorial is still to be played, so this fight is it.
bool isTutorialFight();
/// Against another player, or the computer opponent that stands in when none came. These never pause or time out.
bool isTableMatch();

} // namespace ib
