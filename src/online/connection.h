// MemoryGui: the connection object of online play, kept across scenes. It owns the room client and pumps it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/per_run.h"
#include "platform/core/signal.h"

#include <memory>

namespace ib {

class TGameClient;

class MemoryGui : public Component {
public:
    static inline Ref<MemoryGui> mee;
    /// The player's name online. It is part of the backend login, so it starts from the stored name.
    static inline std::string& nickNameText = perRun<std::string>("PlayerDummy");
    /// A backend login has succeeded in this run, so a new name needs only `setName`.
    static inline bool& logedinSuccessJustSetName = perRun(false);
    /// The backend id handed to the last connect.
    static inline std::string& playfaabID = perRun<std::string>();
    /// Raised when the backend refuses the name that `setName` sent.
    static inline Signal<>& nameRefusedEvent = perRun<Signal<>>();

    MemoryGui();
    ~MemoryGui() override;

    /// Null once the application quits.
    std::unique_ptr<TGameClient> GameClientInstance;

    /// Fetches a room token from the backend, and connects with it.
    void ConnectPhoton(const std::string& playerId);
    /// The client has reached the master server, at first or back from a room.
    void loadGame();
    /// Sends the nick name and `extra`, cleaned, to the backend as the display name.
    void setName(const std::string& extra);

private:
    void created() override;
    void update() override;
    void applicationQuitting() override;

    void OnPhotonAuthenticationSuccess(const std::string& token);

    std::string AppId;
    float serviceInterval = 0; ///< Seconds between pumps.
    float timeSinceService = 0;
};

} // namespace ib
