/*
 * Takes each kind of picture in a running game and compares the stored file with the same part of
 * the screen, cropped and scaled here. Park and face pictures go through a service started for the
 * test and are downloaded as another player, while the video picture is read from the data folder.
 */
#include <functional>

#include "engine/image/image.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/renderer.hpp"
#include "replay/picture_controller.hpp"
#include "service/service.hpp"
#include "support/cloud_player.hpp"
#include "support/temp_dir.hpp"
#include "ui/screens_fixture.hpp"

namespace tw {
namespace {

struct OwnService {
    // Declared before the service, which needs its path, and so removed only after the service has
    // stopped.
    TempDir folder;
    service::Service service{{.dataFolder = folder.Path("service")}};
};

/// On a screen wider than 16:9, whose middle is not its middle square's.
class Captures : protected OwnService, public ScreensTest {
protected:
    // OwnService is the first base, so the service is already built when its address is passed on
    // here.
    Captures() : ScreensTest({.width = 2400, .height = 1080, .server = service.Address()}) {}
};

Image Decoded(const std::string& file) {
    // Throws if the file does not decode, so a broken picture fails the test.
    return DecodeImage(Bytes(file.begin(), file.end())).value();
}

float MeanDifference(const Image& a, const Image& b) {
    // Averages over red and green only, hence the division by twice the pixel count. Both images
    // must have the same size.
    float sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g);
    }
    return sum / (2 * a.pixels.size());
}

Image UpsideDown(const Image& image) {
    Image flipped = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) flipped.At(x, y) = image.At(x, image.height - 1 - y);
    }
    return flipped;
}

TEST_F(Captures, EachIsTheMiddleOfTheScreenUprightAtItsOwnSize) {
    PictureController& pictures = *Hub().pictureController;
    CloudPlayer visitor(service.Address(), kAnn);
    const auto uploaded = [&](std::string_view bucket, const std::string& prefix) {
        return Decoded(visitor.Download(bucket, prefix + Db().UserID + ".jpg").body);
    };
    // Chooses the slot whose picture is read below as v1.jpg.
    Db().SelectVideoSlot = 1;

    struct Kind {
        const char* name;
        std::function<void()> take;
        std::function<Image()> read;
        int left, top, side, pixels;
    };
    // The numbers are left, top, side and final size. The full-height square starts at (2400 -
    // 1080) / 2 = 660, and the face square of 216 is centred on (1200, 540).
    const Kind kinds[] = {
        {"park", [&] { pictures.TakePark(); }, [&] { return uploaded(cloud::bucket::kImgPark, "p_"); }, 660,
         0, 1080, 512},
        {"face", [&] { pictures.TakeFace(); }, [&] { return uploaded(cloud::bucket::kImgFace, "f_"); }, 1092,
         432, 216, 128},
        {"video", [&] { pictures.TakeVideo(); },
         [&] { return Decoded(files::Read(game.DataFolder() + "/v1.jpg")); }, 660, 0, 1080, 256},
    };
    for (const Kind& kind : kinds) {
        kind.take();
        // The picture comes from this frame, so the expected image must be captured before any
        // further frame is drawn.
        game.Frame();
        const Image expected = Renderer::Current()
                                   .Capture()
                                   .Cropped(kind.left, kind.top, kind.side, kind.side)
                                   .Scaled(kind.pixels, kind.pixels);
        // Gives the picture time to be written or uploaded.
        game.Wait(0.5);

        const Image picture = kind.read();
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(kind.pixels, kind.pixels)) << kind.name;
        // Allows for small losses from JPEG and scaling. The flipped image must differ by more
        // than 8, which shows that the view is uneven enough to tell up from down.
        EXPECT_LT(MeanDifference(picture, expected), 4) << kind.name;
        EXPECT_GT(MeanDifference(picture, UpsideDown(expected)), 8) << kind.name;
    }
    EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
}  // namespace tw
