// The toast and the dialogs that stay for the whole run.
#include "platform/device/links.h"
#include "platform/storage/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/kept_page.h"
#include "scenes/start/start_scenes.h"
#include "services/exit_page.h"
#include "services/toast.h"
#include "shell/exit_dialogs.h"

namespace ib {
namespace {

constexpr Vec2 kLeftAnswer{-136, -88}, kRightAnswer{136, -88};

/// Offers the promoted game only while its link leads somewhere.
class Promotion : public Component {
public:
    Ref<Object> link;

private:
    void shown() override { link->setShown(canOpenLink(ExitPageImage::linkToTryMe)); }
};

Object& addQuestion(Object& parent, std::string name, std::string titleKey, std::string questionKey, Color accent) {
    Object& popup = kit::popup(parent, std::move(name), std::move(titleKey), {.size = {640, 320}, .accent = accent});
    kit::label(popup, std::move(questionKey), {.at = {0, 20}, .size = {560, 88}, .style = theme::Heading});
    popup.hide();
    return popup;
}

Object& addUpdatePopup(Object& canvas, Toast& toast) {
    Object& popup = addQuestion(canvas, "updatePopUp", "new version", "a newer version is out", theme::Cyan);
    popup.add<KeptPage>();
    const bool store = canOpenLink(ownStoreLink());
    kit::button(popup, "not now", {.at = store ? kLeftAnswer : Vec2{0, kLeftAnswer.y}},
                {"hideUpdatePopup", [&popup] { popup.hide(); }});
    Button& update = kit::button(popup, "get the update", {.at = kRightAnswer, .look = kit::Primary},
                                 {"openStore", [] { openLink(ownStoreLink()); }});
    update.object().setShown(store);
    toast.updateBtnText = update.object().getBelow<Text>();
    toast.updatePopUp = popup;
    return popup;
}

Object& addExitQuestion(Object& canvas, ExitPageImage& page, std::string name) {
    Object& popup = addQuestion(canvas, std::move(name), "quit title", "quit question", theme::Red);
    kit::button(popup, "keep playing", {.at = kLeftAnswer, .look = kit::Primary}, HANDLER(page, ExitNo));
    kit::button(popup, "quit answer", {.at = kRightAnswer, .look = kit::Danger}, HANDLER(page, ExitYes));
    if (!settings().text("feedbackAddress").empty()) {
        kit::iconButton(popup, "mail", {.at = {0, -216}}, HANDLER_WITH(page, FeedBack, std::string(" exit")));
    }
    return popup;
}

Object& addMoreGamesPopup(Object& canvas, ExitPageImage& page) {
    Object& popup = addQuestion(canvas, "moregamesPop", "other games", "try another of our games", theme::Cyan);
    kit::closeButton(popup, HANDLER(popup.add<Moregamespopup>(), Close));
    kit::button(popup, "take a look", {.at = {0, kLeftAnswer.y}, .look = kit::Primary}, HANDLER(page, moregamesTarget));
    return popup;
}

} // namespace

Object& addToast() {
    Object& canvas = addCanvas("Toast", kToastOrder);
    auto& toast = canvas.add<Toast>();
    canvas.add<SaveFailureNotice>();
    Object& update = addUpdatePopup(canvas, toast);

    // Under the header bar, clear of the actions that pages keep along the bottom.
    Object& place = kit::group(kit::anchor(canvas, kit::Top), "Place", {0, -136});
    Object& box =
        kit::panel(place, "toastBox", {.at = {0, Toast::kRestY}, .size = {680, 72}, .accent = theme::Amber}).object();
    kit::icon(box, "info", {-300, 0}, 36, theme::Amber);
    toast.toastBox = box;
    toast.toastMsg = kit::text(box, "toastMsg", "", {.at = {24, 0}, .size = {580, 60}, .style = theme::Strong});
    return update;
}

void addQuitPage() {
    Object& canvas = addCanvas("QuitPage", kDialogOrder);
    auto& page = canvas.add<QuitPage>();
    Image& tint = kit::block(canvas, "Tint", {}, theme::Night);
    tint.fillScreen();
    page.Tint = tint.object();

    Object& dialog = addQuestion(canvas, "QuitDialog", "quit title", "quit question", theme::Red);
    page.Quit_Page = dialog;
    dialog.add<KeptPage>([&page] { page.HideQuitPage(); });
    Object& link =
        kit::colliderButton(dialog, "GotoUrl", "try another of our games", {.at = {0, -216}, .size = {512, 64}});
    link.add<onMousePress>();
    dialog.add<Promotion>().link = link;
    kit::colliderButton(dialog, "Exit_No", "keep playing", {.at = kLeftAnswer, .look = kit::Primary})
        .add<onMousePress>();
    kit::colliderButton(dialog, "Exit_Yes", "quit answer", {.at = kRightAnswer, .look = kit::Danger})
        .add<onMousePress>();
}

Object& addExitPage() {
    Object& canvas = addCanvas("ExitPage", kDialogOrder);
    auto& page = canvas.add<ExitPageImage>();
    page.exitPop = addExitQuestion(canvas, page, "exitPop");
    page.ingameExitPop = addExitQuestion(canvas, page, "ingameExitPop");
    page.moregamesPop = addMoreGamesPopup(canvas, page);
    return canvas;
}

} // namespace ib
