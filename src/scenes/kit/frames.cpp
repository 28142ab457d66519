/*
 * Builds the containers that screens are laid out in. Groups, rows and columns are bare widgets
 * that only arrange, while plates, backdrops and sheets are panels with a skin. The larger ones
 * are made from the smaller, and TitledSheet and List also set aside room for a heading or a
 * scroll thumb.
 */
#include "engine/scene/scene.hpp"
#include "engine/widgets/canvas.hpp"
#include "scenes/kit/kit.hpp"

namespace tw::kit {

std::string Indexed(std::string_view name, size_t index) {
    return std::string(name) + '[' + std::to_string(index) + ']';
}

Widget& Screen(Scene& scene, std::string name, Depth depth) {
    // The group hangs from the canvas's root, so the scene needs its Canvas before the first
    // screen is made.
    Widget& screen = Group(scene.Get<Canvas>().Root(), std::move(name));
    screen.layer = depth;
    return screen;
}

Widget& Group(Widget& parent, std::string name, const Place& place) {
    return parent.Add(std::move(name), place);
}

Widget& Row(Widget& parent, const Place& place, float gap, float align) {
    Widget& row = Group(parent, "", place);
    row.flow = Flow::Row(gap, align);
    return row;
}

Widget& Column(Widget& parent, const Place& place, float gap, float align) {
    Widget& column = Group(parent, "", place);
    column.flow = Flow::Column(gap, align);
    return column;
}

Panel& Plate(Widget& parent, const Place& place, const Skin& skin, std::string name) {
    Panel& plate = parent.Add<Panel>(std::move(name), place);
    plate.skin = skin;
    return plate;
}

Panel& Backdrop(Widget& parent, std::string name) {
    Panel& backdrop = Plate(parent, at::Fill(), {.fill = Rgb(0x0a1020, 0.7f)}, std::move(name));
    // Besides stopping fingers, this flag tells a sheet placed directly inside to be opaque.
    backdrop.isSolid = true;
    backdrop.entrance = kFade;
    return backdrop;
}

Panel& Sheet(Widget& parent, const Place& place, std::string name) {
    Panel& sheet = Plate(parent, place, kSheetSkin, std::move(name));
    sheet.isSolid = true;
    // Over a backdrop or another sheet, other texts would show through.
    if (parent.isSolid) sheet.skin.fill.a = sheet.skin.fillBottom->a = 1;
    sheet.entrance = kRise;
    return sheet;
}

Widget& TitledSheet(Widget& parent, const Place& place, const Words& title, Icon icon, float cornerRoom) {
    Panel& sheet = Sheet(parent, place);
    Symbol(sheet, at::TopLeft(kMargin, 30, 64, 64), icon, kAccent);
    // The band starts at the same margin as the icon, so 84 is the icon's 64 and a gap of 20.
    Caption(Group(sheet, "", at::TopBand(30, 64, kMargin)), at::Fill(84, 0, cornerRoom, 0), title,
            Left(kTitle));
    // The heading ends at 30 + 64 = 94, so the contents start 26 below it.
    return Group(sheet, "", at::Fill(kMargin, 120, kMargin, kMargin));
}

ScrollView& List(Widget& parent, std::string name, const Place& place, const Flow& flow) {
    constexpr float kThumbRoom = 16;
    ScrollView& list = parent.Add<ScrollView>(std::move(name), place);
    // Index 1 is the height, for a row that scrolls sideways, and index 0 the width. The negative
    // size makes the content that much smaller than the view, which leaves room for the thumb.
    list.MakeContent(flow).size[flow.kind == Flow::Kind::Row ? 1 : 0] = -kThumbRoom;
    // Narrowing takes 8 from each side; moving the content 8 to the left puts all 16 on the right.
    // Rows are not shifted.
    list.Content().position.x -= flow.kind == Flow::Kind::Row ? 0 : kThumbRoom / 2;
    return list;
}

}  // namespace tw::kit
