// Assets: the packaged files, found relative to the running program.
#pragma once

#include "platform/core/service.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ib {

/// share/ironbout beside the program's bin folder: it holds assets/ and whatever the build makes from them.
std::filesystem::path packageFolder();

class Assets : public Service<Assets> {
public:
    /// Documents that stand in for packaged ones, by path; none for a missing file.
    using Replacements = std::map<std::string, std::optional<std::string>, std::less<>>;

    explicit Assets(Replacements replacements = {}) : replacements_(std::move(replacements)) {}

    /// `path` is relative to assets/: "text/MultiLanguage.tsv". A missing file is logged.
    std::optional<std::string> read(std::string_view path) const;
    /// The paths of the files in a folder of assets/, sorted.
    std::vector<std::string> list(std::string_view folder) const;

private:
    Replacements replacements_;
};

inline Assets& assets() {
    return Assets::current();
}

} // namespace ib
