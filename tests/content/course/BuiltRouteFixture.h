// A fixture that builds one level from a route written inline, as the course files would hold it.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/course/CourseBuilder.h"
#include "content/course/CourseFiles.h"
#include "content/look/Palette.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

namespace course_tests {

class BuiltRouteFixture : public testing_support::EngineFixture {
protected:
    // route: the steps before the finish, as JSON objects separated by commas.
    engine::SceneObject& Build(const std::string& route) {
        const content::CourseLoad load =
            content::ParseCourse(R"({"levels":[{"route":[)" + route + R"(,{"type":"finish"}]}]})", "t.json", content::CourseKind::Normal);
        EXPECT_TRUE(load.set) << load.error;
        engine::Engine::BuildBatch build(GetEngine());
        engine::SceneObject& levels = GetEngine().CreateObject("Levels");
        engine::SceneObject& level = content::BuildLevel(levels, load.set->levels.at(0), content::Palette::Summer());
        level.SetActive(true);
        return level;
    }
    static void Walk(engine::SceneObject& o, const std::function<void(engine::SceneObject&)>& visit) {
        visit(o);
        for (const auto& child : o.Children()) Walk(*child, visit);
    }
};

} // namespace course_tests
