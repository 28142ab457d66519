/*
 * Paints everyday objects as white silhouettes, with details cut out by Erase so that the
 * background shows through. Order matters throughout: a hole has to follow the shape it cuts, and
 * a part that should stay whole has to follow the hole.
 */
#include "content/icons/pen.hpp"

namespace tw::icons {

void Gear(Painter& p) {
    Dot(p, kMiddle, 33);
    // Each turn adds to the one before, so eight of 45 degrees set the teeth evenly and bring the
    // painter back to upright. The teeth begin inside the disc, leaving no seam.
    for (int tooth = 0; tooth < 8; ++tooth) Turned(p, 45).Rect({41, 5}, {18, 24}, 4).Fill(kWhite);
    p.Circle(kMiddle, 15).Erase();
}

void Pencil(Painter& p) {
    // Painted upright with gaps of 5 between rubber, shaft and point; the turn then swings the
    // point to the lower left.
    Turned(p, 45).Rect({37, 0}, {26, 16}, 5).Rect({37, 21}, {26, 52}).Fill(kWhite);
    p.Polygon({{37, 78}, {63, 78}, {50, 102}}).Fill(kWhite);
}

void Roller(Painter& p) {
    p.Rect({10, 10}, {64, 28}, 7).Rect({38, 62}, {16, 32}, 5).Fill(kWhite);
    Line(p, {{74, 24}, {87, 24}, {87, 50}, {46, 50}, {46, 64}}, 7);
}

void Trash(Painter& p) {
    Line(p, {{17, 24}, {83, 24}}, 9);
    Line(p, {{40, 13}, {60, 13}}, 9);
    Shape(p, {{26, 38}, {74, 38}, {70, 88}, {30, 88}});
    for (const float x : {42, 58}) p.Line({{x, 49}, {x, 77}}).Erase(6);
}

void Copy(Painter& p) {
    // The erased square is 6 larger on each side than the front sheet, which leaves a gap where it
    // overlaps the back one.
    p.Rect({14, 14}, {48, 48}, 8).Stroke(kWhite, 8).Rect({28, 28}, {68, 68}, 14).Erase();
    p.Rect({34, 34}, {56, 56}, 9).Fill(kWhite);
}

void Lock(Painter& p) {
    // The shackle is a whole rounded outline, whose lower part disappears behind the body from y
    // 42 down.
    p.Rect({32, 12}, {36, 56}, 18).Stroke(kWhite, 9).Rect({18, 42}, {64, 50}, 9).Fill(kWhite);
    p.Line({{50, 61}, {50, 73}}).Erase(11);
}

void Clock(Painter& p) {
    Dot(p, {50, 56}, 38);
    Line(p, {{40, 9}, {60, 9}}, 9);
    p.Line({{50, 34}, {50, 57}, {65, 67}}).Erase(8);
}

void Home(Painter& p) {
    Shape(p, {{50, 12}, {91, 50}, {78, 50}, {78, 86}, {22, 86}, {22, 50}, {9, 50}});
    // Runs on past the foot of the wall at y 86, so the door's rounded lower corners fall outside
    // and it stands open at the bottom.
    p.Rect({40, 60}, {20, 40}, 5).Erase();
}

void Flag(Painter& p) {
    Line(p, {{20, 12}, {20, 90}}, 9);
    p.MoveTo({22, 17}).CurveTo({45, 4}, {60, 32}, {85, 17}).LineTo({85, 56});
    // The lower edge follows the upper one in reverse, 39 further down at each point, which keeps
    // the waving cloth equally wide.
    Solid(p.CurveTo({60, 71}, {45, 43}, {22, 56}).Close());
}

void Pin(Painter& p) {
    // Goes 250 degrees over the top. Its ends lie close to where tangents from the tip at (50, 90)
    // touch the circle, so the sides run on without a visible corner.
    Solid(p.Arc({50, 39}, 28, 145, 395).LineTo({50, 90}).Close());
    p.Circle({50, 39}, 12).Erase();
}

void Globe(Painter& p) {
    p.Circle(kMiddle, 40).Stroke(kWhite, 8).Ellipse(kMiddle, {17, 40}).Stroke(kWhite, 7);
    for (const float y : {36, 64}) Line(p, {{14, y}, {86, y}}, 7);
}

void Trophy(Painter& p) {
    // The handles are the two ends of one long outline; the cup filled next covers its middle.
    p.Rect({11, 21}, {78, 26}, 13).Stroke(kWhite, 7);
    Solid(p.MoveTo({29, 13}).LineTo({71, 13}).Arc({50, 41}, 21, 0, 180).Close());
    p.Rect({44, 60}, {12, 20}).Rect({28, 78}, {44, 13}, 4).Fill(kWhite);
    p.Star({50, 36}, 14, 6).Erase();
}

void Crown(Painter& p) {
    Shape(p, {{10, 28}, {32, 48}, {50, 17}, {68, 48}, {90, 28}, {81, 68}, {19, 68}});
    Line(p, {{21, 82}, {79, 82}}, 9);
}

void Shield(Painter& p) {
    p.MoveTo({50, 6}).LineTo({88, 18}).CurveTo({90, 58}, {78, 80}, {50, 95});
    // Goes back up the left side with the right side's points mirrored, x becoming 100 - x, in
    // reverse order.
    Solid(p.CurveTo({22, 80}, {10, 58}, {12, 18}).Close());
}

void Cards(Painter& p) {
    Turned(p, -14).Rect({12, 12}, {48, 66}, 8).Fill(kWhite);
    // The turns add up: -14 and 26 leave this card at 12 degrees. The erased border of 5 parts it
    // from the card behind, and the star is cut in the same turned frame.
    Turned(p, 26).Rect({31, 11}, {60, 80}, 12).Erase().Rect({36, 16}, {50, 70}, 8).Fill(kWhite);
    p.Star({61, 52}, 19, 8).Erase();
}

void Cart(Painter& p) {
    Line(p, {{8, 16}, {21, 16}, {33, 67}, {80, 67}}, 8);
    Shape(p, {{26, 28}, {89, 28}, {81, 53}, {32, 53}});
    for (const float x : {38, 74}) Dot(p, {x, 84}, 8);
}

void Chat(Painter& p) {
    p.Rect({8, 14}, {84, 58}, 18).Fill(kWhite);
    Shape(p, {{28, 66}, {48, 68}, {26, 88}});
    for (const float x : {30, 50, 70}) p.Circle({x, 43}, 6).Erase();
}

void Send(Painter& p) {
    Shape(p, {{14, 16}, {90, 50}, {14, 84}, {24, 50}});
    p.Line({{14, 50}, {54, 50}}).Erase(6);
}

void Camera(Painter& p) {
    p.Rect({6, 26}, {88, 60}, 11).Rect({32, 14}, {36, 24}, 7).Fill(kWhite);
    // Erases a ring 8 wide, not a disc, so a white lens with a radius of 13 remains inside it.
    p.Circle({50, 55}, 17).Erase(8);
}

void Film(Painter& p) {
    p.Rect({6, 24}, {62, 52}, 11).Fill(kWhite);
    Shape(p, {{76, 42}, {92, 30}, {92, 70}, {76, 58}});
}

void Eye(Painter& p) {
    // A curve with one control point gets halfway to it, so -2 and 102 put the lids at about y 24
    // and 76.
    Solid(p.MoveTo({7, 50}).CurveTo({50, -2}, {93, 50}).CurveTo({50, 102}, {7, 50}).Close());
    p.Circle(kMiddle, 15).Erase(8);
}

void Sound(Painter& p) {
    Shape(p, {{11, 39}, {27, 39}, {47, 20}, {47, 80}, {27, 61}, {11, 61}});
    for (const float radius : {20, 38}) p.Arc({49, 50}, radius, -45, 45).Stroke(kWhite, 8);
}

void Gauge(Painter& p) {
    // Covers 240 degrees, leaving the lowest 120 open as on a dial.
    p.Arc({50, 60}, 39, 150, 390).Stroke(kWhite, 9);
    Line(p, {{50, 62}, {66, 42}}, 8);
    Dot(p, {50, 62}, 10);
}

void Robot(Painter& p) {
    p.Rect({16, 30}, {68, 56}, 14).Rect({5, 48}, {90, 20}, 5).Fill(kWhite);
    Line(p, {{50, 16}, {50, 32}}, 7);
    Dot(p, {50, 14}, 8);
    // Has to come last, since the eyes and mouth are cut through the head.
    p.Circle({36, 52}, 7).Circle({64, 52}, 7).Erase().Line({{38, 72}, {62, 72}}).Erase(6);
}

void FerrisWheel(Painter& p) {
    constexpr Vec2 kHub{50, 44};
    p.Circle(kHub, 31).Stroke(kWhite, 5);
    // Six spokes 60 degrees apart; the cars sit 2 outside the rim's line, and the legs are painted
    // over the wheel afterwards.
    for (int car = 0; car < 6; ++car) {
        Line(p, {kHub, Polar(kHub, 31, 60.f * car)}, 4);
        Dot(p, Polar(kHub, 33, 60.f * car), 9);
    }
    Line(p, {{34, 93}, kHub, {66, 93}}, 7);
}

void Hand(Painter& p) {
    Line(p, {{42, 14}, {42, 60}}, 16);
    Line(p, {{20, 56}, {42, 82}}, 15);
    p.Rect({34, 42}, {50, 52}, 17).Fill(kWhite);
}

}  // namespace tw::icons
