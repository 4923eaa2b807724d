// Toast: a short message that slides into view and out again, in any scene.
#pragma once

#include "platform/core/object.h"
#include "shell/toasts.h"

#include <filesystem>
#include <vector>

namespace ib {

class Text;

class Toast : public Toasts {
public:
    /// The panel's local y when it is out of view.
    static constexpr float kRestY = 240;

    Ref<Object> toastBox;
    Ref<Text> toastMsg;
    Ref<Object> updatePopUp;
    Ref<Text> updateBtnText;
    Ref<Object> exitPanel;

    /// Null when there is none.
    static Toast* Instance() { return dynamic_cast<Toast*>(Toasts::Instance()); }

    void showToastMessage(std::string_view message, float seconds, std::string_view detail = {}) override;
    void hideToastMessage();
    void checkVersion(std::string_view storeVersion);
    void openUpdatePopup();
    /// The exit panel's no button.
    void no();

private:
    void created() override { object().keepAcrossScenes(); }

    float timeToHide = 0;
    bool isUpdatePopUpOpen = false;
};

/// Tells the player where damaged progress was set aside, and, once, that progress is not reaching the disk.
class SaveFailureNotice : public Component {
    void update() override;

    std::vector<std::filesystem::path> setAside_;
    bool toldOfFailure_ = false;
};

} // namespace ib
