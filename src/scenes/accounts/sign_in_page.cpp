// The account page: the forms on the right, and beside them what an account is good for or whose it is.
#include "accounts/account_widgets.h"
#include "accounts/auth_controller.h"
#include "accounts/name_entry.h"
#include "art/robots.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "scenes/accounts/account_pages.h"
#include "scenes/kit/kit.h"
#include "scenes/live_text.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

using Content = TextField::Content;

// The side card spans x -552 to -112 and the form card -88 to 552, so the pair is centred with a
// gap of 24. The pitch and the signed-in portrait both use the side card, and the layout does not
// jump from one to the other.
const kit::PanelOptions kSideCard{.at = {-332, -40}, .size = {440, 560}, .surface = kit::Surface::Glass};
const kit::PanelOptions kFormCard{.at = {232, -40}, .size = {640, 560}};
constexpr float kFormWidth = 544;
constexpr Vec2 kWideButton{kFormWidth, 64};
// Two of these at plus and minus kHalfX reach from x -272 to 272, the full form width, with 16
// between them.
constexpr Vec2 kHalfButton{264, 56};
constexpr float kHalfX = 140;
constexpr int kNameLimit = 24;
constexpr int kHostSlot = slotOf(10, 2);

// Gives every form the same place, so those on a common parent lie on top of each other and are
// meant to be shown one at a time.
Object& addForm(Object& parent, std::string name, std::string titleKey) {
    Object& form = kit::panel(parent, std::move(name), kFormCard).object();
    kit::label(form, std::move(titleKey), {.at = {0, 228}, .size = {kFormWidth, 0}, .style = theme::Title});
    kit::slideIn(form, {40, 0});
    return form;
}

// `limit` is the most characters the field takes. The default of 64 is for short entries; e-mail
// addresses, passwords, names, phone numbers and codes pass their own.
TextField& addField(Object& form, std::string name, std::string key, std::string icon, float y, int limit = 64) {
    return kit::field(form, std::move(name), std::move(key),
                      {.at = {0, y}, .size = {kFormWidth, 56}, .icon = std::move(icon), .limit = limit});
}

TextField& addEmailField(Object& form, std::string name, float y) {
    return addField(form, std::move(name), "e-mail address", "mail", y, 254);
}

// The field is an ordinary one until its content type is set, so a password field made without
// this helper would show what is typed.
TextField& addPasswordField(Object& form, std::string name, std::string key, float y) {
    TextField& field = addField(form, std::move(name), std::move(key), "key", y, 128);
    field.content = Content::Password;
    return field;
}

/// The form's main button, which Return in its last field presses too.
Button& addSubmit(Object& form, std::string key, float y, TextField& lastField, Handler handler) {
    Button& button = kit::button(form, std::move(key), {.at = {0, y}, .size = kWideButton, .look = kit::Primary},
                                 std::move(handler));
    // The text handed over is ignored, because the handler belongs to the button and takes no
    // argument. The button is captured by reference, so it has to live as long as the field; both
    // sit in the same form.
    lastField.onSubmit = [&button](const std::string&) {
        // Return must obey the same lock as a tap. In the phone form the button stays locked until
        // a code has been sent, and without this test Return in the code field would call the
        // handler anyway.
        if (button.interactable) button.onClick.call();
    };
    return button;
}

// The side card for a player who is not signed in. It is a panel of its own in the controller,
// apart from the forms, so it can stay while they change.
void addPitch(AuthController& controller) {
    Object& card = kit::panel(*controller.PanelProfile, "welcomePannel", kSideCard).object();
    controller.welcomePannel = card;
    kit::glow(card, {{0, 110}, {420, 380}}, withAlpha(theme::Cyan, 0.3f));
    kit::picture(card, "Host", art::robotFigure(kHostSlot), {{0, 100}, {255, 340}});
    float y = -104;
    // The first entry spells out std::pair, and the others take their type from it.
    for (const auto& [icon, key] : {std::pair{"leaderboard", "climb the leaderboard"},
                                    {"crown", "become one of the week's winners"},
                                    {"globe", "keep your score on every device"}}) {
        kit::icon(card, icon, {-172, y}, 32, theme::Cyan);
        kit::label(card, key, {.at = {-140, y}, .size = {336, 54}, .align = Align::Left, .fontSize = 20});
        // The lines stand at y -104, -164 and -224. The card ends at -280, so a fourth at -284
        // would fall off it.
        y -= 60;
    }
}

// Each builder of this kind stores its widgets in the controller, whose click methods take no
// arguments and so have to read the fields from there. Return is tied to the password, the last
// field of the form.
void addSignIn(AuthController& controller) {
    Object& form = addForm(*controller.PanelProfile, "PanelSignIn", "sign in");
    controller.PanelSignIn = form;
    controller.txtSignInEmail = addEmailField(form, "txtSignInEmail", 148);
    controller.ipfSignInPwd = addPasswordField(form, "ipfSignInPwd", "password", 76);
    controller.toggleRememberMe =
        kit::checkBox(form, "toggleRememberMe", {-248, 4}, HANDLER(controller, ToggleRememberMe_Click));
    kit::label(form, "remember me", {.at = {-212, 4}, .size = {210, 0}, .align = Align::Left, .fontSize = 20});
    kit::button(form, "forgot password?", {.at = {kHalfX, 4}, .size = kHalfButton, .look = kit::Quiet},
                HANDLER(controller, ForgotPassword_Click));
    addSubmit(form, "sign in", -76, *controller.ipfSignInPwd, HANDLER(controller, SignIn_Click));
    kit::divider(form, {0, -148}, kFormWidth);
    kit::button(form, "sign up", {.at = {-kHalfX, -212}, .size = kHalfButton, .icon = "add_friend"},
                HANDLER(controller, GotoSignUp));
    kit::button(form, "use phone", {.at = {kHalfX, -212}, .size = kHalfButton, .icon = "phone"},
                HANDLER(controller, PhoneSignIn_Click));
}

// Shared by the sign-up and phone forms, so that both lead back to the same place from the same
// spot.
void addWayBack(Object& form, AuthController& controller) {
    kit::button(form, "back to sign-in", {.at = {0, -220}, .size = {400, 56}, .look = kit::Quiet, .icon = "back"},
                HANDLER(controller, GotoSignIn));
}

void addSignUp(AuthController& controller) {
    Object& form = addForm(*controller.PanelProfile, "PanelSignUp", "sign up");
    controller.PanelSignUp = form;
    controller.txtSignUpUsername = addField(form, "txtSignUpUsername", "user name", "user", 148, kNameLimit);
    controller.txtSignUpEmail = addEmailField(form, "txtSignUpEmail", 76);
    controller.ipfSignUpPwd = addPasswordField(form, "ipfSignUpPwd", "password", 4);
    // This is the text that the field draws, not its content. Together with the colour on the next
    // line it lets the controller tint the password.
    controller.password = controller.ipfSignUpPwd->display;
    controller.validPasswordColor = theme::Bright;
    // The number is part of the text's key, so another minimum length needs another key and its
    // translations.
    kit::label(form, "at least 8 characters",
               {.at = {-kFormWidth / 2, -46}, .size = {kFormWidth, 0}, .style = theme::Caption, .align = Align::Left});
    controller.SignupButton =
        addSubmit(form, "create account", -124, *controller.ipfSignUpPwd, HANDLER(controller, SignUp_Click));
    addWayBack(form, controller);
}

// Two steps on one form: the upper half asks for a number and requests a code, the lower half
// takes the code and signs in. The divider marks the border between them.
void addPhoneSignIn(AuthController& controller) {
    Object& form = addForm(*controller.PanelProfile, "PanelPhoneSignIn", "use phone");
    controller.PanelPhoneSignIn = form;
    controller.txtPhoneNumber =
        addField(form, "txtPhoneNumber", "phone number, like +49 170 1234567", "phone", 148, 24);
    // Keeps the caption inside the button and not the button, which allows its wording to change
    // after a request.
    controller.txtBtnGetCode = kit::button(form, "get verification code", {.at = {0, 76}, .size = {kFormWidth, 56}},
                                           HANDLER(controller, PhoneGetVerificationCode_Click))
                                   .object()
                                   .getBelow<Text>();
    kit::divider(form, {0, 18}, kFormWidth);
    controller.txtCodeNumber = addField(form, "txtCodeNumber", "code from the sms", "chat", -40, 6);
    controller.txtCodeNumber->content = Content::Digits;
    // Starts with the usual submit wiring; the condition added below then sets `interactable`
    // again and again while the button is shown, so setting it elsewhere would not last.
    Button& signIn =
        addSubmit(form, "sign in", -124, *controller.txtCodeNumber, HANDLER(controller, PhoneVerifyCode_Click));
    // There is nothing to sign in with until a code has been sent.
    signIn.object().add<WhileShown>([&] { signIn.interactable = controller.hasSentCode(); });
    addWayBack(form, controller);
}

// A caption over an empty value in a sunken box, returning the value for the controller to fill.
// Boxes are 76 high and placed 88 apart, which leaves 12 between them.
Text& addDetail(Object& card, std::string key, std::string name, float y) {
    Object& well =
        kit::panel(card, "Detail", {.at = {0, y}, .size = {kFormWidth, 76}, .surface = kit::Surface::Inset}).object();
    kit::label(well, std::move(key),
               {.at = {-252, 18}, .size = {504, 0}, .style = theme::Caption, .align = Align::Left});
    return kit::text(well, std::move(name), "",
                     {.at = {-252, -12}, .size = {504, 0}, .style = theme::Strong, .align = Align::Left});
}

// The view of a signed-in player, with a side card and a form card of its own under one group.
// Showing or hiding PanelSigned switches both at once.
void addSigned(AuthController& controller) {
    Object& panel = kit::group(*controller.PanelProfile, "PanelSigned");
    controller.PanelSigned = panel;
    Object& side = kit::panel(panel, "Portrait", kSideCard).object();
    // Set before the portrait is made, as the frame below starts with it. The controller keeps it
    // as the picture to fall back on.
    controller.defaultSprite = art::robotPortrait(kFirstSelectedSlot);
    kit::glow(side, {{0, 72}, {420, 420}}, withAlpha(theme::Cyan, 0.3f));
    controller.Avata = kit::framedPicture(side, "Avata", controller.defaultSprite, {{0, 72}, {256, 256}}, theme::Cyan);
    controller.txtSignedUsername =
        kit::text(side, "txtSignedUsername", "", {.at = {0, -112}, .size = {392, 0}, .style = theme::Heading});
    // Signed in all the same while the server is out of reach: the tag says which.
    const kit::Box tagBox{{0, -176}, {220, 32}};
    // tag returns the text inside the coloured plate, so the parent is needed to hide the whole
    // tag and not just its wording.
    Object& signedIn = *kit::tag(side, "signed in", tagBox, theme::Green).object().parent();
    Object& offline = *kit::tag(side, "offline", tagBox, theme::Red).object().parent();
    // The two tags share one box, and opposite conditions make sure that exactly one is shown. The
    // state is read anew while the card is shown, so a lost connection appears without reopening
    // the page.
    side.add<WhileShown>([&signedIn, &offline] {
        offline.setShown(!application().networkReachable);
        signedIn.setShown(application().networkReachable);
    });

    Object& card = addForm(panel, "Details", "your account");
    controller.usernamenew = addDetail(card, "user name", "usernamenew", 136);
    controller.Emailofusernew = addDetail(card, "e-mail address", "Emailofusernew", 48);
    controller.useridnew = addDetail(card, "account id", "useridnew", -40);
    // The page is not passed in, so it is looked up among the objects above. That works because
    // accountPage adds AccountPage before it calls this function; the result is dereferenced
    // without a test.
    kit::button(card, "done", {.at = {0, -204}, .size = kWideButton, .look = kit::Primary},
                HANDLER(*panel.getAbove<AccountPage>(), Close));
}

// Hangs from the page and not from PanelProfile, so it can be shown while the profile's forms are
// hidden. The card has three parts: the ring name, what belongs to the account, and the log.
void addSettings(Object& page, AuthController& controller) {
    Object& card = addForm(page, "PanelSettings", "account settings");
    controller.PanelSettings = card;
    // addForm places a card to the right, beside a side card; this one stands alone and is moved
    // to the middle.
    card.localPosition.x = 0;

    // The ring name has its own component, and its button calls that one instead of the
    // controller. It lies outside "grbLogout", so it does not disappear with the account's
    // settings.
    auto& rename = kit::group(card, "Rename").add<loginScreen>();
    kit::section(rename.object(), "name in the ring", {0, 164}, kFormWidth);
    rename.inputObj = kit::field(rename.object(), "RingName", "name",
                                 {.at = {-100, 112}, .size = {344, 56}, .icon = "edit", .limit = kNameLimit});
    rename.loginButton =
        kit::button(rename.object(), "save", {.at = {180, 112}, .size = {184, 56}}, HANDLER(rename, connectToPlayFab));

    // Everything that needs a signed-in account goes under this group, because the hint below
    // appears exactly when it is hidden.
    Object& signedIn = kit::group(card, "grbLogout");
    controller.grbLogout = signedIn;
    kit::section(signedIn, "account", {0, 48}, kFormWidth);
    controller.btnLogout = kit::button(signedIn, "sign out",
                                       {.at = {0, -4}, .size = {kFormWidth, 56}, .look = kit::Danger, .icon = "exit"},
                                       HANDLER(controller, Logout_Click))
                               .object();
    // A group inside the group: it disappears together with the sign-out button, and the
    // controller can also hide it alone to leave just signing out.
    Object& byEmail = kit::group(signedIn, "BtnChangePassword");
    controller.BtnChangePassword = byEmail;
    kit::button(byEmail, "change password", {.at = {0, -72}, .size = {kFormWidth, 56}, .icon = "key"},
                HANDLER(controller, ChangePassword_Click));
    kit::button(byEmail, "verify e-mail address", {.at = {0, -140}, .size = {kFormWidth, 56}, .icon = "mail"},
                HANDLER(controller, SendVerificationEmail));
    // Signed out, the account's own settings are missing: the card says where they are.
    Object& hint = kit::group(card, "SignInHint", {0, -40});
    kit::icon(hint, "user", {0, 36}, 56, theme::Cyan);
    kit::label(hint, "sign in for more settings", {.at = {0, -36}, .size = {kFormWidth - 48, 64}});
    // Derived from the other group's state and not set separately, so the two cannot both show.
    // The controller has to switch "grbLogout" alone.
    card.add<WhileShown>([&hint, &signedIn] { hint.setShown(!signedIn.isShown()); });
    kit::button(card, "activity log", {.at = {0, -220}, .size = {400, 56}, .look = kit::Quiet, .icon = "document"},
                HANDLER(controller, Log_Click));
    card.hide();
}

// Both dialogs hang from the page, as the first is reached from the settings and the second from
// the sign-in form.
void addPasswordDialogs(Object& page, AuthController& controller) {
    Object& change = kit::popup(page, "PanelChangePassword", "change password", {.size = {640, 400}});
    controller.PanelChangePassword = change;
    kit::closeButton(change, HANDLER(controller, CancelChangePassword_Click));
    controller.ipfNewPassword = addPasswordField(change, "ipfNewPassword", "new password", 64);
    controller.ipfConfirmPassword = addPasswordField(change, "ipfConfirmPassword", "repeat the password", -8);
    // Tied to the second field, so Return in the first one does not send a password that has not
    // been repeated yet.
    addSubmit(change, "save", -124, *controller.ipfConfirmPassword, HANDLER(controller, SetPassword));

    Object& reset = kit::popup(page, "PanelResetPassword", "forgot password?", {.size = {640, 400}});
    controller.PanelResetPassword = reset;
    kit::closeButton(reset, HANDLER(controller, CancelResetPassword_Click));
    kit::label(reset, "we will mail you a link to set a new password.", {.at = {0, 68}, .size = {kFormWidth, 64}});
    controller.ipfResetPassword = addEmailField(reset, "ipfResetPassword", -16);
    addSubmit(reset, "send", -124, *controller.ipfResetPassword, HANDLER(controller, SendPasswordResetEmail));
    // Hidden last, once their contents are complete; the controller brings them up through the
    // fields set above.
    hideAll({change, reset});
}

// Messages that can come up over any part of the page: the loading cover, a general popup, the
// notice of a missing connection and the log. They share no parent but the page, so hiding a form
// does not take them away.
void addNotices(Object& page, AuthController& controller) {
    Object& loading = kit::group(page, "PanelLoading");
    controller.PanelLoading = loading;
    kit::dim(loading);
    kit::spinner(loading, {}, 96);

    Object& popup = kit::popup(page, "PanelPopup", "", {.size = {640, 340}, .accent = theme::Amber});
    controller.PanelPopup = popup;
    // The title and message are plain texts that the controller fills at run time, unlike the
    // fixed labels of the connection notice below.
    controller.PopupTitle =
        kit::text(popup, "PopupTitle", "", {.at = {0, 116}, .size = {kFormWidth, 0}, .style = theme::Title});
    kit::divider(popup, {0, 76}, kFormWidth);
    controller.PopupMessage = kit::text(popup, "PopupMessage", "", {.at = {0, 8}, .size = {kFormWidth, 112}});
    kit::button(popup, "ok", {.at = {0, -104}, .look = kit::Primary}, HANDLER(controller, OK_Click));

    Object& offline = kit::popup(page, "NoInternet", "no connection", {.size = {640, 380}, .accent = theme::Red});
    controller.NoInternet = offline;
    kit::icon(offline, "offline", {0, 52}, 72, theme::Red);
    kit::label(offline, "please check your internet", {.at = {0, -28}, .size = {kFormWidth, 0}});
    kit::button(offline, "ok", {.at = {0, -120}, .look = kit::Primary}, HANDLER(controller, CloseNoInternet_Click));

    Object& log = kit::popup(page, "PanelLog", "activity log", {.size = {1120, 600}});
    controller.PanelLog = log;
    kit::closeButton(log, HANDLER(controller, CloseLog_Click));
    // Starts at x -528 and is twice that wide, so the text block is centred in the popup with 32
    // free on either side.
    controller.txtLog =
        kit::text(log, "txtLog", "", {.at = {-528, -36}, .size = {1056, 480}, .align = Align::Left, .fontSize = 16});
    // Lines begin at the top and grow downwards, so a short log does not float in the middle of
    // the box.
    controller.txtLog->verticalAlign = VerticalAlign::Top;
    hideAll({loading, popup, offline, log});
}

} // namespace

// Creates the account page on the first call and returns the same one afterwards, so callers need
// not know who comes first.
AccountPage& accountPage() {
    // Depends on AuthController::instance being set while the controller exists. The lookup finds
    // the page because it is created beneath the controller's own object, and moving it elsewhere
    // would leave nothing to dereference.
    if (AuthController::instance) return *AuthController::instance->object().getBelow<AccountPage>();

    auto& controller = addCanvas("AuthController", kAccountOrder).add<AuthController>();
    auto& page = kit::page(controller.object(), "Accountpage").add<AccountPage>();
    kit::backdrop(page.object());
    const kit::Header header = kit::header(page.object(), "account", HANDLER(page, Close));
    kit::iconButton(header.right, "gear", {.at = {-28, 0}, .size = 56}, HANDLER(controller, Setting_Click));

    // Has to exist before the next five calls, which dereference PanelProfile to hang their cards
    // from it. The three calls after those take the page itself.
    controller.PanelProfile = kit::group(page.object(), "PanelProfile");
    addPitch(controller);
    addSignIn(controller);
    addSignUp(controller);
    addPhoneSignIn(controller);
    addSigned(controller);
    addSettings(page.object(), controller);
    addPasswordDialogs(page.object(), controller);
    addNotices(page.object(), controller);
    return page;
}

} // namespace ib
