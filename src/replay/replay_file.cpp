/*
 * Turns a recording into whole-number lists and JSON text, and such text back into a video.
 * Writing goes from Of to ToText; reading goes through Parse, which checks the lists, and then
 * ToRecording, which checks nothing itself. VisitMembers serves both directions, so that each key
 * written is also read. The channel table likewise drives both conversions and the checks. The
 * first check that fails throws a JsonError and ends the reading.
 */
#include "replay/replay_file.hpp"

#include <algorithm>

#include "content/jibs/jib_design.hpp"
#include "content/motion/skater_clips.hpp"
#include "engine/platform/json.hpp"
#include "state/trick_info.hpp"
#include "state/wear.hpp"

namespace tw {
namespace {

using Numbers = std::vector<int>;

// Positions and angles are stored as rounded thousandths, so 1.2346 is written as 1235 and comes
// back as 1.235.
constexpr float kThousandths = 1000;

// Far beyond any real run, yet within what the game copes with.
constexpr size_t kMostBytes = 2'000'000;
// Comes to 2000 events for each channel. Several events may share a sample, so the limit lies
// above the 500 samples of the window.
constexpr size_t kMostEvents = 4 * Recording::fmax;
constexpr int kFarthestMillimetres = 10'000'000;
constexpr int kLongestFadeHundredths = 1000;

/// A channel of numbers, and the two lists that hold it in the file.
struct StoredChannel {
    // Used only in the error message; the keys of the file come from VisitMembers.
    const char* name;
    Channel<int> Recording::*channel;
    Numbers DataRepFrames::*stamps, DataRepFrames::*values;
    bool (*isValue)(int);
};

bool IsTrick(int id) {
    return std::ranges::count(TrickCatalogue(), id, &TrickInfo::ID) > 0;
}

using F = DataRepFrames;
// Motions have no row, because each carries a fade and a clip name besides its stamp;
// CheckMotions, Of and ToRecording treat them separately. A new channel needs a row here, two
// lists in DataRepFrames and two keys in VisitMembers.
constexpr StoredChannel kChannels[] = {
    {"sca", &Recording::scales, &F::f_sca, &F::sca, [](int v) { return v == 1 || v == -1; }},
    {"spa", &Recording::sparks, &F::f_spa, &F::spa, [](int v) { return v == -1 || v == 0; }},
    {"arm", &Recording::arms, &F::f_arm, &F::arm, [](int v) { return v >= 0 && v <= 4; }},
    {"rgd", &Recording::rgds, &F::f_rgd, &F::rgd, [](int v) { return v == 0 || v == 1; }},
    {"tri", &Recording::tricks, &F::f_tri, &F::tri, IsTrick},
    {"smo", &Recording::smoothes, &F::f_smo, &F::smo, [](int v) { return v == 1 || v == 2; }},
};

/// Calls `visit` with every key and its member, in the order of the file.
template <class Frames, class Visitor>
void VisitMembers(Frames& f, Visitor visit) {
    // The frames are const when ToText calls this and are filled in when Parse does. A member left
    // out here would be neither written nor read.
    visit("wear", f.wear);
    visit("camh", f.camh), visit("camv", f.camv), visit("camtype", f.camtype);
    visit("f_sca", f.f_sca), visit("sca", f.sca);
    visit("f_mot", f.f_mot), visit("t_mot", f.t_mot), visit("mot", f.mot);
    visit("f_spa", f.f_spa), visit("spa", f.spa);
    visit("f_arm", f.f_arm), visit("arm", f.arm);
    visit("f_rgd", f.f_rgd), visit("rgd", f.rgd);
    visit("f_tri", f.f_tri), visit("tri", f.tri);
    visit("f_smo", f.f_smo), visit("smo", f.smo);
    visit("posi", f.posi), visit("roti", f.roti);
}

void Read(const Json& value, int& into) {
    into = value.AsInt();
}

void Read(const Json& value, std::string& into) {
    into = value.AsString();
}

template <class Item>
void Read(const Json& value, std::vector<Item>& into) {
    // Appends, so the list must be empty at the start, as it is in the fresh video that Parse
    // fills.
    for (const Json& item : value.Items()) Read(item, into.emplace_back());
}

Json Written(const auto& value) {
    return value;
}

template <class Item>
Json Written(const std::vector<Item>& items) {
    return Json::Array(items.begin(), items.end());
}

Numbers Packed(const std::deque<Vec3>& samples) {
    Numbers numbers;
    for (const Vec3& sample : samples) {
        for (int axis = 0; axis < 3; ++axis) numbers.push_back(RoundToInt(sample[axis] * kThousandths));
    }
    return numbers;
}

std::deque<Vec3> Unpacked(const Numbers& numbers) {
    std::deque<Vec3> samples;
    // Adding to `i`, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping round. Numbers left over after the last full three are dropped.
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
        samples.push_back(Vec3(numbers[i], numbers[i + 1], numbers[i + 2]) / kThousandths);
    }
    return samples;
}

void Require(bool isMet, const std::string& what) {
    if (!isMet) throw JsonError("The replay has a bad " + what);
}

bool AllWithin(const Numbers& numbers, int least, int most) {
    return std::ranges::all_of(numbers, [=](int n) { return n >= least && n <= most; });
}

bool IsClip(const std::string& name) {
    // The last two are no clips of their own, but marks that the recorder stores among them.
    return FindSkaterClip(name) || name == "RandCoffin" || name == "CoffinJump";
}

// The three lists must be equally long, since ToRecording walks them with one index.
void CheckMotions(const DataRepFrames& frames) {
    const size_t count = frames.mot.size();
    Require(count <= kMostEvents && frames.f_mot.size() == count && frames.t_mot.size() == count, "mot");
    // Motions that shared a stamp have been spread out, and the last may lie past the window.
    Require(AllWithin(frames.f_mot, 1, Recording::fmax + static_cast<int>(count)), "f_mot");
    Require(AllWithin(frames.t_mot, 0, kLongestFadeHundredths), "t_mot");
    Require(std::ranges::all_of(frames.mot, IsClip), "clip name");
}

void CheckFrames(const DataRepFrames& frames) {
    Require(Wear::Parse(frames.wear).has_value(), "look");
    // A video is a full window: 1500 numbers in each list, three for each of 500 samples. Playback
    // indexes both with the same sample number.
    Require(frames.posi.size() == 3 * Recording::fmax && frames.roti.size() == frames.posi.size(), "length");
    Require(AllWithin(frames.posi, -kFarthestMillimetres, kFarthestMillimetres), "position");
    CheckMotions(frames);
    for (const StoredChannel& stored : kChannels) {
        const Numbers &stamps = frames.*stored.stamps, &values = frames.*stored.values;
        Require(stamps.size() <= kMostEvents && stamps.size() == values.size() &&
                    AllWithin(stamps, 1, Recording::fmax) && std::ranges::all_of(values, stored.isValue),
                stored.name);
    }
}

// An empty park passes. Otherwise it must be in integer form, and each object in it must have a
// known design. The array test looks at the JSON itself, not at the list made from it.
JibListForJson ReadPark(const Json& json) {
    JibListForJson park = JibListForJson::FromJson(json);
    const auto isSound = [](const JJ& jj) { return FindJibDesign(jj.a) != nullptr; };
    Require(json["parkInfo"].IsArray() && (park.parkInfo.empty() || park.IsIntegerForm()) &&
                std::ranges::all_of(park.parkInfo, isSound),
            "park");
    return park;
}

}  // namespace

DataRepFrames DataRepFrames::Of(const Recording& recording) {
    DataRepFrames frames;
    for (const StoredChannel& stored : kChannels) {
        for (const auto& [stamp, value] : (recording.*stored.channel).events) {
            (frames.*stored.stamps).push_back(stamp);
            (frames.*stored.values).push_back(value);
        }
    }
    for (const auto& [stamp, motion] : recording.mots.events) {
        frames.f_mot.push_back(stamp);
        // A fade of 0.25 seconds is stored as 25.
        frames.t_mot.push_back(RoundToInt(motion.fadeSeconds * kHundredths));
        frames.mot.push_back(motion.clip);
    }
    frames.posi = Packed(recording.positions);
    frames.roti = Packed(recording.rotations);
    return frames;
}

// Needs each channel's lists to be equally long, which CheckFrames has made sure of for a parsed
// video: the loops run to the number of stamps and read the values with the same index.
Recording DataRepFrames::ToRecording() const {
    Recording recording;
    for (const StoredChannel& stored : kChannels) {
        const Numbers &stamps = this->*stored.stamps, &values = this->*stored.values;
        for (size_t i = 0; i < stamps.size(); ++i) (recording.*stored.channel).Add(stamps[i], values[i]);
    }
    for (size_t i = 0; i < mot.size(); ++i) recording.mots.Add(f_mot[i], {mot[i], t_mot[i] / kHundredths});
    recording.positions = Unpacked(posi);
    recording.rotations = Unpacked(roti);
    return recording;
}

ReplayDataForJson ReplayDataForJson::Parse(std::string_view text) {
    // Comes before the parsing, so that an overlong text costs no work.
    Require(text.size() <= kMostBytes, "size");
    const Json json = Json::Parse(text);
    Require(json.IsObject() && json["frames"].IsObject(), "outline");

    ReplayDataForJson video;
    VisitMembers(video.frames, [&json](const char* key, auto& member) { Read(json["frames"][key], member); });
    CheckFrames(video.frames);
    video.park = ReadPark(json["park"]);
    return video;
}

std::string ReplayDataForJson::ToText() const {
    Json::Object members;
    VisitMembers(frames, [&members](const char* key, const auto& member) {
        members.emplace_back(key, Written(member));
    });
    return Json(Json::Object{{"frames", std::move(members)}, {"park", park.ToJson()}}).Dump();
}

}  // namespace tw
