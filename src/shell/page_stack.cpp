/*
 * Keeps the open pages twice, as names in pageNavigationStr and as objects in Totalobjs, and the
 * two must change together. A page that is shown enters both through UpdatePageStatus. The back
 * key and Page::Close run BackNavigationCheck, which passes the last name to Trimstring; that
 * removes the page from both and sends it "backClose". With no page open, the scene's own callback
 * runs instead.
 */
#include "shell/page_stack.h"

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "shell/loading_screen.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

void forgetPages() {
    BackNavController::pageNavigationStr.clear();
    BackNavController::Totalobjs.clear();
}

} // namespace

// Looks for a controller in the world before making one. Making one also empties the stack, so
// call this before adding a page.
BackNavController& BackNavController::Instance() {
    if (!_instance) _instance = world().find<BackNavController>();
    if (!_instance) {
        forgetPages();
        _instance = world().add("BackNavController").add<BackNavController>();
    }
    return *_instance;
}

void BackNavController::created() {
    _instance = this;
    if (tintImage) tintImageStatic = tintImage;
}

void BackNavController::sceneLoaded() {
    forgetPages();
}

void BackNavController::update() {
    // Only the stored text "false" switches the back key off; a missing value does not. Close
    // buttons do not pass through this test.
    if (!input().keyDown(Key::Escape) || prefs().getText(storeManager::Showcharhelp) == "false") return;
    // A second way out would act on a scene that has already settled its accounts.
    if (!isSceneLoading()) BackNavigationCheck();
}

void BackNavController::showTint() {
    if (tintImageStatic) tintImageStatic->show();
}

void BackNavController::hideTint() {
    if (tintImageStatic) tintImageStatic->hide();
}

void BackNavController::Checklist(Object& page) {
    Totalobjs.push_back(page);
    showTint();
}

std::vector<std::string> BackNavController::openPages() {
    auto names = split(pageNavigationStr, '_');
    // The leading '_' yields an empty first piece: "_Shop_Map" splits into "", "Shop" and "Map".
    std::erase(names, "");
    return names;
}

void BackNavController::setSceneBack(Component& owner, std::function<void()> back) {
    sceneBackOwner_ = &owner;
    sceneBack_ = std::move(back);
}

void BackNavController::BackNavigationCheck() {
    log::debug(" Closing.. pageNavigationStr {}", pageNavigationStr);
    if (pageNavigationStr.empty()) {
        // The owner is tested first because the callback may use it, and the callback itself
        // outlives it.
        if (sceneBackOwner_ && sceneBack_) sceneBack_();
    } else {
        Trimstring(split(pageNavigationStr, '_').back());
    }
    log::debug(" After Closing.. pageNavigationStr {}", pageNavigationStr);
}

// Cuts the name out together with the '_' before it: taking "Map" from "_Shop_Map" erases four
// characters from position 5 and leaves "_Shop". A name that is not on the stack leaves the text
// unchanged, but the steps below still run.
void BackNavController::Trimstring(std::string pageName) {
    if (const auto at = pageNavigationStr.find(pageName); at != std::string::npos) {
        const bool separated = at > 0 && pageNavigationStr[at - 1] == '_';
        pageNavigationStr.erase(at - separated, pageName.size() + separated);
    }

    // Off the list first: a page that closes may open or close others.
    ObjectRefs closing;
    // Entries whose object is already gone are swept out as well, whatever page is being closed.
    std::erase_if(Totalobjs, [&](const Ref<Object>& page) {
        if (page && page->name != pageName) return false;
        closing.push_back(page);
        return true;
    });
    for (const auto& page : closing) {
        if (page) page->send("backClose");
        hideTint();
    }

    BackNavController& controller = Instance();
    // Runs on the controller, because the page has just been told to close and may be hidden or
    // gone before the wait ends.
    controller.startRoutine(controller.leaveResultPage(std::move(pageName)));
}

Routine BackNavController::leaveResultPage(std::string pageName) {
    co_await waitSeconds(0.5f);
    const bool wasResult = pageName == "LevelFailNew" || pageName == "LevelComNew";
    if (wasResult && AsyncLoading::mee) loadScene(Scenenames::Levelselection);
}

void Page::UpdatePageStatus() {
    // Cleared even when the page is still listed, so that a page shown again answers its close
    // button.
    leaving_ = false;
    BackNavController& controller = BackNavController::Instance();
    std::string& pages = BackNavController::pageNavigationStr;
    log::debug("-- UpdatePageStatus {}", pages);
    // This finds any part of the text, so a page "Map" would count as open while "_MapShop" is on
    // the stack.
    if (!contains(pages, object().name)) {
        pages += "_" + object().name;
        controller.Checklist(object());
        log::debug(" add this Name {}", object().name);
    }
    log::debug("-- After Updating Status {}", pages);
}

} // namespace ib
