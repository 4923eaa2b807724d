// DataFolder: where this player's files live.
#pragma once

#include "platform/core/service.h"

#include <filesystem>

namespace ib {

class DataFolder : public Service<DataFolder> {
public:
    /// Creates the folder; where it cannot, that is logged and play goes on without saving.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& dataFolder() {
    return DataFolder::current().path();
}

} // namespace ib
