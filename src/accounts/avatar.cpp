/*
 * Moves the player's avatar between a picked file, the save record, the screen and the online
 * record. A pick goes from SavePic through the picker to store, which shows the picture, writes it
 * to the save as text and posts it. At start LoadUrlImage shows the saved text, then asks the
 * database for the online one. Both components share SaveData::Instance, which is loaded before
 * they read or change it.
 */
#include "accounts/avatar.h"

#include "accounts/database.h"
#include "accounts/own_record.h"
#include "accounts/picture_picker.h"
#include "accounts/save_file.h"
#include "platform/core/log.h"
#include "platform/device/links.h"
#include "platform/device/user_pictures.h"
#include "platform/net/wire/api.h"
#include "platform/net/wire/base64.h"
#include "platform/ui/image.h"
#include "shell/toasts.h"

namespace ib {

PicturePtr decodeAvatar(std::string_view text) {
    return decodePng(wire::decodeBase64(text).value_or(""), wire::kLargestAvatarSide);
}

void showAvatar(std::string_view text, std::initializer_list<Image*> images) {
    // Empty text leaves the images untouched, while text that does not decode puts the placeholder
    // in each.
    if (text.empty()) return;
    const PicturePtr picture = decodeAvatar(text);
    for (Image* image : images) image->picture = picture ? picture : placeholderPicture();
}

void putAvatarInSave(const std::string& text, const Picture& picture) {
    SaveData& save = SaveData::Instance;
    save.avatarPicPath = save.dpUrl = text;
    save.texWidth = picture.width;
    save.texHeight = picture.height;
    // This flag alone lets showStored show the avatar of a player who is not signed in.
    save.firstTimeUpload = true;
}

void UploadAvatar::created() {
    if (!instance) instance = this;
}

void UploadAvatar::SavePic() {
    SaveTexture(wire::kLargestAvatarSide);
}

void UploadAvatar::SaveTexture(int largestSide) {
    picker->pick("Select a PNG image", whileAlive([=, this](const std::string& path) {
                     log::debug("Image path: {}", path);
                     if (!path.empty()) store(path, largestSide);
                 }));
}

void UploadAvatar::store(const std::string& path, int largestSide) {
    const PicturePtr picture = loadUserPicture(path, largestSide);
    if (!picture) {
        log::warn("Couldn't load texture from {}", path);
        return showToast("This picture cannot be used");
    }
    for (Image* image : {profileAvatar, mainAvatar, mypic}) image->picture = picture;
    SaveLoadManager::ensureLoaded();
    // The loaded picture is encoded again, so the save holds the picture as loadUserPicture
    // returned it, not the file's bytes.
    putAvatarInSave(wire::encodeBase64(encodePng(*picture)), *picture);
    SaveLoadManager::SaveGame();
    log::debug("Am coming here");
    postOwnRecord();
}

void LoadUrlImage::firstFrame() {
    SaveLoadManager::LoadGame();
    showStored();
    accountChanged.subscribe(*this, [this] { showStored(); });

    const auto uid = signedInUid();
    // Copied so that the answer can tell whether the saved avatar changed while the request was
    // under way.
    const std::string stored = SaveData::Instance.dpUrl;
    if (!uid || stored.empty()) return;
    DatabaseHandler::GetUser(*uid, whileAlive([this, stored](const User& online) {
        // Unless another was picked meanwhile.
        if (SaveData::Instance.dpUrl != stored) return;
        showAvatar(online.dpUrl, {profileAvatar, mainAvatar});
    }));
}

void LoadUrlImage::showStored() {
    const SaveData& save = SaveData::Instance;
    if (save.firstTimeUpload || save.logedin) showAvatar(save.avatarPicPath, {profileAvatar, mainAvatar});
}

void LoadUrlImage::FBShare(const std::string& link) {
    openLink(link);
}

} // namespace ib
