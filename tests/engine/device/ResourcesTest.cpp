// Resources: packaged texts by bare name; a name that would leave the folder, or none there, loads nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/Resources.h"
#include "engine/store/TemporaryFolder.h"

TEST(Resources, ATextLoadsByItsNameAndNothingOutsideTheFolderDoes) {
    engine::TemporaryFolder root;
    std::filesystem::create_directories(root.Path() / "texts");
    std::ofstream(root.Path() / "texts" / "隐私政策_Default.txt") << "第一行\n第二行";
    std::ofstream(root.Path() / "secret.txt") << "not a resource";
    const std::filesystem::path before = engine::Resources::Folder();
    engine::Resources::SetFolder(root.Path() / "texts");

    EXPECT_EQ(engine::Resources::LoadText("隐私政策_Default").value_or(""), "第一行\n第二行");
    for (const char* name : {"../secret", "..", "", "sub/name", "missing"})
        EXPECT_FALSE(engine::Resources::LoadText(name).has_value()) << name;
    engine::Resources::SetFolder(before);
}
