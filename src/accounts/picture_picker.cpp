/*
 * Lets the player choose one of the device's pictures. pick() keeps the caller's callback and
 * builds a cell for each file, choosePicture() only notes the path, and backClose() delivers it.
 * Closing without a choice answers with an empty path.
 */
#include "accounts/picture_picker.h"

#include "platform/core/world.h"
#include "platform/device/user_pictures.h"
#include "platform/graphics/resample.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/localisation.h"
#include "shell/menu_audio.h"

namespace ib {
namespace {

constexpr std::size_t kMostFiles = 300;
constexpr int kThumbnailSide = 128;

/// The middle square, as an avatar frame shows it.
PicturePtr thumbnailOf(const std::filesystem::path& file) {
    const PicturePtr picture = loadUserPicture(file, 2 * kThumbnailSide);
    if (!picture) return placeholderPicture();
    const int side = std::min(picture->width, picture->height);
    // Centres the square on the longer side: a picture of 300 by 200 gives a side of 200 at x 50,
    // y 0.
    const PixelArea square{(picture->width - side) / 2, (picture->height - side) / 2, side, side};
    return resampled(*picture, square, kThumbnailSide, kThumbnailSide);
}

} // namespace

void PicturePicker::pick(std::string_view titleText, std::function<void(const std::string&)> answer) {
    answer_ = std::move(answer);
    chosen_.clear();
    // Cells from the last opening carry indices into the old list, so they go before files_ is
    // replaced.
    for (Object* old : std::exchange(cells_, {})) old->destroy();
    files_ = listUserPictures(kMostFiles);
    for (int i = 0; i < std::ssize(files_); ++i) addCell(i);

    title->text = localised(titleText);
    folderText->text = picturesFolder().string();
    emptyNotice->setShown(files_.empty());
    object().show();
    playPopupSound();
}

void PicturePicker::addCell(int index) {
    // A copy, because the thumbnail is painted later, when files_ may already hold another
    // listing.
    const std::filesystem::path file = files_.at(index);
    Object& made = world().spawn(file.filename().string(), cell, content);
    made.find("thumbnail")->get<Image>()->picture =
        paintedPicture(kThumbnailSide, kThumbnailSide, [file] { return thumbnailOf(file); });
    made.get<Button>()->onClick = HANDLER_WITH(*this, choosePicture, index);
    cells_.push_back(made);
}

void PicturePicker::choosePicture(int index) {
    chosen_ = files_.at(index).string();
    BackNavController::Trimstring(object().name);
}

void PicturePicker::backClose() {
    object().hide();
    playClick();
    // The callback is taken out before it runs, so it is called once for each pick() and may
    // itself open the picker again.
    if (const auto answer = std::exchange(answer_, {})) answer(chosen_);
}

} // namespace ib
