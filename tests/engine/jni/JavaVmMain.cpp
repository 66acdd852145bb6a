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

// Under AddressSanitizer (the suite's second build) the VM runs too, given two things:
// - SIGSEGV belongs to the VM: its implicit null checks and safepoint polls fault on purpose and
//   its own handler resumes them, so ASan must not take the signal (handle_segv=0);
// - the VM is never destroyed (a process can make only one), so what it allocated for itself
//   is still held at exit: its libraries' leaks are suppressed, ours stay checked.
// The options in the environment (scripts/test.sh) still apply on top of these defaults.
extern "C" __attribute__((used)) const char* __asan_default_options() { return "handle_segv=0"; }
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);
    return RUN_ALL_TESTS();
}
