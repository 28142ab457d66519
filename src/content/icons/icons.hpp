#pragma once

#include <string_view>

#include "engine/math/color.hpp"

namespace tw {
class Painter;
}

/// Each paints within a square of 100 x 100, and is given to a Picture as its icon. They are white, to
/// be tinted, except for the treasures. To add one, declare it here and paint it with pen.hpp's strokes.
namespace tw::icons {

// --- In their own colours (treasures.cpp)

void Coin(Painter& p);
void X(Painter& p);
void Ex(Painter& p);
void GoldStar(Painter& p);

/// For tinting a Shield behind a class letter.
Color ClassColor(std::string_view letter);

// --- Signs (signs.cpp)

void Back(Painter& p);
void Next(Painter& p);
void Up(Painter& p);
void Down(Painter& p);
void Arrow(Painter& p);  ///< To the right; turn its widget for other directions.
void Close(Painter& p);
void Check(Painter& p);
void Plus(Painter& p);
void Minus(Painter& p);
void Menu(Painter& p);
void List(Painter& p);
void Question(Painter& p);
void Info(Painter& p);
void Star(Painter& p);
void Heart(Painter& p);
void Play(Painter& p);
void Pause(Painter& p);
void Replay(Painter& p);
void Undo(Painter& p);
void Redo(Painter& p);
void Move(Painter& p);
void Rotate(Painter& p);
void Scale(Painter& p);
void Swap(Painter& p);
void Upload(Painter& p);
void Save(Painter& p);
void Link(Painter& p);
void Leave(Painter& p);
void LevelUp(Painter& p);
void Spinner(Painter& p);

// --- Things (things.cpp)

void Gear(Painter& p);
void Pencil(Painter& p);
void Roller(Painter& p);
void Trash(Painter& p);
void Copy(Painter& p);
void Lock(Painter& p);
void Clock(Painter& p);
void Home(Painter& p);
void Flag(Painter& p);
void Pin(Painter& p);
void Globe(Painter& p);
void Trophy(Painter& p);
void Crown(Painter& p);
void Shield(Painter& p);
void Cards(Painter& p);
void Cart(Painter& p);
void Chat(Painter& p);
void Send(Painter& p);
void Camera(Painter& p);
void Film(Painter& p);
void Eye(Painter& p);
void Sound(Painter& p);
void Gauge(Painter& p);
void Robot(Painter& p);
void FerrisWheel(Painter& p);
void Hand(Painter& p);

// --- Skaters and their gear (skating.cpp)

void Person(Painter& p);
void People(Painter& p);
void Cap(Painter& p);
void Shirt(Painter& p);
void Pants(Painter& p);
void Shoe(Painter& p);
void Deck(Painter& p);
void Ramp(Painter& p);
void Ride(Painter& p);
void Ollie(Painter& p);
void Run(Painter& p);
void Coffin(Painter& p);
void TailManual(Painter& p);
void NoseManual(Painter& p);

}  // namespace tw::icons
