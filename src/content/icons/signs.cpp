/*
 * Paints the white signs for buttons and menus from pen.hpp's strokes. Several are another sign
 * seen through a mirrored or turned painter, and that transform stays on afterwards, so anything
 * painted next is moved with it.
 */
#include "content/icons/pen.hpp"

namespace tw::icons {
namespace {

void Tray(Painter& p) {
    Line(p, {{15, 64}, {15, 85}, {85, 85}, {85, 64}}, 9);
}

}  // namespace

void Back(Painter& p) {
    Line(p, {{62, 20}, {32, 50}, {62, 80}}, 14);
}

void Next(Painter& p) {
    // Mirroring maps x to 100 - x, so the chevron's tip goes from 32 to 68.
    Back(Mirrored(p));
}

void Up(Painter& p) {
    // A quarter turn clockwise takes the tip from (32, 50) to (50, 32).
    Back(Turned(p, 90));
}

void Down(Painter& p) {
    Back(Turned(p, -90));
}

void Arrow(Painter& p) {
    Line(p, {{14, 50}, {60, 50}}, 16);
    // The head starts at 58, over the end of the shaft, and its tip lies 1.2 x 26 further on, at
    // about 89.
    ArrowHead(p, {58, 50}, 0, 26);
}

void Close(Painter& p) {
    Line(p, {{24, 24}, {76, 76}}, 13);
    Line(p, {{76, 24}, {24, 76}}, 13);
}

void Check(Painter& p) {
    Line(p, {{18, 53}, {41, 75}, {83, 27}}, 14);
}

void Plus(Painter& p) {
    Minus(p);
    // The level bar has to come first: the turn is not undone, and would make both bars upright.
    Minus(Turned(p, 90));
}

void Minus(Painter& p) {
    Line(p, {{20, 50}, {80, 50}}, 14);
}

void Menu(Painter& p) {
    for (const float y : {25, 50, 75}) Line(p, {{18, y}, {82, y}}, 12);
}

void List(Painter& p) {
    for (const float y : {24, 50, 76}) {
        Dot(p, {17, y}, 7);
        Line(p, {{38, y}, {85, y}});
    }
}

void Question(Painter& p) {
    Dot(p, kMiddle, 44);
    // Cut out of the disc rather than painted, so the background shows through and tinting needs
    // just one colour.
    p.Text("?", kMiddle, {66, Weight::Black}).Erase();
}

void Info(Painter& p) {
    Dot(p, kMiddle, 44);
    p.Circle({50, 28}, 7).Erase().Line({{50, 47}, {50, 73}}).Erase(12);
}

void Star(Painter& p) {
    Solid(p.Star({50, 54}, 44, 21));
}

void Heart(Painter& p) {
    // The right lobe mirrors the left: the x of matching control points add up to 100, as -12 and
    // 112 or 24 and 76 do.
    p.MoveTo({50, 85}).CurveTo({-12, 44}, {24, -4}, {50, 30}).CurveTo({76, -4}, {112, 44}, {50, 85});
    Solid(p.Close());
}

void Play(Painter& p) {
    Shape(p, {{29, 17}, {84, 50}, {29, 83}});
}

void Pause(Painter& p) {
    p.Rect({22, 16}, {20, 68}, 5).Rect({58, 16}, {20, 68}, 5).Fill(kWhite);
}

void Replay(Painter& p) {
    // Runs 285 degrees clockwise from the top, leaving a gap at the upper left. The arrow head
    // sits on the arc's start, (50, 54 - 36), and points back into that gap.
    p.Arc({50, 54}, 36, -90, 195).Stroke(kWhite, 9);
    ArrowHead(p, {50, 18}, 180, 12);
    Shape(p, {{43, 42}, {64, 54}, {43, 66}});
}

void Undo(Painter& p) {
    // The arc runs from (60, 34) round the right to (60, 82), so both straight ends meet it level.
    p.MoveTo({34, 34}).Arc({60, 58}, 24, -90, 90).LineTo({34, 82}).Stroke(kWhite, 11);
    ArrowHead(p, {32, 34}, 180, 17);
}

void Redo(Painter& p) {
    Undo(Mirrored(p));
}

void Move(Painter& p) {
    for (const float angle : {0, 90, 180, 270}) {
        Line(p, {kMiddle, Polar(kMiddle, 30, angle)}, 8);
        // The tip reaches 31 + 1.2 x 11, about 44 from the middle, which keeps it inside the
        // square.
        ArrowHead(p, Polar(kMiddle, 31, angle), angle, 11);
    }
}

void Rotate(Painter& p) {
    for (const float from : {20, 200}) {
        p.Arc(kMiddle, 32, from, from + 115).Stroke(kWhite, kLineWidth);
        // The direction of travel at the arc's end is from + 205; 5 degrees more lean the head
        // inwards along the curve.
        ArrowHead(p, Polar(kMiddle, 32, from + 115), from + 210, 12);
    }
}

void Scale(Painter& p) {
    Line(p, {{32, 68}, {68, 32}});
    ArrowHead(p, {70, 30}, -45, 17);
    ArrowHead(p, {30, 70}, 135, 17);
}

void Swap(Painter& p) {
    Line(p, {{16, 32}, {70, 32}});
    ArrowHead(p, {70, 32}, 0);
    Line(p, {{84, 68}, {30, 68}});
    ArrowHead(p, {30, 68}, 180);
}

void Upload(Painter& p) {
    Tray(p);
    Line(p, {{50, 62}, {50, 32}}, 12);
    ArrowHead(p, {50, 33}, -90, 18);
}

void Save(Painter& p) {
    Tray(p);
    Line(p, {{50, 14}, {50, 44}}, 12);
    ArrowHead(p, {50, 44}, 90, 18);
}

void Link(Painter& p) {
    Line(p, {{40, 22}, {18, 22}, {18, 82}, {78, 82}, {78, 60}}, 9);
    Line(p, {{46, 54}, {72, 28}});
    ArrowHead(p, {72, 28}, -45, 14);
}

void Leave(Painter& p) {
    Line(p, {{48, 16}, {16, 16}, {16, 84}, {48, 84}}, 9);
    Line(p, {{42, 50}, {72, 50}});
    ArrowHead(p, {71, 50}, 0, 15);
}

void LevelUp(Painter& p) {
    for (const float y : {20, 52}) Line(p, {{22, y + 26}, {50, y}, {78, y + 26}}, 13);
}

void Spinner(Painter& p) {
    for (int spoke = 0; spoke < 12; ++spoke) {
        // Spoke 0 is opaque and points right; the rest follow anticlockwise, 30 degrees apart,
        // like a fading tail. Dividing by 13 instead of 12 keeps the last one faintly visible, at
        // 2/13.
        const float angle = -30.f * spoke;
        p.Line({Polar(kMiddle, 25, angle), Polar(kMiddle, 43, angle)})
            .Stroke(kWhite.WithAlpha(1 - spoke / 13.f), 9);
    }
}

}  // namespace tw::icons
