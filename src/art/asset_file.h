// Reads the JSON files of assets/ (comments allowed), and names the file and the field when one is broken.
#pragma once

#include "platform/core/math.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace ib::art {

/// "robots/coyote.json: bones.Head[2].at: expected 3 numbers"
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a file, which it keeps alive. Every reader throws an AssetError when the value is of another kind.
class AssetField {
public:
    /// `path` is relative to assets/.
    static AssetField open(std::string_view path);
    static AssetField parse(std::string fileName, std::string_view text);

    AssetField operator[](std::string_view key) const;
    std::optional<AssetField> find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }
    /// In the file's order.
    std::vector<std::pair<std::string, AssetField>> members() const;
    /// Catches misspelt keys.
    void allowOnly(std::span<const std::string_view> keys) const;
    std::vector<AssetField> items(std::size_t atLeast = 0) const;

    bool isNumber() const;
    bool isText() const;
    bool isList() const;

    float number() const;
    int integer(int lowest = -1'000'000, int highest = 1'000'000) const;
    bool flag() const;
    const std::string& text() const;
    std::vector<float> numbers(std::size_t fewest, std::size_t most) const;
    /// A single number stands for every component.
    Vec2 vec2() const;
    Vec3 vec3() const;
    /// "#rrggbb" or "#rrggbbaa".
    Color color() const;

    // Members that may be left out.
    float number(std::string_view key, float otherwise) const;
    bool flag(std::string_view key, bool otherwise) const;
    std::string text(std::string_view key, std::string_view otherwise) const;
    Vec2 vec2(std::string_view key, Vec2 otherwise) const;
    Vec3 vec3(std::string_view key, Vec3 otherwise) const;
    Color color(std::string_view key, Color otherwise) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;
    AssetField(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : document_(std::move(document)), value_(&value) {}

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

/// Runs `read`. An AssetError from it is logged and gives false, so that the game can go on without that asset.
bool reportingAssetErrors(const std::function<void()>& read);

/// The same, for reading one file.
bool readAsset(std::string_view path, const std::function<void(const AssetField&)>& read);

} // namespace ib::art
