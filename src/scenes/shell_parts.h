// What the shell offers every scene: the page stack, a loading screen and the language chooser.
#pragma once

#include "platform/core/object.h"

namespace ib {

class languagePanel;

/// Canvas orders of what lies over a scene's own canvases, which stay below kLoadingOrder.
inline constexpr int kLoadingOrder = 1000, kProgressOrder = 1010, kDialogOrder = 1020, kToastOrder = 1030,
                     kAdOrder = 1040;
/// House banners stand over a scene's pages but under its loading screen.
inline constexpr int kBannerOrder = kLoadingOrder - 1;

/// The scene's back key. `tint`, if any, is shown as pages open.
void addPageStack(Object* tint = nullptr);

/// A hidden screen that covers and blocks everything: show it before loadScene, whose percentage appears on it. It
/// is a canvas of its own at the top of the scene. While it shows, the back key does nothing.
Object& addLoadingSet(std::string name = "Loadingset");

/// The loader and its percentage. defineScenes gives every scene a fresh one, so that each counts from 0.
void addSceneLoader();

/// `at` is the centre of the main button, 208 x 56. The list unfolds into one row 820 wide: centred 142 to the left
/// and 69 below; or, for `sideways`, from the button's right end onwards and 46 below.
languagePanel& addLanguagePanel(Object& parent, Vec2 at, bool sideways = false);

/// The key of one of the fight tips.
std::string randomTip();

} // namespace ib
