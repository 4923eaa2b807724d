// The player's avatar: picking one, storing it, and showing it. It is stored and sent as a PNG in Base64.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

class Image;
class PicturePicker;

/// Null unless the text is a sound PNG of an avatar's size; it may come from any player.
PicturePtr decodeAvatar(std::string_view text);
/// A text that does not decode leaves the images as they are.
void showAvatar(std::string_view text, std::initializer_list<Image*> images);
/// Changes the save record without saving it.
void putAvatarInSave(const std::string& text, const Picture& picture);

class UploadAvatar : public Component {
public:
    static inline Ref<UploadAvatar> instance;

    Ref<Image> profileAvatar, mainAvatar, mypic;
    Ref<PicturePicker> picker;

    void SavePic();
    void SaveTexture(int largestSide);

private:
    void created() override;
    void store(const std::string& path, int largestSide);
};

/// Shows the stored avatar in the menu, and then the online record's.
class LoadUrlImage : public Component {
public:
    Ref<Image> profileAvatar, mainAvatar;

    void FBShare(const std::string& link);

private:
    void firstFrame() override;
    void showStored();
};

} // namespace ib
