// The driver's command language.

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "drive/driver.hpp"
#include "drive/way_home.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/scene/time.hpp"

namespace tw {
namespace {

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(text::Trim(line)) {}

    bool IsEmpty() const { return rest_.empty(); }

    std::string Word() {
        if (rest_.empty()) throw DriveError("an argument is missing");
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
        rest_ = text::Trim(rest_.substr(word.size()));
        return std::string(word);
    }

    float Number() { return ToNumber(Word()); }

    // Braces read their items from left to right, so x comes before y. Arguments in a plain
    // function call have no such order.
    Vec2 Pair() { return {Number(), Number()}; }

    // Reads from the end, so that the text before the number may hold blanks: "a b 2.5" gives 2.5
    // and leaves "a b". With a single word the search finds no blank, and npos + 1 wraps to 0, the
    // start of that word.
    float LastNumber() {
        const size_t start = rest_.find_last_of(" \t") + 1;
        const float number = ToNumber(rest_.substr(start));
        rest_ = text::Trim(rest_.substr(0, start));
        return number;
    }

    /// All that is left. In double quotes it is a JSON string, which keeps blanks and knows \n.
    std::string Text() {
        // Empties rest_, so a command that ends with a text passes the check for too many
        // arguments.
        const std::string_view rest = std::exchange(rest_, {});
        return rest.starts_with('"') ? Json::Parse(rest).AsString() : std::string(rest);
    }

    Key KeyName() {
        const std::string name = Word();
        const std::optional<Key> key = KeyNamed(text::ToLower(name));
        if (!key) throw DriveError("no key is called " + name);
        return *key;
    }

private:
    static float ToNumber(std::string_view word) {
        const std::optional<float> number = text::ParseFloat(word);
        if (!number) throw DriveError(fmt::format("{} is not a number", word));
        return *number;
    }

    // A view into the caller's line, which must outlive this object. It is trimmed after each
    // read, so blanks alone count as empty and a word starts at the first character.
    std::string_view rest_;
};

/// A # at the start or after a blank begins a comment, unless it stands in double quotes.
std::string_view WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // The start of the line counts as coming after a blank, so a # there begins a comment,
        // while the one in "a#b" does not.
        const char before = i > 0 ? line[i - 1] : ' ';
        // An escaped quote does not end the string: in type "a\" # b" the # is still part of the
        // text.
        if (line[i] == '"' && before != '\\') isQuoted = !isQuoted;
        if (line[i] == '#' && (before == ' ' || before == '\t') && !isQuoted) return line.substr(0, i);
    }
    return line;
}

// Strings come without their quotes and the rest as JSON, so a script can write true or null as it
// stands.
std::string AsText(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

// Goes through the text, so a label that shows "14" can be compared with >10 as a number can.
std::optional<double> AsNumber(const Json& value) {
    return text::ParseDouble(AsText(value));
}

// The exact text is tried first, so a value that itself begins with an operator can still be
// matched as written. The operators < and > fail unless both sides are numbers, and ! turns round
// whatever follows it: !>5 holds for 3, and also for null. A lone ! asks for anything but an empty
// string.
bool Matches(const Json& actual, std::string_view wanted) {
    if (AsText(actual) == wanted) return true;
    if (wanted.empty()) return false;

    const std::string_view operand = wanted.substr(1);
    const std::optional<double> number = AsNumber(actual), bound = text::ParseDouble(operand);
    switch (wanted.front()) {
        case '>': return number && bound && *number > *bound;
        case '<': return number && bound && *number < *bound;
        case '!': return !Matches(actual, operand);
        case '~': return text::Contains(AsText(actual), operand);
        // Lets the number 1 match 1.0. A string must match to the letter, so "1" does not.
        default: return actual.IsNumber() && number == text::ParseDouble(wanted);
    }
}

void Await(Driver& driver, const std::string& path, const std::string& wanted, double seconds) {
    // Checks before each frame and once after the last: one second means 60 frames and up to 61
    // checks. With 0 seconds, as expect passes, it checks once and the game does not move.
    for (int frames = RoundToInt(seconds / Driver::kFrameSeconds);; --frames) {
        const Json actual = driver.Value(path);
        if (Matches(actual, wanted)) return;
        if (frames <= 0) throw DriveError(fmt::format("{} is {}", path, actual.Dump()));
        driver.Frame();
    }
}

void Expect(Driver& driver, Arguments& args) {
    const std::string path = args.Word();
    Await(driver, path, args.Text(), 0);
}

void Until(Driver& driver, Arguments& args) {
    const std::string path = args.Word();
    // Must be read before the text, which takes all that is left. In "until skater.speed >5 2" the
    // 2 is the time limit and >5 the value wanted.
    const float seconds = args.LastNumber();
    Await(driver, path, args.Text(), seconds);
}

void Stick(Driver& driver, Arguments& args) {
    const std::string which = args.Word();
    driver.Stick(which, args.Pair());
}

void Touch(Driver& driver, Arguments& args) {
    // The place in this list is cast to FingerEvent::Kind, so both must keep the same order.
    constexpr std::string_view kPhases[] = {"down", "move", "up"};
    const int id = RoundToInt(args.Number());
    const auto* phase = std::ranges::find(kPhases, args.Word());
    if (phase == std::end(kPhases)) throw DriveError("a finger goes down, move or up");
    driver.Send(FingerEvent{static_cast<FingerEvent::Kind>(phase - kPhases), id, args.Pair()});
}

void Place(Driver& driver, Arguments& args) {
    const Vec3 position{args.Number(), args.Number(), args.Number()};
    // Read in a statement of its own, since the order in which a call evaluates its arguments is
    // not fixed. "place 120 0 0 0 0" gives the position (120, 0, 0), then yaw 0 and speed 0.
    const float yaw = args.Number();
    driver.Place(position, yaw, args.Number());
}

void PrintState(Driver& driver, Arguments& args) {
    fmt::print("{}\n", (args.IsEmpty() ? driver.State() : driver.Value(args.Word())).Dump());
    // Without the flush, a program that reads this through a pipe could wait for an answer still
    // held in the buffer.
    std::fflush(stdout);
}

void Draw(Driver&, Arguments& args) {
    const std::string word = args.Word();
    if (word != "on" && word != "off") throw DriveError("drawing is on or off");
    Renderer::Current().SetPace(word == "on" ? Renderer::Pace::EveryFrame : Renderer::Pace::CapturesOnly);
}

// Holds a plain function pointer, so a lambda in the table must not capture anything.
struct Command {
    std::string_view name;
    void (*run)(Driver&, Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", [](Driver& driver, Arguments& args) { driver.Wait(args.Number()); }},
    {"stick", Stick},
    {"press", [](Driver& driver, Arguments& args) { driver.Press(args.Word()); }},
    {"release", [](Driver& driver, Arguments& args) { driver.Release(args.Word()); }},
    {"tap", [](Driver& driver, Arguments& args) { driver.Tap(args.Word()); }},
    {"touch", Touch},
    {"wheel",
     [](Driver& driver, Arguments& args) {
         driver.Send(WheelEvent{args.Number(), args.Pair()});
     }},
    {"key", [](Driver& driver, Arguments& args) { driver.PressKey(args.KeyName()); }},
    {"keydown",
     [](Driver& driver, Arguments& args) {
         driver.Send(KeyEvent{args.KeyName(), true});
     }},
    {"keyup",
     [](Driver& driver, Arguments& args) {
         driver.Send(KeyEvent{args.KeyName(), false});
     }},
    {"type", [](Driver& driver, Arguments& args) { driver.Send(TextEvent{args.Text()}); }},
    {"pause", [](Driver&, Arguments&) { Runtime::Current().SetPaused(true); }},
    {"resume", [](Driver&, Arguments&) { Runtime::Current().SetPaused(false); }},
    {"timescale", [](Driver&, Arguments& args) { Time::SetScale(std::max(args.Number(), 0.f)); }},
    {"restart", [](Driver& driver, Arguments&) { driver.Restart(); }},
    {"place", Place},
    {"meet", [](Driver& driver, Arguments& args) { driver.Meet(args.Word()); }},
    {"monkey", [](Driver& driver, Arguments& args) { driver.Monkey(args.Number()); }},
    {"draw", Draw},
    {"home", [](Driver& driver, Arguments&) { FindWayHome(driver); }},
    {"state", PrintState},
    {"expect", Expect},
    {"until", Until},
    {"shot", [](Driver& driver, Arguments& args) { driver.Shot(args.Text()); }},
};

}  // namespace

void Driver::RunLine(std::string_view line) {
    Arguments args(WithoutComment(line));
    if (args.IsEmpty()) return;
    try {
        // Word() takes the name off, which leaves just the arguments for the command.
        const auto* command = std::ranges::find(kCommands, args.Word(), &Command::name);
        if (command == std::end(kCommands)) throw DriveError("no such command");
        command->run(*this, args);
        // Known only after the command has run: "pause now" pauses the game and then fails.
        if (!args.IsEmpty()) throw DriveError("too many arguments");
    } catch (const std::exception& error) {
        // Turns other exceptions, such as one from a badly quoted text, into a DriveError too,
        // which is the only kind that Run catches to add the line number.
        throw DriveError(fmt::format("{}: {}", text::Trim(line), error.what()));
    }
}

void Driver::Run(std::string_view script) {
    int number = 0;
    for (const std::string& line : text::Split(script, '\n')) {
        ++number;
        try {
            RunLine(line);
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace tw
