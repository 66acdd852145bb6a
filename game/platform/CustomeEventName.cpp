#include "game/platform/CustomeEventName.h"

#include <utility>

namespace game {

std::string_view CustomeEventName::ForButton(std::string_view objectName) {
    // The first match wins, so the order of the rows is part of the rule.
    static constexpr std::pair<std::string_view, std::string_view> kButtons[] = {
        {"HomeReturn_Bt", MainUI_show},
        {"StartGame_Bt", MainUI_Start_Click},
        {"SelectLv_Bt", MainUI_GameSel_Click},
        {"TiShi_Bt", promote_Vclick},
        {"GetAnswerTip_Bt", video_promote_Vclick},
    };
    for (const auto& [button, event] : kButtons)
        if (objectName.find(button) != std::string_view::npos) return event;
    return {};
}

} // namespace game
