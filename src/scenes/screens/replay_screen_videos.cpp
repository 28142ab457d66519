/*
 * Builds the tiles and the two panels of the replay screen: the player's video slots with a sheet
 * of details, and the shared videos as a grid with details beside it. RegisterVideoTiles hands
 * Resources a build function for each kind of tile, and the lists are left empty here. The panels
 * store their widgets in UIReplay and start hidden. Notes and badges that depend on other widgets
 * or on DB switch themselves through Follow callbacks, so code that fills the panels need not
 * touch them.
 */
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/screens/replay_screen.hpp"
#include "state/db.hpp"
#include "ui/ui_replay.hpp"

namespace tw {
namespace {

using namespace kit;

// A pitch counts a tile together with the gap after it, so the side of a tile is the pitch less
// the gap. For the shared videos that is 195 - 7 = 188.
constexpr float kSlotPitch = 250, kSlotSide = kSlotPitch - kGap;
constexpr float kSlotsWidth = 332;
constexpr float kSharedPitch = 195, kSharedGap = 7, kSharedSide = kSharedPitch - kSharedGap;
constexpr float kSharedColumns = 6;
constexpr float kTileRim = 8;

// The lambda is called on the spot, because the alignment has to be changed on the style that
// Wrapped returns while the result stays a compile-time constant.
constexpr TextStyle kSummary = [] {
    TextStyle style = Wrapped(Sized(kBody, 30));
    style.align = {0, 0};
    return style;
}();

// The look of an empty slot is built first, and the backing and thumbnail are laid over it.
// Showing tile.picture is thus all it takes to turn the slot into a filled one.
void BuildSlotTile(SceneObject& root) {
    Button& tile = CardButton(root, at::Sized(kSlotSide, kSlotSide));
    Symbol(tile, at::Centre(0, -20, 84, 84), icons::Save, kMuted);
    Caption(tile, at::Centre(0, 58, 190, 40), {"ここに保存", "SAVE HERE"},
            Tinted(Sized(kHeading, 28), kMuted));
    Panel& backing = Plate(tile, at::Fill(kTileRim), {.fill = kInk, .radius = 18});
    // The button's own picture and label handles are pointed at the thumbnail and the number, so
    // whoever fills the tile can reach them through the Button.
    tile.picture = Hidden(Thumbnail(tile, "", at::Fill(kTileRim), icons::Film));
    Panel& number = Plate(tile, at::TopLeft(16, 16, 64, 40), Rounded(kGlassSkin));
    tile.label = Text(number, "", at::Fill(), Sized(kHeading, 24));
    root.Add<Follow>([&tile, &backing] {
        backing.SetActive(tile.picture->IsActive());
        // Slots count from 0 in DB but from 1 on the tiles, so SelectVideoSlot 0 selects the tile
        // labelled "1". A label in any other format would never match.
        tile.isSelected = tile.label->Text() == std::to_string(DB::instance().SelectVideoSlot + 1);
    });
}

void BuildAddTile(SceneObject& root) {
    Button& tile = CardButton(root, at::Sized(kSlotSide, kSlotSide));
    Symbol(tile, at::Top(0, 26, 72, 72), icons::Plus, kAccent);
    Caption(tile, at::Top(0, 104, 200, 40), {"枠を増やす", "NEW SLOT"}, Sized(kHeading, 28));
    // The price is read from DB's constant, so the tile follows when that changes.
    Amount(tile, "", at::Bottom(0, 22, 140, 52), icons::X).SetNumber(DB::kSlotPriceX);
}

void BuildSharedTile(SceneObject& root) {
    Button& tile = CardButton(root, at::Sized(kSharedSide, kSharedSide));
    tile.skin.fill = kClear;
    tile.picture = Thumbnail(tile, "", at::Fill(kTileRim), icons::Film);
}

/// The tricks of a video.
Label& AddSummary(Widget& parent, std::string name, const Place& place) {
    Panel& card = Plate(parent, place);
    Label& summary = Text(card, std::move(name), at::Fill(24, 16, 24, 16), kSummary);
    Label& none = Caption(card, at::Fill(), {"トリックなし", "No tricks"}, Sized(kSmall, 30));
    // The note depends on the text alone, so setting the summary to an empty string is enough to
    // bring it up.
    card.Object().Add<Follow>([&summary, &none] { none.SetActive(summary.Text().empty()); });
    return summary;
}

void AddInfo(Widget& room, UIReplay& ui) {
    // The inset from the right is the width of the slots' panel and a gap, which puts the details
    // just to the left of it.
    Panel& sheet = Hidden(Sheet(room, at::Right(kSlotsWidth + kGap, 0, 760, 620), "goInfo"));
    ui.goInfo = sheet;
    Widget& inside = Group(sheet, "", at::Fill(kMargin - 8));
    Symbol(inside, at::TopLeft(0, 4, 44, 44), icons::Clock, kAccent);
    ui.txDate = Text(inside, "txDate", at::TopLeft(60, 0, 620, 52), Left(Sized(kHeading, 36)));
    ui.txDetail = AddSummary(inside, "txDetail", at::TopBand(68, 176));
    ui.txNumView = Amount(inside, "txNumView", at::TopLeft(0, 260, 338, 64), icons::Eye);
    ui.txNumGood = Amount(inside, "txNumGood", at::TopRight(0, 260, 338, 64), icons::Heart);

    constexpr float kUpperRow = kTouch + kGap, kHalf = 338;
    ui.btnPlay = PrimaryButton(inside, "btnPlay", at::BottomLeft(0, kUpperRow, kHalf, kTouch),
                               {"再生", "PLAY"}, icons::Play);
    ui.btnRelease = SecondaryButton(inside, "btnRelease", at::BottomRight(0, kUpperRow, kHalf, kTouch),
                                    {"公開", "PUBLISH"}, icons::Upload);
    // The badge has the same place and size as the publish button, since a video shows one or the
    // other.
    Widget& published = Group(inside, "", at::BottomRight(0, kUpperRow, kHalf, kTouch));
    Symbol(published, at::Left(40, 0, 44, 44), icons::Globe, kGood);
    Caption(published, at::Fill(96, 0, 16, 0), {"公開中", "PUBLISHED"},
            Left(Tinted(Sized(kHeading, 34), kGood)));
    // The callback sits on the surrounding group, not on the badge, so it does not depend on the
    // object that it switches off.
    inside.Object().Add<Follow>([&published, &ui] { published.SetActive(!ui.btnRelease->IsActive()); });
    ui.btnEdit = SecondaryButton(inside, "btnEdit", at::BottomLeft(0, 0, kHalf, kTouch), {"編集", "EDIT"},
                                 icons::Camera);
    ui.btnDelete = SecondaryButton(inside, "btnDelete", at::BottomRight(0, 0, kHalf, kTouch),
                                   {"削除", "DELETE"}, icons::Trash);
}

void AddGoodButton(Widget& details, UIReplay& ui) {
    Button& good = IconButton(details, "btnShGood", at::BottomRight(0, 0, 150, kTouch), icons::Heart, "Good");
    good.picture->tint = kWhite.WithAlpha(0.25f);
    const auto addHeart = [&good](std::string name, Color color) -> Picture& {
        // The button's own picture is passed as the place, so each heart lies exactly over the
        // faint one. The icon's scale is copied too, or the shapes would not line up.
        Picture& heart = good.Add<Picture>(std::move(name), *good.picture);
        heart.icon = icons::Heart;
        heart.iconScale = good.picture->iconScale;
        heart.tint = color;
        return Hidden(heart);
    };
    ui.btnShGood = good;
    ui.goShGoodImg = addHeart("goShGoodImg", kWhite);
    ui.goShGoodImgY = addHeart("goShGoodImgY", kGold);
    // The entrance is set on the gold heart alone, so the white one appears without it.
    ui.goShGoodImgY->entrance = kPunch;
}

void AddSharedDetails(Widget& side, UIReplay& ui) {
    Widget& details = Group(side);
    ui.imgShThm = Thumbnail(details, "imgShThm", at::Top(0, kTileRim, 360, 360), icons::Film);
    ui.txShName = Text(details, "txShName", at::TopBand(380, 52), kHeading);
    ui.txShDate = Text(details, "txShDate", at::TopBand(432, 36), kSmall);
    ui.txShDetail = AddSummary(details, "txShDetail", at::Fill(0, 484, 0, kTouch + kGap));
    ui.btnShPlay =
        PrimaryButton(details, "btnShPlay", at::BottomLeft(0, 0, 380, kTouch), {"再生", "PLAY"}, icons::Play);
    AddGoodButton(details, ui);

    // The note is a sibling of the details and not a part of them, because it has to be seen while
    // they are hidden.
    Label& none =
        Caption(side, at::Centre(0, 0, 520, 200),
                {"まだ動画がありません\n最初の1本を公開しよう", "No videos yet.\nPublish the first one!"},
                Wrapped(Tinted(kBody, kMuted)));
    side.Object().Add<Follow>([&details, &none] {
        // The note must be switched first, as the next line reads its state to give the details
        // the opposite one. With an empty list the note shows and the details do not.
        none.SetActive(DB::instance().ListShareVideo.empty());
        details.SetActive(!none.IsActive());
    });
}

}  // namespace

void RegisterVideoTiles() {
    const std::pair<std::string_view, void (*)(SceneObject&)> tiles[] = {
        {UIReplay::kSharedTile, BuildSharedTile},
        {UIReplay::kSlotTile, BuildSlotTile},
        {UIReplay::kAddTile, BuildAddTile}};
    for (const auto& [path, build] : tiles) {
        // The function pointer is copied into the callback, because the array is a local and is
        // gone by the time a tile is loaded. The three templates share the name "thmVideo" and
        // differ by path.
        Resources::Register<Template>(std::string(path), [make = build](std::string_view) {
            return std::make_shared<Template>("thmVideo", make);
        });
    }
}

void AddVideoSlots(Widget& room, UIReplay& ui) {
    Panel& sheet = Hidden(Sheet(room, at::RightBand(0, kSlotsWidth), "goList"));
    sheet.entrance = SlideFrom(120, 0);
    ui.goList = sheet;
    ui.listSlots = List(sheet, "listSlots", at::Fill(26, 8, 10, 8), Flow::Column(kGap, 0, {0, 28}));
    // The details go into the room and not into the list's sheet, so they can be shown or hidden
    // apart from it.
    AddInfo(room, ui);
}

void AddSharedVideos(Widget& room, UIReplay& ui) {
    // This comes to 1186. Six tiles and the five gaps between them take 1163, and the remaining 23
    // cannot hold a seventh.
    constexpr float kGridWidth = kSharedColumns * kSharedPitch + 16;
    Place place = at::LeftBand(0, 1840);
    // A left band already has a fixed width and stretches from top to bottom. Moving just the
    // horizontal anchors and pivot to the middle centres it and keeps that stretch.
    place.anchorMin.x = place.anchorMax.x = place.pivot.x = 0.5f;
    Panel& sheet = Hidden(Sheet(room, place, "goShared"));
    ui.goShared = sheet;

    ui.goShUpper = Group(sheet, "goShUpper", at::RightBand(kMargin, 550, 28, 32));
    AddSharedDetails(*ui.goShUpper, ui);
    ui.goShUnder = Group(sheet, "goShUnder", at::LeftBand(32, kGridWidth, 8, 8));
    ui.listShared = List(*ui.goShUnder, "listShared", at::Fill(), Flow::Grid(kSharedGap, 0, {0, kGap}));
    // The loading group is a sibling of the upper and under groups, so it can be shown while both
    // of them are hidden.
    ui.goShLoading = Hidden(Group(sheet, "goShLoading"));
    ui.rectShLoadRot = Symbol(*ui.goShLoading, at::Sized(140, 140), icons::Spinner, kAccent);
}

}  // namespace tw
