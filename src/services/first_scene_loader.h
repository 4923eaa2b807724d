// ImageLoader: names the scene after the first, and shows how far it has loaded.
#pragma once

#include "platform/core/object.h"
#include "platform/core/scenes.h"

namespace ib {

class Text;

class ImageLoader : public Component {
public:
    static inline Ref<ImageLoader> mee;

    std::string menuLevelName = "EnterUrMenupageName";
    /// Seconds from the configuration's parse to the load.
    int menuLevelLoadTime = 1;
    std::string gamePackageName = "YouPackageName";
    bool isPortraitGame = false;
    /// Its x scale is the progress.
    Ref<Object> ProgressBar;
    Ref<Text> ProgressStatus;
    std::shared_ptr<const SceneLoad> AsyncOperationObj;

    /// Schedules the next scene.
    void loadImageForMenuAd();

private:
    void created() override;
    void firstFrame() override;
    void update() override;
};

} // namespace ib
