#include "game/platform/IdCard.h"

#include <array>

#include "engine/log/Log.h"

namespace game {

namespace {

// The national standard's MOD 11-2 weights, position by position.
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// The check character expected for each remainder of the weighted sum modulo 11.
constexpr std::array<char, 11> kCheckCharacters = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};

// Characters, not bytes: a typed Chinese character is one of the 18.
int CountCharacters(const std::string& text) {
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

void IdCard::Verification() {
    ID = Input ? Input->GetText() : std::string();
    if (CountCharacters(ID) != kLength) {
        if (Output) Output->SetText("身份证验证不通过，原因：身份证位数不够！");
        return;
    }
    Resolution();
}

void IdCard::Resolution() {
    int sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) {
        // Eighteen characters but not all single bytes, or a letter among the digits: no number.
        if (i >= ID.size() || !IsDigit(ID[i])) {
            Fail();
            return;
        }
        sum += (ID[i] - '0') * kWeights[i];
    }
    Judge(sum, ID.substr(kWeights.size()));
}

void IdCard::Judge(int allNum, const std::string& LastNum) {
    const char expected = kCheckCharacters[static_cast<size_t>(allNum % 11)];
    if (expected == 'X') {
        engine::Log::Info("最后一位数是X");
        if (LastNum == "x" || LastNum == "X") {
            Pass();
        } else {
            engine::Log::Info(LastNum + "身份证填写错误");
            Fail();
        }
        return;
    }
    if (LastNum.size() == 1 && LastNum[0] == expected) {
        Pass();
    } else {
        engine::Log::Info("身份证填写错误");
        Fail();
    }
}

void IdCard::Pass() {
    engine::Log::Info("身份证合法，已经通过验证");
    if (Output) Output->SetText("恭喜验证通过");
}

void IdCard::Fail() {
    if (Output) Output->SetText("您的身份证号不码合法");
}

} // namespace game
