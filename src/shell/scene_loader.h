// AsyncLoading: the loader that most scene changes go through, with its percentage label.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scenes.h"

namespace ib {

class Text;

/// The arena scenes are Scenenames::arena(1) to arena(kArenaCount), one for each arena of the art.
inline constexpr int kArenaCount = 9;

struct Scenenames {
    static constexpr const char* Menupage = "gameSelection";
    static constexpr const char* Levelselection = "Levelselection";
    static constexpr const char* Title = "titleScene";
    static constexpr const char* NameEntry = "MenuStart";
    static constexpr const char* ArenaPrefix = "Theme";
    /// Both lead on to a random arena, opened for online play.
    static constexpr const char* OnlineArena = "InGame";
    static constexpr const char* FriendArena = "Ingame";

    /// Arenas count from 1, which is the tutorial's.
    static std::string arena(int number) { return ArenaPrefix + std::to_string(number); }
    /// Where a player who has a name starts: the tutorial until it is done, then the main menu.
    static std::string firstPlayable();
};

class AsyncLoading : public Component {
public:
    static inline Ref<AsyncLoading> mee;
    static constexpr float defaultProgressLimit = 1.15f;
    /// Long enough for the count to be read, however quick the load.
    static constexpr double kShortestLoadSeconds = 0.6;

    Ref<Text> loadingText;
    /// The highest percentage written so far. Pages that show a progress of their own in the label set it.
    int progressVal = 0;
    /// The factor on the load's progress.
    float progressLimit = defaultProgressLimit;
    std::shared_ptr<const SceneLoad> AsyncOperationObj;

    void setNLoadLevel(std::string_view scene, float limit = defaultProgressLimit);
    void enableLoading();
    void hideLoading();

private:
    void created() override { mee = this; }
    void update() override;
    void sceneLoaded() override { hideLoading(); }
};

/// Through the loader when there is one, and otherwise without a label.
void loadScene(std::string_view scene, float progressLimit = AsyncLoading::defaultProgressLimit);

} // namespace ib
