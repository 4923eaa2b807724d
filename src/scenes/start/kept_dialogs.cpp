// The toast and the dialogs that stay for the whole run.
#include "platform/device/links.h"
#include "platform/storage/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/kept_page.h"
#include "scenes/start/start_scenes.h"
#include "services/config_companion.h"
#include "services/exit_page.h"
#include "services/icon_looks.h"
#include "services/toast.h"
#include "shell/exit_dialogs.h"
#include "shell/scene_effects.h"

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

/// The quit dialog's link to another of the maker's games.
class PromotionLink : public Component {
    void created() override { onMessage(kPointerDownMessage, &PromotionLink::open); }
    void open() {
        if (ExitPageImage::obj) ExitPageImage::obj->AfterClick();
    }
};

Object& addQuestion(Object& parent, std::string name, std::string titleKey, std::string questionKey, Color accent,
                    Vec2 size = {640, 320}) {
    Object& popup = kit::popup(parent, std::move(name), std::move(titleKey), {.size = size, .accent = accent});
    kit::label(popup, std::move(questionKey),
               {.at = {0, size.y / 2 - 140}, .size = {560, 88}, .style = theme::Heading});
    popup.hide();
    return popup;
}

/// The promoted game's picture and name, which come from the configuration and the picture's download. A picture
/// that cycles through the listed games takes its name along.
class PromotedGame : public Component {
public:
    Ref<Image> picture;
    Ref<Text> name;

private:
    void shown() override { lateUpdate(); }
    void lateUpdate() override {
        if (!picture->picture) picture->picture = ExitPageImage::promotedPicture();
        const auto& pictures = GameConfigs2015::allMoregamesImgData;
        const auto& links = GameConfigs2015::allMoregamesLinkData;
        std::size_t shown = 0;
        for (std::size_t game = 0; game < pictures.size(); ++game) {
            const auto found = GameConfigs2015::MoreGameImages.find(pictures[game]);
            if (found != GameConfigs2015::MoreGameImages.end() && found->second == picture->picture) shown = game;
        }
        name->text = shown < links.size() ? ExitPageImage::gameName(links[shown]) : "";
    }
};

/// Where the question's game stands, when the configuration lists one: its picture, its name, and the way to it.
Image& addPromotion(Object& popup, ExitPageImage& page, float y) {
    Object& place = kit::group(popup, "Promotion", {0, y});
    Image& picture = kit::framedPicture(place, "PromotedPicture", nullptr, {.at = {-150, 0}, .size = {208, 117}});
    auto& promoted = place.add<PromotedGame>();
    promoted.picture = picture;
    kit::label(place, "try another of our games",
               {.at = {-28, 44}, .size = {300, 0}, .style = theme::Caption, .align = Align::Left});
    promoted.name = kit::text(place, "PromotedName", "",
                              {.at = {-28, 10}, .size = {300, 0}, .style = theme::Title, .align = Align::Left});
    // Under the words, from their left edge.
    kit::button(place, "take a look", {.at = {94, -48}, .size = {244, 52}, .look = kit::Positive},
                HANDLER(page, moregamesTarget));
    return picture;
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

/// Four or five pictures for a cycle: the listed games over and over.
template <std::size_t N>
std::array<PicturePtr, N> listedPictures() {
    std::array<PicturePtr, N> cycle{};
    std::vector<PicturePtr> arrived;
    for (const std::string& url : GameConfigs2015::allMoregamesImgData) {
        if (const auto found = GameConfigs2015::MoreGameImages.find(url);
            found != GameConfigs2015::MoreGameImages.end())
            arrived.push_back(found->second);
    }
    for (std::size_t i = 0; i < N && !arrived.empty(); ++i) cycle[i] = arrived[i % arrived.size()];
    return cycle;
}

/// Fills the cycle beside it just before it starts, which is when its popup first shows: by then the pictures have
/// had the time to arrive.
template <class Cycle>
class ListedPictures : public Component {
    void created() override {
        auto& cycle = *object().template get<Cycle>();
        if constexpr (requires { cycle.type1SpirteList; }) {
            cycle.type1SpirteList = listedPictures<4>();
        } else {
            cycle.type4SpirteList = listedPictures<5>();
        }
    }
};

Object& addExitQuestion(Object& canvas, ExitPageImage& page, std::string name, bool cycling) {
    const bool mails = !settings().text("feedbackAddress").empty();
    // From the top down: the question, the promoted game, the answers and the way to write to the maker.
    const Vec2 size{640, mails ? 540.f : 460.f};
    const float top = size.y / 2;
    // Built before the configuration is read; it opens only while the configuration lists a game to promote.
    Object& popup = addQuestion(canvas, std::move(name), "quit title", "quit question", theme::Red, size);
    popup.add<KeptPage>([&page] { page.Hide(); });
    const Vec2 answers{0, top - 380};
    kit::button(popup, "keep playing", {.at = answers - Vec2{136, 0}, .look = kit::Primary}, HANDLER(page, ExitNo));
    kit::button(popup, "quit answer", {.at = answers + Vec2{136, 0}, .look = kit::Danger}, HANDLER(page, ExitYes));
    Image& picture = addPromotion(popup, page, top - 250);
    if (cycling) {
        picture.object().add<ListedPictures<type4Script>>();
        picture.object().add<type4Script>();
    }
    if (mails) {
        kit::iconButton(popup, "mail", {.at = {0, top - 460}}, HANDLER_WITH(page, FeedBack, std::string(" exit")));
    }
    return popup;
}

Object& addMoreGamesPopup(Object& canvas, ExitPageImage& page) {
    constexpr Vec2 kSize{640, 320};
    // In the middle of what the title bar leaves.
    constexpr float kMiddle = -kit::kPopupTitleHeight / 2;
    Object& popup = kit::popup(canvas, "moregamesPop", "other games", {.size = kSize, .accent = theme::Cyan});
    popup.hide();
    kit::closeButton(popup, HANDLER(popup.add<Moregamespopup>(), Close));
    Image& picture = addPromotion(popup, page, kMiddle);
    // An arrow keeps sliding towards the picture, which shows one listed game after another.
    Object& arrow = kit::icon(popup, "forward", {-300, kMiddle}, 40, theme::Amber).object();
    picture.object().add<ListedPictures<type1Script>>();
    picture.object().add<type1Script>().arrowImg = arrow;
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
    link.add<PromotionLink>();
    link.add<ClickButtonEffect>();
    dialog.add<Promotion>().link = link;
    for (const auto& [name, key, at, look] : {std::tuple{"Exit_No", "keep playing", kLeftAnswer, kit::Primary},
                                              std::tuple{"Exit_Yes", "quit answer", kRightAnswer, kit::Danger}}) {
        Object& answer = kit::colliderButton(dialog, name, key, {.at = at, .look = look});
        answer.add<onMousePress>();
        answer.add<ClickButtonEffect>();
    }
}

Object& addExitPage() {
    Object& canvas = addCanvas("ExitPage", kDialogOrder);
    auto& page = canvas.add<ExitPageImage>();
    page.exitPop = addExitQuestion(canvas, page, "exitPop", false);
    page.ingameExitPop = addExitQuestion(canvas, page, "ingameExitPop", true);
    page.moregamesPop = addMoreGamesPopup(canvas, page);
    return canvas;
}

} // namespace ib
