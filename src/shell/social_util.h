// The player's friends from a social network, and a few text helpers. No network is connected, so the lists stay empty.
#pragma once

#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>

namespace ib {

class Image;
class Text;

struct FriendsDetails {
    std::string ID, FirstName, ImageURL;
};

class FBProfile : public Component {
public:
    Ref<Image> ProfileImage;

    void SetProfoliePic(PicturePtr picture);
};

namespace kestro {

/// A friend's entry is {"id": ..., "first_name": ..., "picture": {"data": {"url": ...}}}.
class Util {
public:
    /// Everyone already read, kept or not.
    static inline auto& friendsIds = perRun<std::vector<std::string>>();
    static inline auto& PlayingFriends = perRun<std::vector<FriendsDetails>>();
    static inline auto& PlayingFriendsIds = perRun<std::vector<std::string>>();
    static inline auto& friendImages = perRun<std::map<std::string, PicturePtr>>();

    /// Drops spaces and the two-character escapes \t, \n and \r; real control characters stay.
    static std::string removeSplChars(std::string text);
    static std::string GetPictureURL(std::string_view id, std::optional<int> width = {}, std::optional<int> height = {},
                                     std::optional<std::string_view> type = {});

    /// Stops at the first broken entry. Friends who are only invitable are not kept.
    static void GetFriendList(const nlohmann::json& entries, bool invitable);
    /// "id", "first_name" and "image_url"; empty when the entry drawn is broken, or there is none.
    static std::map<std::string, std::string> RandomFriend(const nlohmann::json& entries);
    static std::optional<std::string> DeserializePictureURLObject(const nlohmann::json& picture);

    static void LoadPictureEnumerator(std::string address, std::string id);
    /// The picture is null when the download fails.
    static void LoadPictureEnumerator(std::string address, std::function<void(PicturePtr)> done);

    // These draw for one frame, over everything, from a top left corner in screen pixels.
    static void DrawActualSizeTexture(Vec2 position, PicturePtr picture, float scale = 1);
    static void DrawSimpleText(Vec2 position, const Text& style, std::string text);

    static void LogError(std::string_view message);
};

} // namespace kestro

struct KestroUtils {
    static std::vector<std::string> RandomizeStrings(std::vector<std::string> texts);
};

} // namespace ib
