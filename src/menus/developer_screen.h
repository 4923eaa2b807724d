// Playerselection: a developer's screen that picks both robots and starts a fight between them. No player's way leads
// to it.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

class Image;

class Playerselection : public Component {
public:
    static constexpr const char* kArenaScene = "Demo_New_B";

    Ref<Image> Playerimg, AIplayerimg;
    /// By robot.
    std::vector<PicturePtr> PlayerImages;
    /// One mark a mode.
    std::vector<Ref<Image>> Playermodeobj, AIplayermodeobj;
    Ref<Object> Selectionsetup, Loadingsetup, Playbtn;

    // Robots count from 1 here.
    void SelectPlayer(int number);
    void SelectAIPlayer(int number);
    void Playermode(int mode);
    void AIplayermode(int mode);
    void GotoIngame();

private:
    void firstFrame() override;

    void showChoice(Image& image, int number, int& chosen);
    void Enableplaybtn();

    /// 1 once that side has a robot.
    int Playercount = 0;
    int AIcount = 0;
};

} // namespace ib
