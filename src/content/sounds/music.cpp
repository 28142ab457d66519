// The three pieces. A line of a tune is a bar of sixteen steps, and its digits count up the scale.

#include <array>

#include "content/sounds/arranger.hpp"

namespace tw::synth {
namespace {

// Keys, not intervals. `bass` is added to the entries of kBassFigure, and `chord` serves both
// whole chords and, through digits 0 to 3, broken ones.
struct Harmony {
    int bass;
    std::array<int, 4> chord;
};

/// What a bass line can choose from: 0 is the root, 1 the fifth above, 2 the octave.
constexpr int kBassFigure[] = {0, 7, 12};

}  // namespace

// Easy-going, in F major: five rounds of eight bars at 80, with and without the tune.
Score WaitingScore() {
    // The chords leave the root to the bass: 34 is B flat, and the keys above it are A, C, D and
    // F.
    constexpr Harmony kChanges[] = {{34, {57, 60, 62, 65}}, {33, {55, 60, 64, 67}}, {31, {57, 58, 62, 65}},
                                    {36, {58, 62, 64, 67}}, {34, {57, 60, 62, 65}}, {33, {55, 60, 64, 67}},
                                    {38, {57, 60, 64, 65}}, {36, {55, 58, 62, 65}}};
    // Ten entries, one for each digit a tune can use: 0 is F at 65 and 9 is A at 81.
    constexpr int kScale[] = {65, 67, 69, 70, 72, 74, 76, 77, 79, 81};
    // Each bar is played by a call of its own, so a hold can't carry over from one string into the
    // next. A note that begins a bar needs its digit.
    constexpr std::string_view kTunes[2][8] = {
        {"..5-7-5-4---2---", "4-------....2-4-", "5--4--2-1---2---", "1-------........",  //
         "..5-7-8-9---7---", "8--6--4-----2-4-", "5---7-6-5---2---", "1-------........"},
        {"9--7--5---7-9---", "8-----4-----....", "7--5--3---5-7---", "6-----4-----....",  //
         "..2-4-5-7---5---", "..4-6-8-6---4---", "5--6--7---9-7---", "8-------........"}};
    // One entry for each round of eight bars; -1 leaves out the tune and lets the guitar play. A
    // longer piece needs more entries here.
    constexpr int kTuneOfRound[] = {0, 1, -1, 0, 1};
    constexpr Voice kKick{Kick, 0.3f}, kRim{Rim, 0.17f, -0.15f}, kHat{ClosedHat, 0.075f, 0.3f};
    // Bass is recorded two octaves below middle C, so its voice must say kBassC. The drums keep
    // the default key, which Drum passes back, so they play at their own speed.
    constexpr Voice kBass{Bass, 0.2f, 0, kBassC}, kPiano{ElectricPiano, 0.1f, 0.45f, kMiddleC, 0.25};
    constexpr Voice kVibes{Mallet, 0.19f, 0.1f, kMiddleC, 0.35, 0.3f};
    constexpr Voice kGuitar{PluckedString, 0.15f, -0.2f, kMiddleC, 0.2, 0.35f};

    // A step lasts 0.1875 seconds and a bar 3, which makes 40 bars two minutes. The swing delays
    // odd steps by about 0.04 seconds.
    Arranger band(80, 0, 0.22);
    for (int bar = 0; bar < 40; ++bar) {
        const Harmony& harmony = kChanges[bar % 8];
        const int tune = kTuneOfRound[bar / 8];
        band.Drum(kKick, bar, bar % 2 == 0 ? "X......o..X....." : "X.x.......X..o..");
        band.Drum(kRim, bar, bar % 8 == 7 ? "....X.......X.ox" : "....X.......X...");
        band.Drum(kHat, bar, "X.x.X.xoX.x.X.xo");
        // Over a bass of 34 the digits 0, 1 and 2 play keys 34, 41 and 46.
        band.Line(kBass, bar, bar % 2 == 0 ? "0-----.0..1-2-1-" : "0-0-----..0---1-", kBassFigure,
                  harmony.bass);
        band.Chord(kPiano, bar, bar % 2 == 0 ? "X-----x---------" : "X---------x--o--", harmony.chord);
        if (tune >= 0) {
            band.Line(kVibes, bar, kTunes[tune][bar % 8], kScale);
        } else {
            // Breaks up the chord the piano is holding, an octave higher.
            band.Line(kGuitar, bar, "0-1-2-3---2-1-2-", harmony.chord, 12);
        }
    }
    return band.TakeScore();
}

// Rock in E minor at 128, so that the contest's minute is 32 bars. Bar 0 is "GO!" and bar 32 "FINISH!".
Score BattleScore() {
    // A bar lasts 1.875 seconds here, so bar -22 begins at 3.25 and bar 32 at 104.5. Starting
    // before bar -23 would put notes at negative times.
    constexpr double kGoSeconds = 44.5;
    constexpr int kFirstBar = -22, kCountdownBar = -2, kFinishBar = 32;
    constexpr Harmony kEm{40, {64, 67, 71, 76}}, kC{36, {64, 67, 72, 76}}, kG{31, {62, 67, 71, 74}};
    constexpr Harmony kD{38, {62, 66, 69, 74}}, kAm{33, {64, 69, 72, 76}};
    constexpr Harmony kVerse[] = {kEm, kEm, kC, kD, kEm, kEm, kAm, kD};
    constexpr Harmony kChorus[] = {kC, kG, kD, kEm, kC, kG, kAm, kD};
    constexpr int kScale[] = {64, 66, 67, 69, 71, 72, 74, 76, 78, 79};
    constexpr std::string_view kHook[] = {"7--7--6-7---9---", "6--6--4-6---2---", "3--3--4-6---8-6-",
                                          "7-----4-----....", "7--7--6-7---9---", "9--8--6-4---6---",
                                          "7--5--3-5---7---", "8-----6---8-9-8-"};
    constexpr Voice kKick{Kick, 0.3f}, kSnare{Snare, 0.24f}, kHat{ClosedHat, 0.08f, 0.3f};
    constexpr Voice kOpenHat{OpenHat, 0.075f, 0.3f}, kCrash{Crash, 0.12f, -0.3f};
    constexpr Voice kBass{Bass, 0.18f, 0, kBassC, 0.03};
    // The guitars sit on opposite sides, and riff gives the right one the higher octave at a lower
    // gain.
    constexpr Voice kLeftGuitar{PowerChord, 0.12f, -0.8f, kMiddleC, 0.03};
    constexpr Voice kRightGuitar{PowerChord, 0.09f, 0.8f, kMiddleC, 0.03};
    constexpr Voice kArpeggio{PluckedString, 0.11f, 0.2f, kMiddleC, 0.08, 0.3f};
    constexpr Voice kLead{SawLead, 0.17f, 0, kMiddleC, 0.08, 0.28f};

    Arranger band(128, kGoSeconds);
    const auto riff = [&](int bar, const Harmony& harmony, std::string_view guitars, std::string_view bass) {
        // Over E minor the guitars play keys 52 and 64. One key at a time keeps each guitar on its
        // side, since Chord flips the pan only between keys. The temporary array lives until the
        // call returns, which is long enough for the span.
        band.Chord(kLeftGuitar, bar, guitars, std::array{harmony.bass + 12});
        band.Chord(kRightGuitar, bar, guitars, std::array{harmony.bass + 24});
        band.Line(kBass, bar, bass, kBassFigure, harmony.bass);
    };

    for (int bar = kFirstBar; bar < kFinishBar; ++bar) {
        // The two countdown bars have parts of their own after the loop.
        if (bar >= kCountdownBar && bar < 0) continue;
        // Adding 24, a multiple of 8, keeps the remainder from going negative and lets bar 0 open
        // a round. The intro enters at 2, in the middle of a verse.
        const int inRound = (bar + 24) % 8;
        // Bars 8 to 15 and 24 to 31 are choruses.
        const bool isChorus = bar >= 0 && bar / 8 % 2 == 1;
        // Both arrays must keep the same length, or the conditional doesn't compile.
        const Harmony& harmony = (isChorus ? kChorus : kVerse)[inRound];
        if (inRound == 0 || (isChorus && inRound == 4)) band.Drum(kCrash, bar, "X");
        band.Drum(kKick, bar, isChorus ? "X...X...X...X..." : "X.....x.X.x.....");
        // The last bar of a round has a fill that leads into the next.
        band.Drum(kSnare, bar, inRound == 7 ? "....X...x.xxX.Xx" : "....X.......X...");
        band.Drum(kHat, bar, isChorus ? "xo.oxo.oxo.oxo.o" : "X.x.X.x.X.x.X.xo");
        if (isChorus) {
            band.Drum(kOpenHat, bar, "..X...X...X...X.");
            riff(bar, harmony, "X-----X-----X---", "0-2-0-2-0-2-0-1-");
            band.Line(kLead, bar, kHook[inRound], kScale);
        } else {
            riff(bar, harmony, "X-.x..X-.x..X-x.", "0-00-00-0-00-02-");
        }
        // Enters halfway through the first verse, rests during the first chorus, and plays from
        // bar 16 to the end of the loop. The digits pick notes of the current chord.
        if (bar >= 16 || (bar >= 4 && bar < 8)) band.Line(kArpeggio, bar, "0.2.1.3.0.2.3.21", harmony.chord);
    }

    riff(kCountdownBar, kC, "x-x-x-x-x-x-x-x-", "0-0-0-0-0-0-0-0-");
    // C and then D lead into the E minor of bar 0. Guitars and bass are silent for the last two
    // steps, a gap of about 0.23 seconds before "GO!".
    riff(kCountdownBar + 1, kD, "X-X-X-X-XXXXX-..", "0-0-0-0-00000-..");
    // Drum patterns of 32 steps, which run from the first countdown bar on through the second.
    band.Drum(kKick, kCountdownBar, "X...X...X...X...X...X...X.X.X...");
    band.Drum(kSnare, kCountdownBar, "o.o.o.o.o.o.x.x.oooxxxxxxxXXX...");

    constexpr std::string_view kRingOut = "0-------------------------------";
    // The loop ends before kFinishBar, so the final chord, the lead's last note and the closing
    // drum strokes are written here. They ring on past the bar.
    riff(kFinishBar, kEm, "X-------------------------------", kRingOut);
    band.Line(kLead, kFinishBar, kRingOut, kScale, 12);
    for (const Voice& drum : {kKick, kSnare, kCrash}) band.Drum(drum, kFinishBar, "X");
    return band.TakeScore();
}

// Bright and expectant, in C major: eight bars at 128.
Score DrawScore() {
    constexpr Harmony kChanges[] = {{36, {60, 64, 67, 72}}, {33, {60, 64, 69, 72}}, {29, {60, 65, 69, 72}},
                                    {31, {59, 62, 67, 71}}, {36, {60, 64, 67, 72}}, {33, {60, 64, 69, 72}},
                                    {38, {62, 65, 69, 72}}, {31, {62, 65, 67, 71}}};
    // Eight entries, so the tune may use digits 0 to 7.
    constexpr int kScale[] = {72, 74, 76, 77, 79, 81, 83, 84};
    constexpr std::string_view kTune[] = {"2-4-7--4--2-4---", "5-4-2--0--2-----", "3-5-7--5--3-5---",
                                          "4--3--1-4-------", "2-4-7--4--2-4---", "5-6-7--5--2-----",
                                          "1-3-5--3--5-7---", "6--4--6-4-3-1---"};
    constexpr Voice kKick{Kick, 0.28f}, kRim{Rim, 0.16f}, kHat{ClosedHat, 0.08f, 0.3f};
    constexpr Voice kBass{Bass, 0.2f, 0, kBassC}, kStrings{PluckedString, 0.08f, 0.5f};
    constexpr Voice kBells{Mallet, 0.22f, 0, kMiddleC, 0.2, 0.25f};

    // With no origin and no swing the piece starts at 0, and its eight bars last 15 seconds.
    Arranger band(128);
    // `bar` indexes the chords and the tune directly, so the count must match their eight entries.
    for (int bar = 0; bar < 8; ++bar) {
        band.Drum(kKick, bar, "X...X...X...X...");
        band.Drum(kRim, bar, "....X.......X..o");
        band.Drum(kHat, bar, "o.X.o.X.o.X.o.Xo");
        band.Line(kBass, bar, "0-..1-..0-..1-2.", kBassFigure, kChanges[bar].bass);
        // The strings' pan of 0.5 flips from key to key, which spreads the four notes over both
        // sides.
        band.Chord(kStrings, bar, "..X...X...X...Xx", kChanges[bar].chord);
        band.Line(kBells, bar, kTune[bar], kScale);
    }
    return band.TakeScore();
}

}  // namespace tw::synth
