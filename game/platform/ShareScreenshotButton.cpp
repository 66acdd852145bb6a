#include "game/platform/ShareScreenshotButton.h"

#include "engine/core/Bind.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/platform/SDKManager.h"
#include "game/platform/Version.h"

namespace game {

void ShareScreenshotButton::OnClick() {
    // The frame comes after this one has been drawn; the board may be gone by then.
    engine::Handle<ShareScreenshotButton> self = *this;
    GetEngine().App().RequestScreenshot(engine::Bind(self, &ShareScreenshotButton::Share));
}

void ShareScreenshotButton::Share(const engine::Texture2D& frame) {
    SDKManager& facade = SDKManager::Instance();
    if (Version::IsAndroid()) {
        facade.ShareScreenshot(frame);
        return;
    }
    const auto path = facade.SaveSharedScreenshot(frame);
    if (path) GetEngine().App().OfferFile(path->string());
    if (notice) notice->SetText(path ? "截图已保存：" + path->string() : "截图保存失败");
}

} // namespace game
