#include "shell/page_stack.h"

#include "fight/opponent_robot.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "match/result_screen.h"
#include "match/versus_page.h"
#include "menus/guided_tour.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/storage/preferences.h"
#include "services/config_companion.h"
#include "services/exit_page.h"
#include "shell/loading_screen.h"
#include "shell/scene_loader.h"
#include "shell/wallet.h"

namespace ib {
namespace {

bool isOn(const Object* object) {
    return object && object->isShown();
}

void backFromFight(UIcontrol& hud) {
    const bool tutorial = hud._leveltarget && hud._leveltarget->Istutorial;
    if (tutorial || isOn(hud.Tournamentcupset) || isOn(hud._Reviveset)) return;

    Checklevelstatus* result = Checklevelstatus::Obj;
    if (storeManager::isMultiPlayer || AIplayercontroller::IsautoAIactive) {
        if (result && (isOn(result->Completset) || isOn(result->Failset))) result->Homebtnclicked();
    } else if (!isOn(hud.Checklevelset)) {
        hud.Showexitset();
    } else if (result) {
        const bool popupOpen = isOn(result->_Ratepopupobj) || isOn(result->_Sharepopupobj);
        popupOpen ? result->Homebtnclicked() : result->GotoHome();
    }
}

void backFromScene(std::string_view scene) {
    if (contains(scene, Scenenames::Menupage)) {
        if (Showcharacterhelp::Obj || !gameSelection::mee) return;
        // While there is another game to promote, the kept exit page asks, with that game beside the question.
        const bool promotes = !GameConfigs2015::allMoregamesLinkData.empty() && ExitPageImage::obj;
        promotes ? ExitPageImage::obj->Show() : gameSelection::mee->ShowGameexitset();
    } else if (contains(scene, Scenenames::Levelselection)) {
        if (Selectlevel::Obj) Selectlevel::Obj->Gotogameselection();
    } else if (contains(scene, Scenenames::ArenaPrefix) && Versuspage::mee) {
        if (!isOn(Versuspage::mee->Ingameset)) {
            Versuspage::mee->Gotogameselection();
        } else if (UIcontrol::Obj) {
            backFromFight(*UIcontrol::Obj);
        }
    }
}

void forgetPages() {
    BackNavController::pageNavigationStr.clear();
    BackNavController::Totalobjs.clear();
}

} // namespace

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
    std::erase(names, "");
    return names;
}

void BackNavController::BackNavigationCheck() {
    log::debug(" Closing.. pageNavigationStr {}", pageNavigationStr);
    if (pageNavigationStr.empty()) {
        backFromScene(scenes().currentName());
    } else {
        Trimstring(split(pageNavigationStr, '_').back());
    }
    log::debug(" After Closing.. pageNavigationStr {}", pageNavigationStr);
}

void BackNavController::Trimstring(std::string pageName) {
    if (const auto at = pageNavigationStr.find(pageName); at != std::string::npos) {
        const bool separated = at > 0 && pageNavigationStr[at - 1] == '_';
        pageNavigationStr.erase(at - separated, pageName.size() + separated);
    }

    // Off the list first: a page that closes may open or close others.
    ObjectRefs closing;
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
    controller.startRoutine(controller.leaveResultPage(std::move(pageName)));
}

Routine BackNavController::leaveResultPage(std::string pageName) {
    co_await waitSeconds(0.5f);
    const bool wasResult = pageName == "LevelFailNew" || pageName == "LevelComNew";
    if (wasResult && AsyncLoading::mee) loadScene(Scenenames::Levelselection);
}

void Page::UpdatePageStatus() {
    leaving_ = false;
    BackNavController& controller = BackNavController::Instance();
    std::string& pages = BackNavController::pageNavigationStr;
    log::debug("-- UpdatePageStatus {}", pages);
    if (!contains(pages, object().name)) {
        pages += "_" + object().name;
        controller.Checklist(object());
        log::debug(" add this Name {}", object().name);
    }
    log::debug("-- After Updating Status {}", pages);
}

} // namespace ib
