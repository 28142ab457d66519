/*
 * Builds the show that unveils newly drawn tricks: an opening banner, a prompt to tap, a card for
 * a single trick and a list of all results. The builders hand their widgets to UIGacha, while
 * Follow callbacks read its state and the texts written into those widgets to choose colours and
 * visibility. The stage is added last and is given the same UIGacha.
 */
#include "engine/scene/time.hpp"
#include "scenes/draw_stage.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/trick_parts.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "state/trick_info.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_gacha.hpp"
#include "ui/ui_trick_bar.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr size_t kResults = 11;
// Shared by the tap disc, the card, its rays and its OK button, so that they stay in one column
// left of the middle.
constexpr float kCardX = -500;
constexpr float kFlashSeconds = 0.35f;

const Words kDuplicateNote{"所持済みのトリックはレベルが上がりました",
                           "Tricks that you already owned gained a level."};

/// White over everything, which fades whenever `parent` is shown.
void AddFlash(Widget& parent, float strength) {
    // The strength stays in the plate's fill and only the tint is animated, so the fade runs from
    // 1 to 0 in the same time for a strong flash and a weak one.
    struct Fading final : Component {
        // The component lives on between showings, so the opacity has to be reset here; otherwise
        // only the first showing would flash.
        void OnEnable() override { Object().Get<Widget>().tint.a = 1; }
        void OnFrame() override {
            float& opacity = Object().Get<Widget>().tint.a;
            // Stepping by real time keeps the fade independent of the frame rate: a frame of 0.035
            // s takes off a tenth. The clamp stops a long last frame from making the opacity
            // negative.
            opacity = std::max(0.f, opacity - Time::RealDelta() / kFlashSeconds);
        }
    };
    // Both callers add the flash after the other children of the parent, so that it covers them.
    Plate(parent, at::Fill(), {.fill = kWhite.WithAlpha(strength)}).Object().Add<Fading>();
}

/// The banner of the camera's first sweep.
void AddOpening(Widget& screen, const UIGacha& ui) {
    Widget& opening = Hidden(Group(screen));
    Panel& banner = Plate(opening, at::Bottom(0, 90, 900, 130), Rounded(kPrimarySkin, 12));
    banner.skin.slant = kSlant;
    banner.entrance = {.seconds = 0.5f, .fromOffset = {-900, 0}, .overshoot = 1.2f, .delay = 0.3f};
    Caption(banner, at::Fill(40, 0, 40, 0), {"新トリックに挑戦！", "NEW TRICK TIME!"}, Sized(kDisplay, 76));
    AddFlash(opening, 1);
    // The callback sits on the screen and not on the banner's group, because a hidden group could
    // not switch itself back on. The banner gives way as soon as there is a trick to show.
    screen.Object().Add<Follow>([&ui, &opening] { opening.SetActive(ui.IsShowing() && !ui.trickInfo); });
}

void AddTapPrompt(Widget& screen, UIGacha& ui) {
    ui.btnTap = Hidden(TapArea(screen, "btnTap"));
    ui.btnTap->key = Key::Space;
    Panel& disc = Plate(*ui.btnTap, at::Centre(kCardX, 0, 320, 320), Rounded(kPrimarySkin));
    disc.entrance = kPunch;
    Panel& ripple = Plate(disc, at::Fill(), {.radius = Skin::kRound, .border = kWhite, .borderWidth = 6});
    Symbol(disc, at::Centre(0, -52, 130, 130), icons::Hand);
    Caption(disc, at::Centre(0, 62, 260, 90), {"タップ！", "TAP!"}, Sized(kDisplay, 64));
    ShowForKeys(KeyCap(disc, at::Bottom(0, -22, 44, 44), Key::Space));
    disc.Object().Add<Follow>([&disc, &ripple] {
        // The phase runs from 0 to 1 in 0.625 s. It is computed in double and narrowed afterwards,
        // so the beat stays smooth when the clock has grown large.
        const auto beat = static_cast<float>(std::fmod(Time::Real() * 1.6, 1.0));
        // The disc jumps to 1.08 on the beat and settles quickly, while the ripple grows and
        // fades. Half way through, the disc is at 1.02 and the ripple at 1.25 with half its
        // opacity.
        disc.scale = 1 + 0.08f * (1 - beat) * (1 - beat);
        ripple.scale = 1 + 0.5f * beat;
        ripple.tint.a = 1 - beat;
    });
}

void AddCardFace(Panel& card, UIGacha& ui) {
    ui.txCount = Text(card, "txCount", at::TopRight(36, 22, 160, 40), Right(Sized(kSmall, 30)));
    ui.txStar = Text(card, "txStar", at::TopBand(62, 100, 30), Outlined(Sized(kBody, 84)));
    // The stars land first, from 2.6 times their size, and the trick's name slides in 0.1 s after
    // they start.
    ui.txStar->entrance = {.seconds = 0.35f, .fromScale = 2.6f, .overshoot = 1.8f, .delay = 0.15f};
    TextStyle name = Outlined(Wrapped(Sized(kDisplay, 66)));
    name.lineHeight = 1.1f;
    ui.txTrick = Text(card, "txTrick", at::TopBand(170, 170, 30), name);
    ui.txTrick->entrance = SlideFrom(120, 0, 0.25f);
    Panel& score = Plate(card, at::Bottom(0, 44, 340, 80), kWellSkin);
    Caption(score, at::LeftBand(34, 120), {"スコア", "SCORE"}, Left(kSmall));
    ui.txScore = Text(score, "txScore", at::RightBand(34, 150), Right(Tinted(kTitle, kGold)));

    // Hangs over the card's lower edge: of its height of 56, 30 lie below the card.
    Panel& note = Plate(card, at::Bottom(0, -30, 560, 56), {.fill = kGood, .radius = Skin::kRound});
    Caption(note, at::Fill(20, 0, 20, 0), {"所持済み：レベルアップ！", "ALREADY OWNED: LEVEL UP!"},
            Tinted(Sized(kHeading, 30), kInk));
    ui.goTxDuplicateSingle = note.Object();
}

void AddCard(Widget& screen, UIGacha& ui) {
    Widget& reveal = Hidden(Group(screen, "goCard"));
    ui.goCard = reveal.Object();
    Picture& rays = Sunburst(reveal, at::Centre(kCardX, -40, 1300, 1300));
    rays.entrance = {.seconds = 0.5f, .fromScale = 0.2f};
    Panel& card = Plate(reveal, at::Centre(kCardX, -40, 720, 480), kSheetSkin);
    card.entrance = {.seconds = 0.35f, .fromScale = 1.9f, .overshoot = 1.6f};
    card.skin.borderWidth = 7;
    card.skin.shadowBlur = 44;
    card.skin.shadowDrop = 0;
    AddCardFace(card, ui);
    AddFlash(reveal, 0.55f);

    // The next trick is known while this card still shows, and must not colour it.
    reveal.Object().Add<Follow>([&ui, &card, &rays, dressedFor = std::string()]() mutable {
        // The text of the stars tells which card is on show, so colours change only when that text
        // does. Another card with the same stars keeps its colours, which depend on nothing but
        // the stars.
        if (!ui.trickInfo || dressedFor == ui.txStar->Text()) return;
        dressedFor = ui.txStar->Text();
        const int stars = ui.trickInfo->Star;
        const Color color = RarityColor(stars);
        ui.txStar->style.color = card.skin.border = color;
        card.skin.fill = Mix(kInkLight, color, 0.3f);
        card.skin.shadow = color.WithAlpha(0.6f);
        // The rays grow stronger with rarity: an opacity of 0.2 for one star, 0.6 for three and 1
        // for five.
        rays.tint = color.WithAlpha(0.2f * static_cast<float>(stars));
    });
    // Belongs to the screen and not to the card's group, so it is shown separately from goCard.
    ui.btnOkSingle = Hidden(
        Bind(PrimaryButton(screen, "btnOkSingle", at::Centre(kCardX, 340, 400, 110), "OK"), Key::Enter));
    ui.btnOkSingle->entrance = kRise;
}

void AddResults(Widget& screen, UIGacha& ui) {
    Panel& backdrop = Hidden(Backdrop(screen, "goResult"));
    ui.goResult = backdrop.Object();
    Widget& room =
        TitledSheet(backdrop, at::Sized(1560, 1000), {"獲得トリック", "YOUR NEW TRICKS"}, icons::Cards);
    Widget& grid = Group(room);
    grid.flow = Flow::Grid(12);
    for (size_t i = 0; i < kResults; ++i) {
        UITrickBar& bar = TrickBar(grid, Indexed("resultBars", i), at::Sized(730, kTrickBarHeight));
        bar.button->pressedScale = 1;
        bar.button->entrance = kPunch;
        bar.button->entrance.fromOpacity = 0;
        // The bars pop in one after another, the first after 0.15 s and the eleventh after 0.85 s.
        bar.button->entrance.delay = 0.15f + 0.07f * static_cast<float>(i);
        bar.Object().Add<Follow>([&bar] {
            const bool isPrize = TrickCatalogue()[bar.TrickId].Star >= 4;
            const Color color = RarityColor(TrickCatalogue()[bar.TrickId].Star);
            // Start from the plain skin each time, since the bar may have held a trick of four
            // stars or more before and would otherwise keep its coloured border. TrickId must be a
            // valid entry of the catalogue.
            bar.button->skin = kCardSkin;
            if (isPrize)
                bar.button->skin = {
                    .fill = color.WithAlpha(0.2f), .radius = 24, .border = color, .borderWidth = 4};
            // A scale of 0 takes it out of sight while leaving it active.
            bar.rectBarBg->scale = 0;
        });
        ui.resultBars.emplace_back(&bar);
    }
    ui.goTxDuplicate =
        Caption(room, at::BottomLeft(8, 0, 1000, kTouch), kDuplicateNote, Left(Tinted(kBody, kGood)))
            .Object();
    ui.btnOkResult =
        Bind(PrimaryButton(room, "btnOkResult", at::BottomRight(0, 0, 400, kTouch), "OK"), Key::Enter);
}

}  // namespace

void AddDrawShow(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIGacha");
    UIGacha& ui = screen.Object().Add<UIGacha>();
    ui.uiController = park.hub;
    park.hub->uiGacha = ui;

    AddOpening(screen, ui);
    AddTapPrompt(screen, ui);
    AddCard(screen, ui);
    AddResults(screen, ui);
    AddDrawStage(park.scene, ui);
}

}  // namespace tw
