#include "online/connection.h"

#include "accounts/backend_connection.h"
#include "accounts/name_entry.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/preferences.h"
#include "services/social_util.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr std::size_t kShortestDisplayName = 3;

} // namespace

void MemoryGui::created() {
    mee = this;
    nickNameText = prefs().getText(storeManager::UserName, nickNameText);
}

void MemoryGui::setName(const std::string& extra) {
    std::string name = playfab_obj::removeSplChars(kestro::Util::removeSplChars(nickNameText + extra));
    if (decodeUtf8(name).size() < kShortestDisplayName) name += "--";

    const auto accepted = [] { prefs().setText(storeManager::UserName, nickNameText); };
    backend().setDisplayName(name, accepted, [](const ServerError& error) {
        // A server that is down has not refused the name, and must not hold the player on the name page.
        if (error.isRefusal() && nameEntryScreen::mee) nameEntryScreen::mee->showNameRefused();
        log::warn("{}", error.message);
    });
}

} // namespace ib
