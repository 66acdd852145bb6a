// IdCard: the verdicts for lengths, check characters and letters, counted in characters.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/platform/IdCard.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

namespace {
constexpr const char* kPass = "恭喜验证通过";
constexpr const char* kFail = "您的身份证号不码合法";
constexpr const char* kLength = "身份证验证不通过，原因：身份证位数不够！";
} // namespace

class IdentityForm : public PlatformFixture {
protected:
    IdentityForm() {
        engine::SceneObject& o = GetEngine().CreateObject("IdCard");
        form = &o.AddComponent<IdCard>();
        form->Input = o.CreateChild("Input").AddComponent<engine::Text>();
        form->Output = o.CreateChild("Output").AddComponent<engine::Text>();
    }
    std::string Check(const std::string& number) {
        form->Output->SetText("old verdict");
        form->Input->SetText(number);
        form->Verification();
        return form->Output->GetText();
    }
    IdCard* form = nullptr;
};

TEST_F(IdentityForm, EachNumberGetsItsVerdict) {
    const std::string twos(17, '2'), ones(17, '1'), zeros(17, '0');
    struct Case {
        std::string number;
        const char* verdict;
    };
    const Case cases[] = {
        {std::string(17, '1'), kLength},
        {std::string(19, '1'), kLength},
        {"", kLength},
        {twos + "x", kPass},   // sum 200, remainder 2: X
        {twos + "X", kPass},
        {twos + "0", kFail},
        {ones + "0", kPass},   // sum 100, remainder 1: 0
        {ones + "1", kFail},
        {zeros + "0", kFail},  // sum 0, remainder 0: 1
        {zeros + "1", kPass},
        {ones + "a", kFail},               // a letter where the check digit must stand
        {"1111a111111111111" + std::string("0"), kFail},   // a letter among the first 17
        {ones + "X", kFail},               // X where a digit is expected
        {std::string(16, '1') + "一" + "0", kFail},   // 18 characters, one of them three bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Check(c.number), c.verdict);
    }
}

TEST_F(IdentityForm, APassAndAWrongCheckCharacterWriteTheirLogLines) {
    Check(std::string(17, '1') + "0");
    EXPECT_TRUE(log->Contains("身份证合法，已经通过验证"));
    log->Clear();
    Check(std::string(17, '2') + "7");
    EXPECT_TRUE(log->Contains("最后一位数是X"));
    EXPECT_TRUE(log->Contains("7身份证填写错误"));
    EXPECT_EQ(form->ID, std::string(17, '2') + "7");
}
