/*
 * Pins down the text form of a park and the conversion of its numbers. Positions, angles and
 * scales are stored as integers in the current form and as comma-separated strings in an old one.
 * The first test covers the text as a whole, the second the integer coding in both directions, and
 * the third the reading of old strings, whose result depends on the game mode.
 */
#include <gtest/gtest.h>

#include "park/jib_list.hpp"
#include "state/db.hpp"
#include "support/fresh_device.hpp"
#include "support/near.hpp"

namespace tw {
namespace {

using Mode = DB::GameMode;

TEST(ParkFile, IsWrittenCompactlyInTheOrderOfItsKeysAndReadByName) {
    const std::string text =
        R"({"idmg":3,"parkInfo":[{"a":42,"b":7,"c":"","d":"","e":"","f":1,"g":2,"h":16,)"
        R"("i":0,"px":-150,"py":0,"pz":9,"rx":0,"ry":900,"rz":0,"sx":100,"sy":1,"sz":250}]})";
    // With the keys complete and in order, the text must come back character by character.
    EXPECT_EQ(JibListForJson::Parse(text)->ToText(), text);

    const auto sparse = JibListForJson::Parse(R"({"parkInfo":[{"e":"1,1,1","new":[],"a":5},{"sx":100}]})");
    EXPECT_EQ(sparse->parkInfo.at(0).a, 5);
    // Unknown keys are skipped and missing ones allowed, but the filled string in e marks the old
    // form.
    EXPECT_FALSE(sparse->IsIntegerForm());

    // Besides cut-off text and wrong types, the last case is a number too large for a 32-bit
    // integer.
    for (const char* broken : {"", "null", "[]", R"({"parkInfo":[{"a":1)", R"({"parkInfo":7})",
                               R"({"parkInfo":[null]})", R"({"parkInfo":[{"px":99999999999}]})"}) {
        EXPECT_FALSE(JibListForJson::Parse(broken)) << broken;
    }
}

TEST(ParkFile, NumbersAreCodedInSinglePrecisionWithTiesToEven) {
    // In single precision 1.005 and 2.675 times 100 give exactly 100.5 and 267.5, which go to the
    // even neighbours 100 and 268. Angles outside a full turn are wrapped before they are
    // multiplied by ten: 725 becomes 5 and then 50, while 360 itself stays. A scale of 0.005 would
    // round to 0 and is raised to 1.
    const std::tuple<float, const char*, int> cases[] = {
        {1.005f, "p", 100}, {2.675f, "p", 268}, {-2.5f, "p", -250}, {725, "r", 50},   {-370, "r", -100},
        {360, "r", 3600},   {0.025f, "s", 2},   {0.005f, "s", 1},   {0.004f, "p", 0},
    };
    for (const auto& [value, type, coded] : cases) EXPECT_EQ(JibList::fToIntMul(value, type), coded) << value;
    EXPECT_EQ(JibList::IntDivToVec(12345, 0, -1, "p"), Vec3(123.45f, 0, -0.01f));
    EXPECT_EQ(JibList::IntDivToVec(900, 0, 5, "r"), Vec3(90, 0, 0.5f));
}

TEST(ParkFile, TheOldStringFormIsReadAndInPlayersParksRepaired) {
    const FreshDevice device;
    // Six parts are three numbers written with decimal commas, so 1,5,2,0,3,25 reads as 1.5, 2.0
    // and 3.25, while of seven parts the first three count. In BATTLE the values stay as read. In
    // the other two modes values that lost their decimal point are scaled back: 3495 as an angle
    // becomes 349.5 and then -10.5, and a scale of 0 becomes 0.01.
    const std::tuple<Mode, const char*, const char*, Vec3> cases[] = {
        {Mode::BATTLE, "1,5,2,0,3,25", "p", {1.5f, 2, 3.25f}},
        {Mode::BATTLE, "12.3456789,1E-05,-3.14159junk", "p", {12.35f, 0, -3.14f}},
        {Mode::BATTLE, "7,x", "p", {7, 0, 0}},
        {Mode::BATTLE, "1,2,3,4,5,6,7", "p", {1, 2, 3}},
        {Mode::BATTLE, "150,1,0", "s", {150, 1, 0}},
        {Mode::OTHERPARK, "150,105,0", "s", {1.5f, 10.5f, 0.01f}},
        {Mode::OTHERPARK, "1250,200,-480", "p", {125, 20, -480}},
        {Mode::MYPARK, "1250,15,0", "p", {12.5f, 1.5f, 0}},
        {Mode::MYPARK, "3495,90,0", "r", {-10.5f, 90, 0}},
    };
    for (const auto& [mode, text, type, expected] : cases) {
        // The conversion takes the mode from the global database, so it has to be set before the
        // call.
        DB::instance().gameMode = mode;
        EXPECT_TRUE(IsNear(JibList::strToVec(text, type), expected)) << text;
    }
}

}  // namespace
}  // namespace tw
