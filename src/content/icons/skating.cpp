/*
 * Paints skaters, their clothes and their boards in white. The riding poses are built from Board,
 * Figure and Limb, whose joints are given directly in the icon's square, so moving a board means
 * moving the feet as well.
 */
#include "content/icons/pen.hpp"

namespace tw::icons {
namespace {

// Drawn about its own centre and then restored, so the rider painted next is not turned with it. A
// negative angle lifts the right end.
void Board(Painter& p, Vec2 centre, float angle) {
    Line(p.Save().Translate(centre).Rotate(angle), {{-36, -4}, {-28, 0}, {28, 0}, {36, -4}}, 6);
    for (const float x : {-20, 20}) Dot(p, {x, 10}, 5.5f);
    p.Restore();
}

void Figure(Painter& p, Vec2 head, Vec2 shoulders, Vec2 hips) {
    Dot(p, head, 9);
    Line(p, {shoulders, hips}, 14);
}

// One bent line serves for a pair of arms or legs: in most poses its middle joint is the shoulders
// or the hips given to Figure.
void Limb(Painter& p, std::initializer_list<Vec2> joints) {
    Line(p, joints, 8.5f);
}

}  // namespace

void Person(Painter& p) {
    Dot(p, {50, 29}, 20);
    Solid(p.MoveTo({16, 87}).CurveTo({16, 48}, {84, 48}, {84, 87}).Close());
}

void People(Painter& p) {
    Person(p.Save().Translate({36, 12}).Scale(0.68f));
    // Clears a gap round the front person before painting it. The front head will have a radius of
    // 0.84 x 20, about 17, and the hole has 23. Restoring first puts the hole in unscaled
    // coordinates.
    p.Restore().Circle({37, 34}, 23).Ellipse({37, 86}, {37, 35}).Erase();
    Person(p.Translate({-5, 10}).Scale(0.84f));
}

void Cap(Painter& p) {
    Solid(p.Arc({42, 60}, 32, 180, 360).Close());
    Line(p, {{50, 62}, {92, 70}}, 9);
    Dot(p, {42, 24}, 5);
}

void Shirt(Painter& p) {
    Shape(
        p,
        {{34, 16}, {66, 16}, {93, 33}, {83, 50}, {72, 44}, {72, 87}, {28, 87}, {28, 44}, {17, 50}, {7, 33}});
    p.Circle({50, 13}, 14).Erase();
}

void Pants(Painter& p) {
    Shape(p, {{29, 12}, {71, 12}, {80, 89}, {58, 89}, {50, 42}, {42, 89}, {20, 89}});
    p.Line({{20, 23}, {80, 23}}).Erase(4);
}

void Shoe(Painter& p) {
    Shape(p, {{10, 30}, {24, 35}, {40, 26}, {56, 46}, {84, 53}, {91, 63}, {10, 63}});
    Line(p, {{11, 75}, {90, 75}}, 9);
}

void Deck(Painter& p) {
    // The turn stays on for the wheels and gaps below. At 108 long the deck still fits, as it lies
    // along the square's diagonal.
    Turned(p, 45).Rect({33, -4}, {34, 108}, 17).Fill(kWhite);
    for (const float y : {22, 78}) {
        p.Rect({22, y - 7}, {8, 14}, 3).Rect({70, y - 7}, {8, 14}, 3).Fill(kWhite);
        p.Line({{42, y}, {58, y}}).Erase(6);
    }
}

void Ramp(Painter& p) {
    p.MoveTo({8, 84}).LineTo({8, 79}).CurveTo({66, 76}, {69, 34}).LineTo({91, 34}).LineTo({91, 84});
    Solid(p.Close());
    Line(p, {{76, 32}, {76, 15}, {91, 15}, {91, 32}}, 5);
}

void Ride(Painter& p) {
    Board(p, {50, 83}, 0);
    Figure(p, {56, 12}, {52, 28}, {46, 50});
    Limb(p, {{24, 36}, {38, 28}, {52, 28}, {66, 36}, {80, 34}});
    // The feet end at y 76, and half the limb's width brings them to 80, the top of the deck.
    Limb(p, {{33, 76}, {40, 63}, {46, 50}, {62, 59}, {64, 76}});
}

void Ollie(Painter& p) {
    Board(p, {50, 77}, -22);
    Figure(p, {54, 13}, {48, 28}, {38, 47});
    Limb(p, {{18, 19}, {32, 27}, {48, 28}, {66, 32}, {80, 22}});
    Limb(p, {{30, 77}, {42, 63}, {38, 47}, {58, 46}, {63, 63}});
}

void Run(Painter& p) {
    Figure(p, {63, 14}, {56, 31}, {46, 55});
    Limb(p, {{26, 44}, {36, 31}, {56, 31}, {67, 46}, {82, 45}});
    Limb(p, {{17, 76}, {37, 73}, {46, 55}, {63, 68}, {58, 90}});
}

void Coffin(Painter& p) {
    Board(p, {46, 67}, 0);
    Figure(p, {13, 45}, {30, 51}, {54, 53});
    Limb(p, {{54, 53}, {73, 49}, {91, 52}, {93, 43}});
    Limb(p, {{31, 50}, {44, 38}, {35, 33}});
}

void TailManual(Painter& p) {
    // At this tilt the left wheel reaches down to nearly y 100, so a steeper angle or a lower
    // centre would leave the square.
    Board(p, {52, 77}, -24);
    Figure(p, {42, 11}, {41, 27}, {39, 49});
    Limb(p, {{13, 24}, {26, 31}, {41, 27}, {58, 29}, {73, 21}});
    Limb(p, {{31, 78}, {38, 65}, {39, 49}, {58, 49}, {66, 62}});
}

void NoseManual(Painter& p) {
    TailManual(Mirrored(p));
}

}  // namespace tw::icons
