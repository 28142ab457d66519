/*
 * Lays out a full-screen clip that advertises the game itself and connects it to the reward
 * system. The screen starts hidden and carries AdClip, which gets its rider, captions, progress
 * bar, seconds and close button. AdNetwork holds the clip, AdReward holds the network and the hub
 * holds the reward, so the hub reaches the clip through both.
 */
#include "online/ad_network.hpp"
#include "online/ad_reward.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/ad_clip.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kGroundHeight = 220;

void AddScenery(Widget& screen, AdClip& clip) {
    Plate(screen, at::Fill(), {.fill = Rgb(0x5b2a9d), .fillBottom = Rgb(0xff8a3d)}).isSolid = true;
    // The ground, added later, covers the lower 220 units of this disc, so 460 of its 680 show.
    Plate(screen, at::Bottom(0, kGroundHeight - 220, 680, 680),
          {.fill = Rgb(0xffe58a), .fillBottom = Rgb(0xff9f45), .radius = Skin::kRound});
    Widget& skyline = Row(screen, at::BottomBand(kGroundHeight, 0), 8, 0.5f);
    for (int tower = 0; tower < 20; ++tower) {
        // The product is reduced before 50 is added, so the heights run 50, 103, 156, 79 and stay
        // below 180.
        Plate(skyline, at::Bottom(0, 0, 130, static_cast<float>(50 + tower * 53 % 130)),
              {.fill = Rgb(0x7a3577)});
    }
    Plate(screen, at::BottomBand(0, kGroundHeight), {.fill = kInkLight, .fillBottom = kInk});
    Caption(screen, at::BottomBand(60, 120), "TARNWICK", Sized(kDisplay, 110));
    clip.rectRider = Symbol(Group(screen, "", at::Bottom(0, kGroundHeight - 5, 0, 300)), at::Sized(300, 300),
                            icons::Ride, kInk);
}

}  // namespace

void AddAdClip(ParkScene& park) {
    Widget& screen = Hidden(Screen(park.scene, "AdClip", kFullScreen));
    screen.entrance = kFade;
    AdClip& clip = screen.Object().Add<AdClip>();
    AddScenery(screen, clip);
    // The captions share one band, and their order here is their order in clip.captions.
    for (const Words& words : {Words("自分だけのパークを作ろう", "BUILD YOUR OWN PARK"),
                               Words("トリックを集めよう", "COLLECT EVERY TRICK"),
                               Words("10人でバトルしよう", "BATTLE TEN AT ONCE")}) {
        clip.captions.emplace_back(Caption(screen, at::TopBand(170, 130, 200), words, kDisplay))->entrance =
            kPunch;
    }
    clip.rectProgress = Meter(screen, "", at::BottomBand(24, 12, kMargin));
    clip.txAdSeconds = Amount(screen, "txAdSeconds", at::TopLeft(kMargin, kMargin, 160, 72), icons::Clock);
    clip.btnCloseAd =
        IconButton(screen, "btnCloseAd", at::TopRight(kMargin, kMargin, kTouch, kTouch), icons::Close);

    // These sit on the attach object and not on the clip's screen, so hiding the screen does not
    // touch them.
    AdReward& reward = park.attach.Add<AdReward>();
    reward.network = park.attach.Add<AdNetwork>();
    reward.network->clip = clip;
    park.hub->adReward = reward;
}

}  // namespace tw
