/*
 * Gates the link by the multiplayer flag; callers must expect null.
 */
#include "fight/fight_link.h"

#include "shell/wallet.h"

namespace ib {

FightLink* FightLink::online() {
    return storeManager::isMultiPlayer ? current.get() : nullptr;
}

} // namespace ib
