// Finding the main camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace testing_support;

class Cameras : public EngineFixture {
protected:
    Camera& MakeCamera(const std::string& name, bool tagged) {
        SceneObject& object = GetEngine().CreateObject(name);
        if (tagged) object.SetTag(Camera::kMainTag);
        return object.AddComponent<Camera>();
    }
};

// Each camera made before the second null check falls out for a different reason: "ui" lacks the
// tag, "disabled" is switched off itself, and "hidden" sits on an inactive object.
TEST_F(Cameras, MainIsTheFirstLiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(GetEngine()), nullptr);
    MakeCamera("ui", false);
    Camera& disabled = MakeCamera("disabled", true);
    disabled.SetEnabled(false);
    Camera& hidden = MakeCamera("hidden", true);
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(GetEngine()), nullptr);

    Camera& race = MakeCamera("race", true);
    Camera& spare = MakeCamera("spare", true);
    EXPECT_EQ(Camera::Main(GetEngine()), &race);
    EXPECT_EQ(Camera::Main(), &race);

    GetEngine().Destroy(race.GetObject());   // gone for lookups at once, not at the frame's end
    EXPECT_EQ(Camera::Main(), &spare);
    // "hidden" was made before "spare", so once active it takes over: creation order decides among
    // the live tagged cameras, not the order in which they became live.
    hidden.GetObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &hidden);
}
