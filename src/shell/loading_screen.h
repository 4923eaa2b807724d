// What dresses a loading screen.
#pragma once

#include "platform/graphics/picture.h"
#include "shell/save_record.h"

namespace ib {

class Image;
class Text;

/// Another background each time it is shown.
class Loading : public Component {
public:
    Ref<Image> Bg;
    std::vector<PicturePtr> Randombgs;

private:
    void shown() override;
};

/// A spinner, with a "Loading." whose dots grow.
class loadRotater : public Component {
public:
    // Both optional.
    Ref<Text> loadingTxt;
    Ref<Object> bg;

private:
    void created() override;
    void update() override { object().rotate({0, 0, -3}); }
    void loadingprogress();

    std::string first_; ///< "Loading." in the chosen language.
};

/// Marks a loading screen. Hiding it saves the save record and reads it back.
class PanelLoading : public Component {
    void hidden() override { refreshSaveRecord(); }
};

/// A scene is on its way, or a loading screen says that one will be.
bool isSceneLoading();

} // namespace ib
