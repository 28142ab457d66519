/*
 * Turns a file of featured parks into the pictures that go with them. The parsed rows first become
 * sitters for DrawFaces; then each row's park file is rendered by ParkThumbnail, stored at full
 * size in the bucket for pictures, and scaled down for the contact sheet. Rows, park files and
 * pictures are tied together by the owner's name.
 */
#include "sheets/featured_sheets.hpp"

#include <filesystem>

#include <fmt/core.h>

#include "engine/platform/files.hpp"
#include "net/cloud/featured_parks.hpp"
#include "net/cloud/names.hpp"
#include "sheets/opponent_faces.hpp"
#include "sheets/park_sheets.hpp"
#include "sheets/studio.hpp"

namespace tw::sheets {
namespace {

constexpr int kQuality = 80;
constexpr int kSheetCell = 256, kSheetColumns = 6;

std::string BucketFolder(const std::string& folder, std::string_view bucket) {
    const std::string path = fmt::format("{}/{}", folder, bucket);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

void DrawFeaturedParks(const std::string& folder, const std::string& sheetPath) {
    const std::vector<cloud::Row> parks =
        cloud::ParseFeaturedParks(files::Read(fmt::format("{}/{}", folder, cloud::kFeaturedParksFile)));
    std::vector<Sitter> owners;
    for (const cloud::Row& park : parks) owners.push_back({park.Text("OwnerName"), park.Text("OwnerWear")});
    // The faces are finished, and their studio gone, before the first thumbnail sets up its own.
    DrawFaces(BucketFolder(folder, cloud::bucket::kImgFace), owners);

    std::vector<Cell> cells;
    for (const cloud::Row& park : parks) {
        const std::string owner = park.Text("OwnerName");
        const Image picture =
            ParkThumbnail(fmt::format("{}/{}/pjp_{}.json", folder, cloud::bucket::kJsonPick, owner));
        // The name comes from the owner alone, so a second row with the same OwnerName would
        // replace the first one's picture.
        files::Replace(fmt::format("{}/pp_{}.jpg", BucketFolder(folder, cloud::bucket::kImgPick), owner),
                       AsText(EncodeJpeg(picture, kQuality)));
        cells.push_back({picture.Scaled(kSheetCell, kSheetCell), park.Text("OwnerDisplayName")});
    }
    SaveSheet(cells, kSheetColumns, sheetPath);
}

}  // namespace tw::sheets
