// DocumentPanel: a legal document's panel — the text and the height of its scrolling area come
// from PrivacyPolicyTool each time it is shown.
#pragma once

#include <string>
#include <string_view>

#include "game/platform/InfoPanel.h"

namespace game {

class DocumentPanel : public InfoPanel {
public:
    static constexpr float kTextWidth = 524.f;   // layout units of the document's text area

protected:
    void Fill() override;
    [[nodiscard]] virtual std::string_view ContentName() const = 0;
    [[nodiscard]] virtual const std::string& Content() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
};

} // namespace game
