// The bridge tests' program: one Java VM for the whole process (a VM cannot be started twice),
// made before the first test and shared by all of them.
#include <gtest/gtest.h>

#include <jni.h>

#include <string>

#include "engine/device/JavaBridge.h"
#include "engine/jni/JniHost.h"
#include "engine/jni/JniVm.h"
#include "tests/engine/jni/JavaVmTest.h"

namespace {

class JavaVmEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + GALLOP_JAVA_CLASS_PATH;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            // Warns on stderr about any JNI call made with an exception pending.
            {const_cast<char*>("-Xcheck:jni"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        jvm_tests::host = engine::jni::JniHost::Attach(vm);
        ASSERT_TRUE(jvm_tests::host);
    }
    // The VM stays up until the process ends: a VM once destroyed cannot be made again, and
    // its own threads end with the process.
    void TearDown() override {
        engine::JavaBridge::SetHost(nullptr);
        jvm_tests::host.reset();
    }
};

} // namespace

namespace jvm_tests {
std::shared_ptr<engine::jni::JniHost> host;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);
    return RUN_ALL_TESTS();
}
