/*
 * Reads friend entries from JSON into per-run lists, fetches their pictures, and draws pictures or
 * text for a single frame. GetFriendList and RandomFriend both parse through readFriend, so they
 * agree on what a broken entry is. The two drawing helpers share drawOnce, which builds a
 * throwaway canvas for each call.
 */
#include "shell/social_util.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/net/web.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <nlohmann/json.hpp>

namespace ib {
namespace {

using Json = nlohmann::json;

// A missing key, a value that is no string, and a map that is no JSON object all give nullopt, so
// callers need no type check of their own.
std::optional<std::string> textAt(const Json& map, const char* key) {
    const auto found = map.find(key);
    if (found == map.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<FriendsDetails> readFriend(const Json& entry) {
    const auto id = textAt(entry, "id"), name = textAt(entry, "first_name");
    // The const operator[] below requires the key to exist, hence the contains test. A picture
    // without a usable url does not break the entry: its ImageURL is just empty.
    if (!id || !name || !entry.contains("picture")) return std::nullopt;
    return FriendsDetails{*id, *name, kestro::Util::DeserializePictureURLObject(entry["picture"]).value_or("")};
}

template <class Drawn>
Drawn& drawOnce(Vec2 screenPoint) {
    Object& canvas = addCanvas("Overlay", std::numeric_limits<int>::max());
    Drawn& graphic = canvas.addChild("Drawing", {screenToUi(screenPoint), 0}).add<Drawn>();
    graphic.pivot = {-1, 1};
    // The canvas takes the graphic with it when the timer fires, so callers must finish with the
    // returned reference at once and not keep it.
    graphic.startTimer("erase", 0, [&canvas] { canvas.destroy(); });
    return graphic;
}

} // namespace

void FBProfile::SetProfoliePic(PicturePtr picture) {
    ProfileImage->picture = std::move(picture);
}

namespace kestro {

std::string Util::removeSplChars(std::string text) {
    for (const std::string_view unwanted : {"\\t", "\\n", "\\r", " "}) {
        // Erasing moves the rest of the text left, so the search resumes at the same index;
        // otherwise the second of two adjacent spaces would be skipped.
        for (auto at = text.find(unwanted); at != text.npos; at = text.find(unwanted, at)) {
            text.erase(at, unwanted.size());
        }
    }
    return text;
}

// The bare g lets each optional part begin with an ampersand: id 7 with width 50 gives
// "/7/picture?g&width=50&redirect=false".
std::string Util::GetPictureURL(std::string_view id, std::optional<int> width, std::optional<int> height,
                                std::optional<std::string_view> type) {
    std::string url = fmt::format("/{}/picture?g", id);
    if (width) url += fmt::format("&width={}", *width);
    if (height) url += fmt::format("&height={}", *height);
    if (type) url += fmt::format("&type={}", *type);
    return url + "&redirect=false";
}

void Util::GetFriendList(const Json& entries, bool invitable) {
    for (const Json& entry : entries) {
        const auto person = readFriend(entry);
        // Friends read before the broken entry stay in the lists.
        if (!person) return LogError("A friend's entry is broken");
        // The id is recorded before the invitable test, so a repeated person is skipped whichever
        // kind of list named them first.
        if (std::ranges::count(friendsIds, person->ID) > 0) continue;
        friendsIds.push_back(person->ID);
        if (invitable) continue;
        PlayingFriends.push_back(*person);
        PlayingFriendsIds.push_back(person->ID);
        if (friendImages.contains(person->ID)) log::debug("friendImages already={}", person->ID);
    }
}

std::map<std::string, std::string> Util::RandomFriend(const Json& entries) {
    // The draw needs a non-empty array; anything else takes the same path as a broken entry and
    // returns an empty map.
    const auto person = entries.is_array() && !entries.empty() ? readFriend(rng().pick(entries)) : std::nullopt;
    if (!person) return {};
    return {{"id", person->ID}, {"first_name", person->FirstName}, {"image_url", person->ImageURL}};
}

std::optional<std::string> Util::DeserializePictureURLObject(const Json& picture) {
    return picture.contains("data") ? textAt(picture["data"], "url") : std::nullopt;
}

void Util::LoadPictureEnumerator(std::string address, std::string id) {
    // The lambda converts to std::function and not to a string, so this calls the other overload
    // rather than itself. A failed download stores nothing, and emplace keeps a picture already
    // held for the id.
    LoadPictureEnumerator(std::move(address), [id = std::move(id)](PicturePtr picture) {
        if (picture) friendImages.emplace(id, std::move(picture));
    });
}

void Util::LoadPictureEnumerator(std::string address, std::function<void(PicturePtr)> done) {
    web().getPicture(std::move(address), std::move(done));
}

void Util::DrawActualSizeTexture(Vec2 position, PicturePtr picture, float scale) {
    Image& image = drawOnce<Image>(position);
    // The size is read before the next line moves the picture away. The picture must not be null.
    image.size = Vec2{picture->width, picture->height} * scale / pixelsPerUiUnit();
    image.picture = std::move(picture);
}

void Util::DrawSimpleText(Vec2 position, const Text& style, std::string text) {
    Text& label = drawOnce<Text>(position);
    label.size = uiSize();
    label.text = std::move(text);
    label.font = style.font;
    label.fontSize = style.fontSize;
    label.color = style.color;
    label.align = style.align;
    label.verticalAlign = style.verticalAlign;
}

void Util::LogError(std::string_view message) {
    log::error("{}", message);
}

} // namespace kestro

std::vector<std::string> KestroUtils::RandomizeStrings(std::vector<std::string> texts) {
    // Shuffles from the back: each pass swaps a random string into the last open place, which
    // later passes leave alone. Lists of none or one skip the loop.
    for (int left = int(texts.size()); left > 1; --left) std::swap(texts[left - 1], texts[rng().integer(0, left)]);
    return texts;
}

} // namespace ib
