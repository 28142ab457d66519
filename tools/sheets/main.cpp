#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "sheets/clip_sheets.hpp"
#include "sheets/featured_sheets.hpp"
#include "sheets/look_sheets.hpp"
#include "sheets/mission_sheet.hpp"
#include "sheets/object_sheet.hpp"
#include "sheets/opponent_faces.hpp"
#include "sheets/park_sheets.hpp"

int main(int argc, char** argv) {
    using namespace tw::sheets;
    CLI::App app("Draws contact sheets of Tarnwick's content.");
    app.require_subcommand(1);
    std::string out;
    std::vector<std::string> names;

    CLI::App* clips = app.add_subcommand("clips", "Each clip as a strip of frames");
    clips->add_option("folder", out, "Where the sheets go")->required();
    clips->add_option("names", names, "Only these clips");
    clips->callback([&] { DrawClipStrips(out, names); });

    CLI::App* tricks = app.add_subcommand("tricks", "One picture of every trick");
    tricks->add_option("file", out, "The JPEG to write")->required();
    tricks->callback([&] { DrawTrickSheet(out); });

    std::vector<int> ids;
    CLI::App* objects = app.add_subcommand("objects", "One picture of every placeable object");
    objects->add_option("file", out, "The JPEG to write")->required();
    objects->add_option("ids", ids, "Only these, and larger");
    objects->callback([&] { DrawObjectSheet(out, ids); });

    CLI::App* palette = app.add_subcommand("palette", "The parks' textures");
    palette->add_option("file", out, "The JPEG to write")->required();
    palette->callback([&] { DrawPaletteSheet(out); });

    CLI::App* faces = app.add_subcommand("faces", "The face of every opponent on the roster");
    faces->add_option("folder", out, "Where they go: data/operator/tw-img-face-bot")->required();
    faces->callback([&] { DrawOpponentFaces(out); });

    CLI::App* missions = app.add_subcommand("missions", "One picture of every mission's park");
    missions->add_option("file", out, "The JPEG to write")->required();
    missions->callback([&] { DrawMissionSheet(out); });

    ParkView view;
    std::string parkFile;
    CLI::App* park = app.add_subcommand("park", "A park from above and in perspective");
    park->add_option("park", parkFile, "A park file; or a number, for the first park of that seed")
        ->required();
    park->add_option("file", out, "The JPEG to write")->required();
    park->add_option("--mission", view.missionId, "In the surroundings of this mission");
    park->add_option("--at", view.at, "Only the place round X Y Z")->expected(3);
    park->add_option("--span", view.span, "So many metres from the top of a picture to its bottom");
    park->callback([&] { DrawPark(parkFile, view, out); });

    std::string operatorFolder;
    CLI::App* featured =
        app.add_subcommand("featured", "The featured parks' thumbnails and their owners' faces");
    featured->add_option("folder", operatorFolder, "The operator's data")->required();
    featured->add_option("file", out, "The JPEG to write, of all thumbnails")->required();
    featured->callback([&] { DrawFeaturedParks(operatorFolder, out); });

    CLI::App* looks = app.add_subcommand("looks", "All bodies and what they can wear");
    looks->add_option("folder", out, "Where the sheets go")->required();
    looks->callback([&] { DrawLookSheets(out); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-sheets: " << error.what() << '\n';
        return 1;
    }
}
