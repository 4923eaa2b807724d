/*
 * Takes the player from a backend id to a live room connection: the backend answers the id with a
 * token, and token, id and nick name together open the connection. Meanwhile `update` pumps the
 * room client at the interval read from the settings. Once the client is ready, `loadGame` passes
 * control to `GameScreen`, provided that an online arena is open. The display name goes to the
 * backend separately, through `setName`.
 */
#include "online/connection.h"

#include "online/account_link.h"
#include "online/coordinator.h"
#include "online/game_client.h"
#include "online/lobby.h"
#include "platform/core/clocks.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/net/room_endpoint.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/scene_loader.h"
#include "shell/social_util.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr std::size_t kShortestDisplayName = 3;
/// Players meet only those of the same version.
constexpr const char* kAppVersion = "200";

} // namespace

MemoryGui::MemoryGui() = default;
MemoryGui::~MemoryGui() = default;

void MemoryGui::created() {
    mee = this;
    nickNameText = prefs().getText(storeManager::UserName, nickNameText);
    AppId = trim(settings().text("roomAppId"));
    if (AppId.empty()) log::error("The setting roomAppId is empty");
    serviceInterval = float(settings().number("roomPumpSeconds"));
    GameClientInstance = std::make_unique<TGameClient>();
}

// Unscaled time keeps the pump running while `GameScreen::holdFight` has the time scale at 0; on
// scaled time, the message that ends the hold would not be pumped in.
void MemoryGui::update() {
    timeSinceService += frameClock().unscaledDelta();
    if (timeSinceService <= serviceInterval || !GameClientInstance) return;
    timeSinceService = 0;
    GameClientInstance->pump();
}

void MemoryGui::applicationQuitting() {
    GameClientInstance.reset();
}

void MemoryGui::ConnectPhoton(const std::string& playerId) {
    // Stored because the token comes later, and `OnPhotonAuthenticationSuccess` sends this id
    // along with it.
    playfaabID = playerId;
    if (GameClientInstance->isConnected()) return log::info("Already connected.");
    backend().getRoomToken(AppId, whileAlive(&MemoryGui::OnPhotonAuthenticationSuccess),
                           [](const ServerError& error) { log::warn("No room token: {}", error.message); });
}

void MemoryGui::OnPhotonAuthenticationSuccess(const std::string& token) {
    // The second of two tokens on their way must not replace the connection that the first has made.
    if (!GameClientInstance || GameClientInstance->isConnected()) return;
    const Endpoint service = roomServiceEndpoint();
    GameClientInstance->connect(service.host, service.port,
                                {playfaabID, token, nickNameText, kAppVersion, settings().text("roomRegion")});
}

// `GameScreen::firstFrame` sets `connectToRoom`, so a client that becomes ready before any online
// arena has asked for a room changes nothing here.
void MemoryGui::loadGame() {
    const bool wanted = GameClientInstance->connectToRoom && GameClientInstance->isConnectedAndReady();
    if (!wanted || !contains(scenes().currentName(), Scenenames::ArenaPrefix) || !GameScreen::Instance) return;
    GameScreen::Instance->openTables();
    if (multiPlayerType::mee) multiPlayerType::mee->startAwaitedRoom();
}

void MemoryGui::setName(const std::string& extra) {
    std::string name = kestro::Util::removeSplChars(kestro::Util::removeSplChars(nickNameText + extra));
    // The length is counted in characters, not bytes, so an accented letter is one. "Al" has 2,
    // fewer than 3, and is sent as "Al--".
    if (decodeUtf8(name).size() < kShortestDisplayName) name += "--";

    const auto accepted = [] { prefs().setText(storeManager::UserName, nickNameText); };
    backend().setDisplayName(name, accepted, [](const ServerError& error) {
        // A server that is down has not refused the name, and must not hold the player on the name page.
        if (error.isRefusal()) nameRefusedEvent.raise();
        log::warn("{}", error.message);
    });
}

} // namespace ib
