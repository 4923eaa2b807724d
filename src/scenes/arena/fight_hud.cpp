/*
 * Creates the HUD's root, component and camera, then lets the part builders fill its canvases and
 * its fields. The pointers that the tutorial needs are collected along the way in the returned
 * struct.
 */
#include "scenes/arena/fight_hud.h"

#include "match/hud.h"
#include "platform/graphics/camera.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/shell_parts.h"

namespace ib {

FightHud buildFightHud(Object& parent) {
    Object& root = parent.addChild("UIcontrol");
    auto& hud = root.add<UIcontrol>();
    // Must come before the fight controls are added, since each button copies this camera.
    hud.Cam = addUiCamera(root.addChild("Hudcamera"));

    FightHud parts{.hud = &hud, .canvas = &addCanvas("Hud", kPageCanvas, &root)};
    hud.Blackscreen = kit::block(*parts.canvas, "Blackscreen", {}, rgb(0x000000)).object();
    hud.Blackscreen->get<Image>()->fillScreen();
    // Starts fully transparent, so the black screen exists but covers nothing.
    hud.Blackscreen->tint.a = 0;
    // Under everything else, so that any button shown over the intro keeps its own taps.
    Object& skip = kit::group(*parts.canvas, "Skipintro");
    Button& anywhere = kit::tappable(skip, {}, HANDLER(hud, Skipintro));
    anywhere.fillScreen();
    anywhere.feedback = false;
    skip.hide();
    hud.Skipintroarea = skip;
    addGauges(parts);
    addFightControls(parts);
    addBanners(*parts.canvas, hud);
    // Comes after the controls have been built and registered with the HUD.
    hud.Disablecontrols();

    addFightPopups(addCanvas("Fightpopups", kFightPopupCanvas, &root), hud);
    hud.Loadingcanvas = hud._loadingset = addLoadingSet();
    addResultScreen(root, hud, *parts.canvas);
    return parts;
}

} // namespace ib
