// The picture gallery: its entry in the menu, the page of thumbnails, and the large view.
#pragma once

#include "platform/graphics/picture.h"
#include "shell/page_stack.h"

namespace ib {

class Image;

/// The entry, which the configuration may switch off.
class Gallerypopup : public Component {
public:
    static inline Ref<Gallerypopup> Obj;

    void OpenGallerpage();
    void Gallerybuttonclicked();

private:
    void created() override { Obj = this; }
    void shown() override;

    bool Shownow = true;
};

class Galleryimageset : public Page {
public:
    void backBtnClick() { Close(); }

private:
    void created() override { object().hide(); }
};

class Gallerypage : public Page {
public:
    static inline Ref<Gallerypage> Obj;

    /// The scene's pictures, until the configuration service has any.
    std::vector<PicturePtr> _Allimages;
    std::vector<Ref<Image>> _Allimagesthumbnails;
    Ref<Image> Showimge;
    Ref<Object> Imageset;
    Ref<Object> Downloadbtn;

    void Openpage();
    /// Pictures count from 1.
    void Selectimagenow(int number);
    void Closeimageset() { Close(); }
    void Saveimagenow();
    void backBtnClick() { Close(); }

private:
    void created() override;
    void fillThumbnails();
    /// Of the picture shown; empty when it has none.
    std::string link() const;

    int Indexvalue = 0;
};

} // namespace ib
