// A shader is written once: the platform's GLSL version and the precisions go before it, in place
// of a version line the source may still carry.
#include <gtest/gtest.h>

#include <string>

#include "app/window/Gl.h"
#include "app/window/GlProgram.h"

using desktop::GlProgram;

TEST(GlProgram, EverySourceStartsWithThePlatformsVersionAndItsOwnTextFollowsThePrecisions) {
    const std::string body = "in vec3 v;\nvoid main() {}\n";
    for (const std::string& source : {body, std::string("#version 330 core\n") + body, std::string("#version 100\n") + body}) {
        const std::string text = GlProgram::WithPreamble(source);
        EXPECT_EQ(text.rfind(std::string(kGlslVersion) + "\n", 0), 0u) << text;
        EXPECT_EQ(text.find("#version"), text.rfind("#version")) << "one version line only:\n" << text;
        EXPECT_NE(text.find("precision highp float;"), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - body.size()), body);
    }
}

TEST(GlProgram, ASourceOfOnlyAVersionLineLeavesThePreambleAlone) {
    EXPECT_EQ(GlProgram::WithPreamble("#version 330 core"), GlProgram::WithPreamble(""));
}
