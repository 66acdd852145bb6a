/*
 * Adds an identity-number form to a settings window, with a button that opens it, on three
 * channels only. The checking component is given the input and output texts here; the confirm
 * button calls its Verification, while open and close only switch the form's active state.
 */
#include "content/scenes/IdentityForm.h"

#include "content/scenes/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/platform/IdCard.h"
#include "game/platform/Version.h"

namespace content {

namespace {

constexpr glm::vec4 kFormFace{0.12f, 0.14f, 0.2f, 0.97f};
constexpr glm::vec4 kFieldFace{1.f, 1.f, 1.f, 0.9f};
constexpr glm::vec4 kFieldInk{0.1f, 0.1f, 0.1f, 1.f};

bool NeedsRealName() { return game::Version::IsXiaoMi() || game::Version::IsOppo() || game::Version::IsVivo(); }

} // namespace

engine::Handle<game::IdCard> AddIdentityForm(engine::SceneObject& settingWindow) {
    if (!NeedsRealName()) return {};
    // The form covers the window's lower part when open; the window's own buttons stay beneath.
    engine::SceneObject& form = ui::Panel(settingWindow, "IdCardForm", kFormFace, false, {270.f, 380.f}, {440.f, 400.f});
    ui::Label(form, "Title", {270.f, 540.f}, "实名认证", 30);
    ui::Swatch(form, "InputField", {270.f, 470.f}, {380.f, 52.f}, kFieldFace);
    engine::Text& input = ui::Label(form, "Input", {270.f, 470.f}, "", 24, {370.f, 48.f});
    input.SetColor(kFieldInk);
    engine::Text& output = ui::Label(form, "Output", {270.f, 400.f}, "请输入18位身份证号", 22, {400.f, 48.f});
    auto& card = form.AddComponent<game::IdCard>();
    card.Input = input;
    card.Output = output;
    // The button callbacks run after this function has returned, so they capture handles by value
    // and test them before use.
    engine::Handle<game::IdCard> checker = card;
    ui::Button(form, "ConfirmButton_IdCard", {180.f, 260.f}, "确认", [checker] {
        if (checker) checker->Verification();
    }, {150.f, 56.f});
    engine::Handle<engine::SceneObject> shown = form;
    ui::Button(form, "CloseButton_IdCard", {360.f, 260.f}, "关闭", [shown] {
        if (shown) shown->SetActive(false);
    }, {150.f, 56.f});
    // A child of the window, not of the form, so it can still be clicked while the form is
    // inactive. At 280 ± 22 it fits between the contact button's bottom edge at 310 and the close
    // button's top at 250.
    ui::Button(settingWindow, "IdCardButton", {270.f, 280.f}, "实名认证", [shown] {
        if (shown) shown->SetActive(true);
    }, {300.f, 44.f}, ui::kButtonFace, 22);
    return checker;
}

} // namespace content
