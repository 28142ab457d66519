/*
 * Carries a park between its placed objects and its stored text. On the way out each Jib becomes a
 * record of scaled integers, rebuilt by GetDataForJson, and FileJson writes the text to disk. On
 * the way in IntDivToVec reverses that coding, while the text form goes through strToVec, which
 * splits, reads and rounds three numbers and, in the modes MYPARK and OTHERPARK, repairs them.
 */
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "park/jib_list.hpp"
#include "state/db.hpp"

namespace tw {
namespace {

constexpr float kFullTurn = 360;

float UnitsPer(std::string_view type) {
    return type == "r" ? 10 : 100;
}

/// The three numbers of a text, which has six pieces where the decimal separator was a comma too.
std::vector<std::string> Components(std::string_view str) {
    std::vector<std::string> pieces = text::Split(str, ',');
    // The text 1,5,2,0,3,25 becomes 1.5, 2.0 and 3.25.
    if (pieces.size() == 6) {
        return {pieces[0] + '.' + pieces[1], pieces[2] + '.' + pieces[3], pieces[4] + '.' + pieces[5]};
    }
    // Missing pieces become empty strings and surplus ones are dropped, so strToVec can index
    // three axes.
    pieces.resize(3);
    return pieces;
}

/// A long piece that is no number may yet begin with one.
float ReadComponent(std::string_view piece, std::string_view type) {
    if (const auto number = text::ParseFloat(piece)) return *number;
    const size_t longest = type == "s" ? 5 : 6;
    // Cutting off a negative exponent would make a tiny value large, so such a piece reads as 0.
    // Otherwise a position of 12.345abc is read from its first 5 characters, 12.34, and a minus
    // sign earns one character more.
    if (piece.size() <= longest || text::Contains(text::ToLower(piece), "e-")) return 0;
    return text::ParseFloat(piece.substr(0, piece.starts_with('-') ? longest : longest - 1)).value_or(0);
}

// Old versions lost the decimal point in some languages. The repairs guess where it was.

float RepairedScale(float scale) {
    // The thresholds fall, so one value can pass several: 1050 becomes 10.5 at once, while 500
    // becomes 50 and then 5.
    if (scale > 1000) scale /= 100;
    if (scale > 100) scale /= 10;
    if (scale > 11) scale /= 10;
    return scale == 0 ? 0.01f : scale;
}

Vec3 RepairedPosition(Vec3 position) {
    struct Extent {
        float reach, lowest, highest;
    };
    constexpr Extent kBuiltOut{480, -10, 115}, kBarelyEdited{120, -3, 10};
    constexpr int kLittleWork = 20, kMostLostDigits = 3;

    const DB& db = DB::instance();
    const bool isBarelyEdited = db.gameMode == DB::GameMode::MYPARK && db.GetParkMove() <= kLittleWork;
    const Extent extent = isBarelyEdited ? kBarelyEdited : kBuiltOut;
    for (int axis = 0; axis < 3; ++axis) {
        // With a reach of 480 an x of 1250 stops at 125; with a reach of 120 it goes on to 12.5.
        for (int i = 0; i < kMostLostDigits && std::abs(position[axis]) > extent.reach; ++i)
            position[axis] /= 10;
    }
    if (position.y > extent.highest || position.y < extent.lowest) position.y /= 10;
    return position;
}

Vec3 Repaired(Vec3 v, std::string_view type) {
    if (type == "s") return {RepairedScale(v.x), RepairedScale(v.y), RepairedScale(v.z)};
    if (type == "p") return RepairedPosition(v);
    if (IsBetween(v.x, 3494, 3496)) v.x = -10.5f;  // The tilt of a first park's rail, 349.5.
    return v;
}

JJ Entry(const Jib& jib) {
    JJ jj;
    const auto code = [](Vec3 v, std::string_view type) {
        return std::tuple(JibList::fToIntMul(v.x, type), JibList::fToIntMul(v.y, type),
                          JibList::fToIntMul(v.z, type));
    };
    std::tie(jj.a, jj.b) = std::tuple(jib.idPrefab, jib.idDeploy);
    std::tie(jj.f, jj.g, jj.h, jj.i) = std::tuple_cat(jib.Mats());
    std::tie(jj.px, jj.py, jj.pz) = code(jib.pos, "p");
    std::tie(jj.rx, jj.ry, jj.rz) = code(jib.rot, "r");
    std::tie(jj.sx, jj.sy, jj.sz) = code(jib.sca, "s");
    return jj;
}

}  // namespace

JibListForJson JibList::GetDataForJson() {
    jjList.clear();
    for (const Jib& jib : Jibs) jjList.push_back(Entry(jib));
    return {groundId, jjList};
}

bool JibList::FileJson() {
    DB& db = DB::instance();
    std::string json = GetDataForJson().ToText();
    try {
        files::Replace(db.GetParkJsonPath(), json);
    } catch (const files::Error& error) {
        log::Error("The park could not be saved: {}", error.what());
        return false;
    }
    // The copy in memory changes only once the file is written, so after a failure it still holds
    // the earlier text.
    db.dbJib.JsonParkMy = std::move(json);
    return true;
}

int JibList::fToIntMul(float ff, std::string_view iType) {
    if (iType == "r" && std::abs(ff) > kFullTurn) ff = std::fmod(ff, kFullTurn);
    const int coded = RoundToInt(ff * UnitsPer(iType));
    // A scale that rounds to 0 is stored as 1, which reads back as 0.01, so no object is stored
    // flat.
    return iType == "s" && coded == 0 ? 1 : coded;
}

Vec3 JibList::IntDivToVec(int ix, int iy, int iz, std::string_view vecType) {
    // The division is done on floats, so 1234 becomes 12.34 and not 12.
    return Vec3(ix, iy, iz) / UnitsPer(vecType);
}

float JibList::roundDouble(float fnum) {
    return static_cast<float>(RoundToInt(fnum * 100)) / 100;
}

Vec3 JibList::strToVec(std::string_view str, std::string_view vecType) {
    const std::vector<std::string> pieces = Components(str);
    Vec3 v;
    for (int axis = 0; axis < 3; ++axis) v[axis] = roundDouble(ReadComponent(pieces[axis], vecType));

    const DB::GameMode mode = DB::instance().gameMode;
    return mode == DB::GameMode::MYPARK || mode == DB::GameMode::OTHERPARK ? Repaired(v, vecType) : v;
}

}  // namespace tw
