/*
 * Command line for drawing the contact sheets. Each subcommand binds its options to fields of one
 * shared Arguments object and has a callback that passes them to a drawing function. The two Add
 * functions only register all this; parsing then fills the fields and runs the callback of the
 * chosen subcommand. Errors in the arguments and errors while drawing therefore both surface from
 * the one call to parse.
 */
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

namespace tw::sheets {
namespace {

// Where the options are written. Several subcommands share a field such as out, which works
// because just one of them runs at a time. Fields whose options are not given keep their defaults,
// and the drawing functions give these a meaning: no names or ids stands for all of them.
struct Arguments {
    std::string out;
    std::vector<std::string> names;
    std::vector<int> ids;
    std::string parkFile;
    ParkView view;
    std::string operatorFolder;
};

// The callbacks run long after this function has returned. They capture by reference, but given is
// itself a reference to the object in main, so that object must outlive the parse.
void AddContentCommands(CLI::App& app, Arguments& given) {
    CLI::App* clips = app.add_subcommand("clips", "Each clip as a strip of frames");
    clips->add_option("folder", given.out, "Where the sheets go")->required();
    // Takes whatever follows the folder, so any number of clip names may be given.
    clips->add_option("names", given.names, "Only these clips");
    clips->callback([&] { DrawClipStrips(given.out, given.names); });

    CLI::App* tricks = app.add_subcommand("tricks", "One picture of every trick");
    tricks->add_option("file", given.out, "The JPEG to write")->required();
    tricks->callback([&] { DrawTrickSheet(given.out); });

    CLI::App* objects = app.add_subcommand("objects", "One picture of every placeable object");
    objects->add_option("file", given.out, "The JPEG to write")->required();
    objects->add_option("ids", given.ids, "Only these, and larger");
    objects->callback([&] { DrawObjectSheet(given.out, given.ids); });

    CLI::App* palette = app.add_subcommand("palette", "The parks' textures");
    palette->add_option("file", given.out, "The JPEG to write")->required();
    palette->callback([&] { DrawPaletteSheet(given.out); });

    CLI::App* faces = app.add_subcommand("faces", "The face of every opponent on the roster");
    faces->add_option("folder", given.out, "Where they go: data/operator/tw-img-face-bot")->required();
    faces->callback([&] { DrawOpponentFaces(given.out); });

    CLI::App* looks = app.add_subcommand("looks", "All bodies and what they can wear");
    looks->add_option("folder", given.out, "Where the sheets go")->required();
    looks->callback([&] { DrawLookSheets(given.out); });
}

void AddParkCommands(CLI::App& app, Arguments& given) {
    CLI::App* park = app.add_subcommand("park", "A park from above and in perspective");
    // Kept as text, because DrawPark itself tells a seed from a path.
    park->add_option("park", given.parkFile, "A park file; or a number, for the first park of that seed")
        ->required();
    park->add_option("file", given.out, "The JPEG to write")->required();
    park->add_option("--mission", given.view.missionId, "In the surroundings of this mission");
    // Exactly three numbers or none: DrawPark takes an empty list for the middle of the park, and
    // otherwise reads elements 0, 1 and 2 without counting them.
    park->add_option("--at", given.view.at, "Only the place round X Y Z")->expected(3);
    park->add_option("--span", given.view.span, "So many metres from the top of a picture to its bottom");
    park->callback([&] { DrawPark(given.parkFile, given.view, given.out); });

    CLI::App* featured =
        app.add_subcommand("featured", "The featured parks' thumbnails and their owners' faces");
    featured->add_option("folder", given.operatorFolder, "The operator's data")->required();
    featured->add_option("file", given.out, "The JPEG to write, of all thumbnails")->required();
    featured->callback([&] { DrawFeaturedParks(given.operatorFolder, given.out); });

    CLI::App* missions = app.add_subcommand("missions", "One picture of every mission's park");
    missions->add_option("file", given.out, "The JPEG to write")->required();
    missions->callback([&] { DrawMissionSheet(given.out); });
}

}  // namespace
}  // namespace tw::sheets

int main(int argc, char** argv) {
    CLI::App app("Draws contact sheets of Tarnwick's content.");
    // Exactly one subcommand; none at all is an error of parsing.
    app.require_subcommand(1);
    // Declared before the commands are added, since their options and callbacks keep referring to
    // it.
    tw::sheets::Arguments given;
    AddContentCommands(app, given);
    AddParkCommands(app, given);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // This handler must come first, as ParseError is a std::exception too. A request for help
        // also arrives here as an exception, and exit prints the text and returns the fitting
        // code.
        return app.exit(error);
    } catch (const std::exception& error) {
        // Reached by failures in a callback, such as an unknown clip name or a file that is no
        // park.
        std::cerr << "tarnwick-sheets: " << error.what() << '\n';
        return 1;
    }
}
