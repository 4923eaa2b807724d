/*
 * Creates the folder and its missing parents on construction; one that already exists is no error.
 */
#include "platform/storage/data_folder.h"

#include "platform/core/log.h"

namespace ib {

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) log::error("Cannot create the data folder {}: {}", path_.string(), error.message());
}

} // namespace ib
