/*
 * Builds the screen on which the skater's look is chosen: a menu of categories and a sheet with
 * items, colours and styles. Each part of the sheet is a frame with one fixed set of buttons, over
 * which hidden lists of pictures or swatches are laid. Showing another list therefore changes what
 * the cells display, while the buttons stay the same. All handles go to UIEditSkater, which shares
 * its array sizes with the builders.
 */
#include "content/figure/palette.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/look_thumbnails.hpp"
#include "scenes/screens/screens.hpp"
#include "ui/avater.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_edit_skater.hpp"

namespace tw {
namespace {

using namespace kit;
namespace shots = look_thumbnails;

constexpr int kPerRow = 5;
constexpr float kCellWidth = 144, kCellGap = 12, kPadding = 32;
// The last cell of a row has no gap after it: 5 * 156 - 12 = 768.
constexpr float kGridWidth = kPerRow * (kCellWidth + kCellGap) - kCellGap;

/// Rows of cells below a heading.
struct Grid {
    float top, cellHeight;
    int rows;

    Place Cell(size_t index) const {
        // Column and row come from integer division. Index 7 is column 2 of row 1, which kItemGrid
        // puts at x = 2 * 156 = 312 and y = 80 + 164 = 244.
        const Vec2 steps(index % kPerRow, index / kPerRow);
        return at::TopLeft(steps.x * (kCellWidth + kCellGap), top + steps.y * (cellHeight + kCellGap),
                           kCellWidth, cellHeight);
    }

    // Only this uses rows; Cell would place an index beyond them below the frame. For kItemGrid
    // the height is 80 + 2 * 164 - 12 = 396.
    float Height() const { return top + rows * (cellHeight + kCellGap) - kCellGap; }
};

// Room for ten items, ten colours and five styles. The space at the top is for the heading.
constexpr Grid kItemGrid{80, 152, 2}, kColorGrid{40, 88, 2}, kTypeGrid{40, 128, 1};

struct Heading {
    Words words;
    Icon icon;
};

// The order of the table must match the categories of UIEditSkater, and category must lie between
// 0 and 5.
const Heading& HeadingOf(int category) {
    static const Heading kHeadings[] = {
        {{"ボディ", "BODY"}, icons::Person},  {{"ヘッド", "HEAD"}, icons::Cap},
        {{"トップス", "TOPS"}, icons::Shirt}, {{"パンツ", "PANTS"}, icons::Pants},
        {{"シューズ", "SHOES"}, icons::Shoe}, {{"デッキ", "DECK"}, icons::Deck}};
    return kHeadings[category];
}

void AddRootMenu(Widget& screen, UIEditSkater& ui) {
    constexpr float kWidth = 640, kHeight = 3 * 220 + 2 * kGap;
    // Moved down by half the header's height, which centres the menu in the space that the header
    // leaves free.
    Widget& menu = Hidden(Group(screen, "goWearRoot", at::Right(80, kHeaderHeight / 2, kWidth, kHeight)));
    menu.flow = Flow::Grid(kGap);
    ui.goWearRoot = menu.Object();
    for (int i = 0; i < UIEditSkater::kCategories; ++i) {
        Button& tile = IconButton(menu, Indexed("btnsWearSelect", i), at::Sized(308, 220), HeadingOf(i).icon,
                                  HeadingOf(i).words);
        tile.skin = Rounded(kSheetSkin, 30);
        tile.entrance = SlideFrom(90, 0, 0.02f * i);
        ui.btnsWearSelect[i] = tile;
    }
}

Widget& AddFrame(Widget& sheet, std::string name, const Grid& grid, std::span<Handle<Button>> buttons,
                 std::string_view buttonName) {
    // The buttons are the first children, so lists added later lie over them. The handles are
    // written straight into the caller's array, whose length sets the number of cells.
    Widget& frame = Hidden(Group(sheet, std::move(name), at::Sized(kGridWidth, grid.Height())));
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = CardButton(frame, Indexed(buttonName, i), grid.Cell(i));
    return frame;
}

Panel& AddMarker(Widget& frame, const Grid& grid, Color color = kAccent) {
    // Starts on the first cell; the handle that the caller keeps allows it to be moved.
    return Plate(frame, grid.Cell(0), {.radius = kCardSkin.radius, .border = color, .borderWidth = 7});
}

// Picture i lies on the same cell as button i, so the order of the pictures decides what a button
// stands for.
Widget& AddPictures(Widget& frame, const Grid& grid, const shots::Pictures& pictures) {
    Widget& list = Hidden(Group(frame));
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto& picture = list.Add<Picture>("", grid.Cell(i));
        picture.texture = pictures[i];
        picture.radius = kCardSkin.radius;
    }
    return list;
}

SceneObject& AddItemList(Widget& frame, int category, const shots::Pictures& pictures) {
    Widget& list = AddPictures(frame, kItemGrid, pictures);
    Symbol(list, at::TopLeft(0, 0, 64, 64), HeadingOf(category).icon, kAccent);
    Caption(list, at::TopLeft(84, 0, 600, 64), HeadingOf(category).words, Left(kTitle));
    return list.Object();
}

/// Returns the price; the tag is its parent.
Label& AddPriceTag(Widget& cell, std::string name, Color color) {
    Panel& tag = Hidden(Plate(cell, at::BottomRight(4, 4, 104, 38), {.fill = color, .radius = Skin::kRound}));
    Symbol(tag, at::Left(5, 0, 30, 30), icons::Coin);
    return Text(tag, std::move(name), at::Fill(36, 0, 8, 0), Sized(kHeading, 26));
}

void AddPrices(Widget& frame, UIEditSkater& ui) {
    constexpr Color kHeld = Rgb(0x2f8fe8);
    for (int i = 0; i < UIEditSkater::kItems; ++i) {
        ui.prices[i] =
            AddPriceTag(Group(frame, "", kItemGrid.Cell(i)), Indexed("prices", i), kInk.WithAlpha(0.92f));
        // The tag is reached through its label, so AddPriceTag must keep the label a direct child
        // of the tag.
        ui.priceTags[i] = ui.prices[i]->Parent()->Object();
    }
    ui.eachSelectors[UIEditSkater::kItem] = AddMarker(frame, kItemGrid);
    // A child of the marker, so this tag moves along with it.
    ui.priceSelect = AddPriceTag(*ui.eachSelectors[UIEditSkater::kItem], "priceSelect", kAccent);
    ui.priceTagSelect = ui.priceSelect->Parent()->Object();

    // A second marker in a colour of its own, hidden at first. Its tap area makes the marked cell
    // a button in its own right.
    ui.innerSelector = Hidden(AddMarker(frame, kItemGrid, kHeld));
    ui.btnInnerSelector = TapArea(*ui.innerSelector, "btnInnerSelector");
    ui.priceSelectInner = AddPriceTag(*ui.innerSelector, "priceSelectInner", kHeld);
    ui.priceTagSelectInner = ui.priceSelectInner->Parent()->Object();
}

void AddItems(Widget& sheet, UIEditSkater& ui) {
    using enum UIEditSkater::Category;
    Widget& frame = AddFrame(sheet, "goWakuBtnsTex", kItemGrid, ui.btnsTex, "btnsTex");
    ui.goWakuBtnsTex = frame.Object();
    ui.goListTexPersons = AddItemList(frame, kPersons, shots::Bodies());
    // Heads and pants have two lists each, picked by the argument 0 or 1; the other categories
    // share one list for all bodies.
    ui.goListTexHeadsMan = AddItemList(frame, kHeads, shots::Heads(0));
    ui.goListTexHeadsWomen = AddItemList(frame, kHeads, shots::Heads(1));
    ui.goListTexTops = AddItemList(frame, kTops, shots::Tops());
    ui.goListTexPantsMan = AddItemList(frame, kPants, shots::Pants(0));
    ui.goListTexPantsWomen = AddItemList(frame, kPants, shots::Pants(1));
    ui.goListTexShoes = AddItemList(frame, kShoes, shots::Shoes());
    ui.goListTexDecks = AddItemList(frame, kDecks, shots::Decks());
    // Added after the pictures, so that the tags and markers lie over them.
    AddPrices(frame, ui);
}

SceneObject& AddColorList(Widget& frame, std::span<const Color> palette) {
    Widget& list = Hidden(Group(frame));
    for (size_t i = 0; i < palette.size(); ++i) {
        // The inset of 12 leaves the edge of the button visible around the swatch: 120 by 64
        // within a cell of 144 by 88.
        Plate(Group(list, "", kColorGrid.Cell(i)), at::Fill(12),
              {.fill = palette[i], .radius = 14, .border = kWhite.WithAlpha(0.25f), .borderWidth = 2});
    }
    return list.Object();
}

void AddColors(Widget& sheet, UIEditSkater& ui) {
    Widget& frame = AddFrame(sheet, "goWakuBtnsColors", kColorGrid, ui.btnsColor, "btnsColor");
    Caption(frame, at::TopBand(0, 32, 6), {"カラー", "COLOR"}, Left(kSmall));
    ui.goWakuBtnsColors = frame.Object();
    ui.goListColor = AddColorList(frame, figure::kClothColors);
    ui.goListColorHair = AddColorList(frame, figure::kHairColors);
    ui.goListColorSkin = AddColorList(frame, figure::kSkinColors);
    Widget& mascots = Hidden(Group(frame));
    // The three lists are hidden inside a hidden group, so both the group and one list must be
    // shown. No handles are kept for them: they are told apart by their order as children, robot,
    // bone, fur.
    for (const auto& palette : {figure::kRobotColors, figure::kBoneColors, figure::kFurColors})
        AddColorList(mascots, palette);
    ui.goListColorRSB = mascots.Object();
    ui.eachSelectors[UIEditSkater::kColor] = AddMarker(frame, kColorGrid);
}

void AddTypes(Widget& sheet, UIEditSkater& ui) {
    Widget& frame = AddFrame(sheet, "goWakuBtnsType", kTypeGrid, ui.btnsType, "btnsType");
    Caption(frame, at::TopBand(0, 32, 6), {"タイプ", "STYLE"}, Left(kSmall));
    ui.goWakuBtnsType = frame.Object();
    ui.goListTypeHeads = {
        AddPictures(frame, kTypeGrid, shots::HeadTypes(Avater::kFirstCap, UIEditSkater::kTypes)).Object(),
        AddPictures(frame, kTypeGrid, shots::HeadTypes(Avater::kKnit, 3)).Object()};
    // The slot in goListTypeTops is not the item's number: items 1, 7, 8 and 9 fill slots 0 to 3.
    // Code that picks a list must use the same order.
    for (size_t list = 0; const int item : {1, 7, 8, 9}) {
        ui.goListTypeTops[list++] = AddPictures(frame, kTypeGrid, shots::TopsTypes(item)).Object();
    }
    ui.eachSelectors[UIEditSkater::kType] = AddMarker(frame, kTypeGrid);
}

void AddCheckButton(Widget& screen, UIEditSkater& ui) {
    // The button gets no words of its own, because the cart, the caption and the total are placed
    // by hand below.
    Button& button =
        Hidden(PrimaryButton(screen, "BtnCheck", at::BottomLeft(kMargin, kMargin, 300, 180), {}));
    button.entrance = kPunch;
    Symbol(button, at::TopLeft(28, 20, 60, 60), icons::Cart);
    Caption(button, at::TopLeft(96, 20, 184, 60), {"購入する", "BUY"}, kHeading);
    ui.txCheckNum = Amount(button, "txCheckNum", at::Bottom(0, 20, 256, 68), icons::Coin);
    ui.BtnCheck = button;
}

}  // namespace

void AddLookScreen(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIEditSkater");
    UIEditSkater& ui = screen.Object().Add<UIEditSkater>();
    ui.uiController = park.hub;
    park.hub->uiEditSkater = ui;

    AddRootMenu(screen, ui);
    Panel& sheet =
        Hidden(Sheet(screen, at::Right(kMargin, kHeaderHeight / 2, kGridWidth + 2 * kPadding, 0), "goThms"));
    sheet.flow = Flow::Column(16, 0, Vec2(kPadding));
    sheet.fitsHeight = true;
    ui.goThms = sheet.Object();
    // The column stacks its children in the order of these calls: items on top, then colours, then
    // styles.
    AddItems(sheet, ui);
    AddColors(sheet, ui);
    AddTypes(sheet, ui);
    AddCheckButton(screen, ui);
}

}  // namespace tw
