// GL's libraries are loaded on a thread while the display starts, from where GL itself will
// look for them, so that the window's context finds them in memory.
#include <gmock/gmock.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "app/window/GlWarmUp.h"

using desktop::GlWarmUp;

TEST(GlWarmUp, LooksForTheLibrariesWhereSdlAndMesaWill) {
    EXPECT_EQ(GlWarmUp::GlLibraryPath(nullptr), "libGL.so.1");
    EXPECT_EQ(GlWarmUp::GlLibraryPath(""), "libGL.so.1");
    EXPECT_EQ(GlWarmUp::GlLibraryPath("/opt/gl/libGL.so"), "/opt/gl/libGL.so");
    struct Case {
        const char* driversPath;
        const char* driver;
    };
    for (const Case& c : {Case{nullptr, "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"},
                          Case{"", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"},
                          Case{"/opt/mesa/dri", "/opt/mesa/dri/swrast_dri.so"},
                          Case{"/opt/mesa/dri:/usr/lib/dri", "/opt/mesa/dri/swrast_dri.so"},
                          Case{":/usr/lib/dri", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}}) {
        SCOPED_TRACE(c.driversPath ? c.driversPath : "(unset)");
        EXPECT_EQ(GlWarmUp::DriverPath(c.driversPath, "/usr/lib/x86_64-linux-gnu"), c.driver);
    }
}

TEST(GlWarmUp, LeavesMesasDriverLoadedForTheContext) {
    void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* mesa = dlopen("libGLX_mesa.so.0", RTLD_LAZY);
    if (!mesa) GTEST_SKIP() << "no Mesa here";
    char folder[4096] = {};
    ASSERT_EQ(dlinfo(mesa, RTLD_DI_ORIGIN, folder), 0);
    const std::string driver = GlWarmUp::DriverPath(nullptr, folder);
    dlclose(mesa);
    if (glx) dlclose(glx);
    if (void* already = dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(already);
        GTEST_SKIP() << "the driver was loaded before the test";
    }
    GlWarmUp warmUp;
    warmUp.Start();
    // Until Finish, the warm-up holds what it loaded; the context, once made, holds it after.
    void* held = nullptr;
    for (int waited = 0; !held && waited < 5000; ++waited) {
        held = dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(held, nullptr) << driver << " was not loaded";
    dlclose(held);
    warmUp.Finish();
}
