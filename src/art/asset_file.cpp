/*
 * Wraps parsed JSON so that callers ask for the kind of value they want and get an AssetError
 * otherwise. parse() makes one shared Document, and the fields taken from it hold that document
 * and a pointer into its tree. Readers check the kind, then convert, and complain through fail().
 * The overloads with a fallback go through find() and memberOr(): an absent member gives the
 * fallback, but a present one of the wrong kind still throws. reportingAssetErrors() is where such
 * an exception ends.
 */
#include "art/asset_file.h"

#include "platform/core/log.h"
#include "platform/storage/assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace ib::art {

using Json = nlohmann::ordered_json;

// Must not change once parsed, because fields point straight at the nodes inside root.
struct AssetField::Document {
    std::string name;
    Json root;
};

namespace {

/// Fields carry no path, which keeps reading cheap; it is searched for when one is at fault.
std::optional<std::string> pathTo(const Json& target, const Json& from) {
    // Compares addresses, not contents, so that equal values in different places are told apart.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, child] : from.items()) {
        // The path is put together on the way back: for bones.Head[2] the calls return "", "[2]",
        // ".Head[2]" and ".bones.Head[2]".
        if (auto rest = pathTo(target, child)) return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    }
    return std::nullopt;
}

/// What `read` makes of a member, or `otherwise` where the member is left out.
template <class Value, class Read>
Value memberOr(const std::optional<AssetField>& member, Read (AssetField::*read)() const, Value otherwise) {
    // Value(...) also copies the text that text() returns by reference, so the result does not
    // depend on the document.
    return member ? Value(((*member).*read)()) : std::move(otherwise);
}

} // namespace

AssetField AssetField::open(std::string_view path) {
    const auto text = assets().read(path);
    if (!text) throw AssetError(fmt::format("{}: cannot be read", path));
    return parse(std::string(path), *text);
}

AssetField AssetField::parse(std::string fileName, std::string_view text) {
    try {
        // The last two arguments ask for exceptions on malformed text and for comments to be
        // skipped.
        auto document = std::make_shared<Document>(fileName, Json::parse(text, nullptr, true, true));
        return {document, document->root};
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}: {}", fileName, error.what()));
    }
}

void AssetField::fail(std::string_view problem) const {
    std::string path = pathTo(*value_, document_->root).value_or("");
    // Paths that begin with a member lose their leading dot; one into a top-level list, such as
    // "[2]", has none.
    if (path.starts_with('.')) path.erase(0, 1);
    throw AssetError(fmt::format("{}: {}: {}", document_->name, path.empty() ? "top level" : path, problem));
}

AssetField AssetField::operator[](std::string_view key) const {
    auto member = find(key);
    if (!member) fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::optional<AssetField> AssetField::find(std::string_view key) const {
    // Because of this, has() and the readers with a fallback also throw on a value that is no
    // object.
    if (!value_->is_object()) fail("expected an object");
    for (const auto& [name, member] : value_->get_ref<const Json::object_t&>()) {
        if (name == key) return AssetField(document_, member);
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, AssetField>> AssetField::members() const {
    if (!value_->is_object()) fail("expected an object");
    std::vector<std::pair<std::string, AssetField>> all;
    for (const auto& [name, member] : value_->get_ref<const Json::object_t&>()) {
        all.emplace_back(name, AssetField(document_, member));
    }
    return all;
}

void AssetField::allowOnly(std::span<const std::string_view> keys) const {
    for (const auto& [name, member] : members()) {
        // Fails on the member rather than on this object, so that the message's path ends in the
        // unknown key.
        if (std::ranges::find(keys, name) == keys.end()) member.fail("unknown field");
    }
}

std::vector<AssetField> AssetField::items(std::size_t atLeast) const {
    if (!isList()) fail("expected a list");
    if (value_->size() < atLeast) fail(fmt::format("expected at least {} entries", atLeast));
    std::vector<AssetField> all;
    for (const Json& item : *value_) all.push_back({document_, item});
    return all;
}

bool AssetField::isNumber() const {
    return value_->is_number();
}

bool AssetField::isText() const {
    return value_->is_string();
}

bool AssetField::isList() const {
    return value_->is_array();
}

float AssetField::number() const {
    // The second test catches a number such as 1e300, which JSON allows but which turns infinite
    // as a float.
    if (!isNumber() || !std::isfinite(value_->get<float>())) fail("expected a number");
    return value_->get<float>();
}

int AssetField::integer(int lowest, int highest) const {
    // The range is tested through number(), before get<int>() could overflow. A value written as
    // 3.0 is refused like 3.5, since the parser stores both as floating point. The limits are
    // compared as floats, which are exact for whole numbers up to 16,777,216.
    if (!value_->is_number_integer() || number() < float(lowest) || number() > float(highest)) {
        fail(fmt::format("expected a whole number from {} to {}", lowest, highest));
    }
    return value_->get<int>();
}

bool AssetField::flag() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

const std::string& AssetField::text() const {
    if (!isText()) fail("expected a text");
    // The reference points into the document and lasts only while some field still holds it.
    return value_->get_ref<const std::string&>();
}

std::vector<float> AssetField::numbers(std::size_t fewest, std::size_t most) const {
    if (!isList() || value_->size() < fewest || value_->size() > most) {
        fail(fewest == most ? fmt::format("expected {} numbers", most)
                            : fmt::format("expected {} to {} numbers", fewest, most));
    }
    std::vector<float> all;
    // An entry of another kind is reported by item.number() under its own index, not as a fault of
    // the list.
    for (const AssetField& item : items()) all.push_back(item.number());
    return all;
}

Vec2 AssetField::vec2() const {
    if (isNumber()) return Vec2{number()};
    const auto v = numbers(2, 2);
    return {v[0], v[1]};
}

Vec3 AssetField::vec3() const {
    if (isNumber()) return Vec3{number()};
    const auto v = numbers(3, 3);
    return {v[0], v[1], v[2]};
}

Color AssetField::color() const {
    const std::string& code = text();
    const char* end = code.data() + code.size();
    std::uint32_t hex = 0;
    const bool shaped = code.starts_with('#') && (code.size() == 7 || code.size() == 9);
    // The shape is tested first, so that an empty text is never read from its second character.
    // from_chars stops at the first character that is no hex digit: in "#ff00g0" it stops at the
    // g, short of the end.
    if (!shaped || std::from_chars(code.data() + 1, end, hex, 16).ptr != end) fail("expected a colour like #ffb020");
    // For "#ffb02080", hex >> 8 leaves ffb020 and hex & 255 is 128, an alpha of about 0.5.
    return code.size() == 7 ? rgb(hex) : rgb(hex >> 8, float(hex & 255) / 255);
}

float AssetField::number(std::string_view key, float otherwise) const {
    return memberOr(find(key), &AssetField::number, otherwise);
}

bool AssetField::flag(std::string_view key, bool otherwise) const {
    return memberOr(find(key), &AssetField::flag, otherwise);
}

std::string AssetField::text(std::string_view key, std::string_view otherwise) const {
    return memberOr(find(key), &AssetField::text, std::string(otherwise));
}

Vec2 AssetField::vec2(std::string_view key, Vec2 otherwise) const {
    return memberOr(find(key), &AssetField::vec2, otherwise);
}

Vec3 AssetField::vec3(std::string_view key, Vec3 otherwise) const {
    return memberOr(find(key), &AssetField::vec3, otherwise);
}

Color AssetField::color(std::string_view key, Color otherwise) const {
    return memberOr(find(key), &AssetField::color, otherwise);
}

bool reportingAssetErrors(const std::function<void()>& read) {
    try {
        read();
        // Other exceptions pass through to the caller, and whatever `read` did before it threw
        // stays done.
        return true;
    } catch (const AssetError& error) {
        log::error("Broken asset {}", error.what());
        return false;
    }
}

bool readAsset(std::string_view path, const std::function<void(const AssetField&)>& read) {
    // The file is opened inside the callback, so that a missing or malformed one is logged as
    // well.
    return reportingAssetErrors([&] { read(AssetField::open(path)); });
}

} // namespace ib::art
