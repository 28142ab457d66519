/*
 * Builds the owner card popup, with a live picture of the park owner's figure on the left and the
 * park's name, picture and go button on the right. AddOwnerCard sets up UIPopGoPark first, because
 * AddFigure and AddPark write their widgets into its fields, and AddFigure also hangs its 3D stand
 * under goPop. The figure reaches the card through a camera that renders into a texture, which a
 * Picture on the sheet then shows.
 */
#include "scenes/screens/owner_card_screen.hpp"

#include "engine/render/camera.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "skater/figures.hpp"
#include "skater/skater_edit.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_pop_go_park.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kFigureWidth = 420, kFigureHeight = 780;
constexpr float kFigureSharpness = 1.25f;  // Pixels to a canvas unit.
constexpr float kSunnyYaw = 315;           // As the hub turns the player's own skater.

/// The owner stands high over the park, where only the card's camera sees and no shadow falls.
void AddFigure(Widget& sheet, UIPopGoPark& ui) {
    SceneObject& stand = ui.goPop->AddChild("OwnerStand");
    stand.SetPosition({0, 500, 0});
    stand.SetEulerAngles({0, kSunnyYaw, 0});
    SceneObject& figure = stand.AddChild("Owner");
    figure.layer = Layer::Preview;
    ui.skaterEdit = AddPreviewFigure(figure);

    SceneObject& lens = stand.AddChild("OwnerCamera");
    // The camera is a child of the stand as well, so kSunnyYaw turns figure and camera together.
    // It changes the figure's bearing in the world, but not the side that the card shows.
    lens.SetLocalPosition({4.4f, 1.3f, -0.1f});
    lens.SetLocalEulerAngles({4.8f, 270, 0});
    Camera& camera = lens.Add<Camera>();
    camera.fieldOfView = 28;
    camera.layers = MaskOf(Layer::Preview);
    camera.background = kClear;
    camera.isGlowOn = false;
    // The target is 525 by 975 pixels, from 420 and 780 canvas units at 1.25. It must keep the
    // proportions of the alcove that the picture fills, or the figure would look stretched.
    camera.target = Texture::Target(static_cast<int>(kFigureWidth * kFigureSharpness),
                                    static_cast<int>(kFigureHeight * kFigureSharpness));

    Panel& alcove = Plate(sheet, at::Left(kMargin, 0, kFigureWidth, kFigureHeight),
                          {.fill = Rgb(0x58a6e8), .fillBottom = Rgb(0xd5ecf7), .radius = 24});
    Plate(alcove, at::Bottom(0, 36, 320, 56), {.fill = kInk.WithAlpha(0.14f), .radius = Skin::kRound});
    alcove.Add<Picture>("imgOwner", at::Fill()).texture = camera.target;
}

void AddPark(Widget& sheet, UIPopGoPark& ui) {
    constexpr float kNameHeight = 84, kGoHeight = 120;
    Widget& side = Group(sheet, "", at::Fill(kMargin + kFigureWidth + 30, kMargin, kMargin, kMargin));

    // The rules put the label 50 beyond the name's width; the name's indent leaves a space of that.
    Widget& title = Group(side, "", at::TopLeft(-40, 0, 790, kNameHeight));
    ui.txName = Text(title, "txName", at::Left(40, 0, 560, kNameHeight), Left(Sized(kTitle, 60)));
    ui.rectTxPark = Caption(title, at::Left(0, 8, 180, 56), {"のパーク", "'s PARK"},
                            Left(Tinted(Sized(kTitle, 40), kAccent)));

    constexpr Place kPicture = at::Fill(0, kNameHeight + 12, 0, kGoHeight + kGap);
    ui.imgPark = Thumbnail(side, "imgPark", kPicture, icons::Ramp);
    ui.btnGoPark =
        PrimaryButton(side, "btnGoPark", at::BottomBand(0, kGoHeight), {"滑りに行く", "GO"}, icons::Ride);
    // The note takes the same band as the go button, so just one of the two can be on view at a
    // time. Neither is hidden here.
    Panel& note = Plate(side, at::BottomBand(0, kGoHeight), kCardSkin, "goNotOpen");
    ui.goNotOpen = note.Object();
    Symbol(note, at::Left(32, 0, 60, 60), icons::Lock, kMuted);
    Caption(note, at::Fill(110, 0, 32, 0),
            {"パークはまだ公開されていません", "This park is not released yet"}, Tinted(kBody, kMuted));
}

}  // namespace

void AddOwnerCard(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIPopGoPark", kPopup);
    UIPopGoPark& ui = screen.Object().Add<UIPopGoPark>();
    ui.uiController = park.hub;
    park.hub->uiPopGoPark = ui;

    Widget& pop = Group(screen, "goPop");
    pop.isSolid = true;
    ui.goPop = pop.Object();
    ui.goBlack = Backdrop(pop, "goBlack").Object();
    Panel& sheet = Sheet(pop, kOwnerCardPlace);
    AddFigure(sheet, ui);
    AddPark(sheet, ui);
    // What is hidden is goPop and not the screen, so the object that carries UIPopGoPark stays
    // active while the card is closed.
    Hidden(pop);
}

}  // namespace tw
