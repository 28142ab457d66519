#pragma once

#include "content/sounds/sequence.hpp"

/// The short sounds of which the clips consist, and the scores of the long ones.
namespace tw::synth {

// The board, struck.
Samples Pop();
Samples HardLanding();
Samples SmoothLanding();
Samples DeckKnock();
Samples TruckOnSteel();
Samples TruckOffSteel();
Samples TruckOnConcrete();
Samples Powerslide();

// Loops of rolling and scraping.
inline constexpr double kRollingSeconds = 2.4;
inline constexpr double kCartSeconds = 3.25;
inline constexpr double kCoasterSeconds = 2;
Samples RollingLoop();
Samples SteelGrindLoop();
Samples ConcreteGrindLoop();
Samples WoodSlideLoop();
Samples CartLoop();
Samples CoasterLoop();

// The rider, and the rest.
Samples Footstep();
Samples PushStroke();
Samples FeetLanding();
Samples BodyFall();
Samples WaterSplash();
Samples UiTick();
Samples UiSwish();
Samples CoinChime();

// Instruments. The pitched ones sound middle C, but for the bass, which is two octaves below.
inline constexpr int kMiddleC = 60;
inline constexpr int kBassC = 36;
Samples Kick();
Samples Snare();
Samples Rim();
Samples ClosedHat();
Samples OpenHat();
Samples Crash();
Samples Bass();
Samples ElectricPiano();
Samples Mallet();
Samples PluckedString();
Samples PowerChord();
Samples SawLead();

inline constexpr double kWaitingSeconds = 120;
inline constexpr double kBattleSeconds = 110;
inline constexpr double kDrawSeconds = 15;
Score WaitingScore();
Score BattleScore();
Score DrawScore();

}  // namespace tw::synth
