/*
 * Tells the kind of fight afresh on each call, from the stored tutorial preference and shared mode
 * flags.
 */
#include "match/match_mode.h"

#include "fight/opponent_robot.h"
#include "platform/storage/preferences.h"
#include "shell/wallet.h"

namespace ib {

bool isTutorialFight() {
    return prefs().getText(storeManager::Showtutorial) == "false";
}

bool isTableMatch() {
    return storeManager::isMultiPlayer || AIplayercontroller::IsautoAIactive;
}

} // namespace ib
