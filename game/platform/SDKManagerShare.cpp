// SDKManager's screenshot sharing: the vignette over the picture, the JPEG in the data folder,
// and the share intent with its chooser on the Android host.
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/device/JavaBridge.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "game/platform/SDKManager.h"
#include "game/platform/TextureScale.h"

namespace game {

namespace {

// Carries the name of the failed step; the public methods below catch it as std::exception and put
// its text into their error line.
struct ShareFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns an empty result into a ShareFailed that names the step, so calls can be chained without a
// test after each. T must be testable as a bool.
template <typename T>
T Need(T value, const char* what) {
    if (!value) throw ShareFailed(what);
    return value;
}

std::filesystem::path WriteJpeg(const std::filesystem::path& folder, const engine::Texture2D& picture) {
    // The error code form reports a failure here instead of throwing its own exception; a folder
    // that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);   // a first share finds no folder
    if (error) throw ShareFailed("cannot create " + folder.string() + ": " + error.message());
    const std::vector<uint8_t> jpeg = picture.EncodeToJPG();
    if (jpeg.empty()) throw ShareFailed("the picture cannot be encoded as JPEG");
    const std::filesystem::path path = folder / SDKManager::kSharedScreenshot;
    // The name is fixed, so each picture replaces the one before it and the folder does not grow.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    // Closing comes before the test because buffered bytes may reach the disk only now. A file
    // that could not be opened is caught by the same test, since writing to it fails the stream.
    out.close();
    if (!out) throw ShareFailed("cannot write " + path.string());
    return path;
}

// Builds a send intent step by step through the Java bridge: action, picture address, content
// type, text, then the chooser around it. The first empty answer throws, so a half-built intent is
// never started.
void OpenShareSheet(const std::filesystem::path& path) {
    const auto activity = Need(engine::JavaBridge::CurrentActivity(), "no Android activity to share from");
    const auto intentClass = Need(engine::JavaBridge::FindClass("android.content.Intent"), "no Intent class");
    const auto uriClass = Need(engine::JavaBridge::FindClass("android.net.Uri"), "no Uri class");
    // Reads the constant's value from the Intent class; the field's name also serves as the error
    // text.
    const auto field = [&](const char* name) { return Need(intentClass->GetStatic(name), name)->AsString(); };
    const auto intent = Need(intentClass->New({field("ACTION_SEND")}), "the intent cannot be made");
    const auto uri = Need(uriClass->CallStatic("parse", {"file://" + path.string()}), "the file's URI")->AsObject();
    Need(intent->Call("putExtra", {field("EXTRA_STREAM"), uri}), "EXTRA_STREAM");
    Need(intent->Call("setType", {std::string(SDKManager::kSharedType)}), "the content type");
    Need(intent->Call("putExtra", {field("EXTRA_TEXT"), "ShareText"}), "EXTRA_TEXT");
    const auto chooser = Need(intentClass->CallStatic("createChooser", {intent, "Share"}), "the chooser")->AsObject();
    Need(activity->Call("startActivity", {chooser}), "startActivity");
}

} // namespace

engine::Texture2D SDKManager::CombineTextures(const engine::Texture2D& _baseTexture,
                                              const engine::Texture2D& _vignettingTexture) {
    // The work is done on a copy, so the caller's screenshot stays as it was. If either picture
    // has no pixels, that copy is returned without a frame.
    engine::Texture2D result = _baseTexture;
    if (_vignettingTexture.GetPixels32().empty() || _baseTexture.GetPixels32().empty()) return result;
    // Bilinear scales the texture it is given, and the shared frame must not change, so a copy of
    // it is resized.
    tempVignetting = _vignettingTexture;
    TextureScale::Bilinear(tempVignetting, _baseTexture.Width(), _baseTexture.Height());
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const glm::vec4 v = tempVignetting.GetPixel(x, y);
            // A frame pixel with alpha 0 leaves the picture's pixel as it is, and one with alpha 1
            // replaces it.
            const glm::vec4 premultiplied = v * v.a;
            result.SetPixel(x, y, result.GetPixel(x, y) * (1.f - premultiplied.a) + premultiplied);
        }
    }
    result.Apply();
    return result;
}

std::optional<std::filesystem::path> SDKManager::SaveSharedScreenshot(const engine::Texture2D& _screenshot) {
    try {
        // The frame is fetched in Awake; without one the call ends in the error line and no file
        // is written.
        const auto frame = Need(img_vignetting, "no vignette frame to lay over the picture");
        const std::filesystem::path folder =
            std::filesystem::path(GetEngine().App().PersistentDataPath()) / kPicturesFolder;
        return WriteJpeg(folder, CombineTextures(_screenshot, *frame));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ShareScreenshot aborded => ") + e.what());
        return std::nullopt;
    }
}

// Saving comes first and stands alone: where there is no Android activity, the file is still
// written and only opening the share sheet fails, with its own error line. If saving fails, its
// error is already logged and no sheet is tried.
void SDKManager::ShareScreenshot(const engine::Texture2D& _screenshot) {
    const std::optional<std::filesystem::path> path = SaveSharedScreenshot(_screenshot);
    if (!path) return;
    try {
        OpenShareSheet(*path);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ShareScreenshot aborded => ") + e.what());
    }
}

} // namespace game
