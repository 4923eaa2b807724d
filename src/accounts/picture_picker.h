// PicturePicker: a page of thumbnails from which the player picks one of their own PNG files.
#pragma once

#include "shell/page_stack.h"

#include <filesystem>

namespace ib {

class Text;

class PicturePicker : public Page {
public:
    Ref<Text> title;
    /// Says where pictures are looked for, while there are none.
    Ref<Text> folderText;
    Ref<Object> emptyNotice;
    Ref<Object> content;
    /// A Button with the child "thumbnail" (an Image). It is named after its file.
    Blueprint cell;

    /// `answer` gets the file's path, or an empty text when the page is closed without a choice.
    void pick(std::string_view titleText, std::function<void(const std::string&)> answer);
    void choosePicture(int index);
    void backClose() override;

private:
    void created() override { object().hide(); }
    void addCell(int index);

    std::vector<std::filesystem::path> files_;
    ObjectRefs cells_;
    std::string chosen_;
    std::function<void(const std::string&)> answer_;
};

} // namespace ib
