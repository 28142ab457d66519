/*
 * Takes square JPEG pictures of the screen for the park, the face and the video slot. Capture does
 * the shared work as a routine and hands the bytes to a callback, which passes them to Connect or
 * writes them to a file, so the Take methods return before the picture is delivered.
 */
#include "replay/picture_controller.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/routine.hpp"
#include "online/connect.hpp"
#include "replay/video_slot.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr int kParkPixels = 512, kFacePixels = 128, kVideoPixels = 256;
constexpr int kFacesPerScreenHeight = 5;

/// The centred square whose side is the screen's shorter one over `divisor`.
Routine Capture(int divisor, int pixels, std::function<void(const Bytes& jpeg)> deliver) {
    // The screen is read once the frame has ended. The callback is held by value, so it outlives
    // this wait.
    co_await EndOfFrame();
    const Image screen = Renderer::Current().Capture();
    // A 1920 by 1080 screen gives a side of 1080 for divisor 1 and 216 for 5. The lower bound of 1
    // keeps a tiny screen from giving an empty square.
    const int side = std::max(1, std::min(screen.width, screen.height) / divisor);
    const Image square =
        screen.Cropped(screen.width / 2 - side / 2, screen.height / 2 - side / 2, side, side);
    deliver(EncodeJpeg(square.Scaled(pixels, pixels)));
}

}  // namespace

void PictureController::TakePark() {
    log::Info("CAPTURE park");
    StartRoutine(Capture(1, kParkPixels, [](const Bytes& jpeg) {
        Connect& connect = *DB::instance().connect;
        connect.SaveThumbnail("p_", jpeg, connect.WhileAlive([&connect] { connect.SendParkInfo(); }));
    }));
}

void PictureController::TakeFace() {
    log::Info("CAPTURE Face");
    StartRoutine(Capture(kFacesPerScreenHeight, kFacePixels, [](const Bytes& jpeg) {
        log::Info("NOT Metal");  // The renderer is OpenGL on every device.
        DB::instance().connect->SaveThumbnail("f_", jpeg, {});
    }));
}

void PictureController::TakeVideo(Callback actFailed) {
    log::Info("CAPTURE video");
    StartRoutine(Capture(1, kVideoPixels, [actFailed](const Bytes& jpeg) {
        try {
            // The slot is read when the picture arrives, not when TakeVideo is called, so the
            // selection must not change in between. A failed write is logged and reported through
            // actFailed.
            files::Replace(SlotPicturePath(DB::instance().SelectVideoSlot), AsText(jpeg));
        } catch (const files::Error& error) {
            log::Warning("The thumbnail could not be saved: {}", error.what());
            RunAction(actFailed);
        }
    }));
}

}  // namespace tw
