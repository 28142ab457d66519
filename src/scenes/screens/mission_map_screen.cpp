/*
 * Builds the mission map and the card that describes one mission. AddMap lays the stops over a
 * painted map and adds a progress count and a marker; AddCard makes a popup with a picture, a
 * briefing, figures and buttons. Both start hidden and hand their widgets to components linked
 * with the hub. What changes during play is kept current by Follow functions, which read the
 * mission database, or the card's chosen mission, again on each run. Mission ids tie it together:
 * they index the stops, the database entries and the briefings.
 */
#include <cmath>

#include "bots/ui_mission_park.hpp"
#include "bots/ui_pop_mission_park.hpp"
#include "content/pictures/mission_map.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/time.hpp"
#include "scenes/kit/follow.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/park_scene.hpp"
#include "scenes/screens/screens.hpp"
#include "state/db.hpp"
#include "state/language.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kStopSize = 100, kFinaleSize = 160;
constexpr Color kMarkerRed = Rgb(0xf5222d);

// Must be constexpr, because the three skins below are compile-time constants built from it. They
// differ only in the two fill colours.
constexpr Skin StopSkin(Color top, Color bottom) {
    Skin skin = Rounded(kPrimarySkin);
    skin.fill = top;
    skin.fillBottom = bottom;
    skin.border = kWhite;
    skin.borderWidth = 6;
    return skin;
}

// Reads through fillBottom, so kPrimarySkin has to keep a second fill colour.
constexpr Skin kOpenStop = StopSkin(kPrimarySkin.fill, *kPrimarySkin.fillBottom);
constexpr Skin kClearedStop = StopSkin(Rgb(0x35cf8e), Rgb(0x139a68));
constexpr Skin kLockedStop = StopSkin(Rgb(0x56658c), Rgb(0x354264));

Place AtStop(int id, float size) {
    // Stop gives a point measured from the map's corner, while at::Centre wants an offset from its
    // middle. A stop at exactly half of kSize therefore becomes (0, 0). This holds only while the
    // parent widget is exactly kSize large.
    const Vec2 centre = mission_map::Stop(id) - mission_map::kSize / 2.0f;
    return at::Centre(centre.x, centre.y, size, size);
}

Button& AddStop(Widget& map, int id) {
    const bool isFinale = DBMission::IsFinale(id);
    const float size = isFinale ? kFinaleSize : kStopSize;
    Button& stop = CardButton(map, Indexed("btns", id), AtStop(id, size));
    // The lettering grows with the stop: 43 on an ordinary one of 100, 68.8 on a finale of 160.
    // The text is read once, when the map is built.
    Label& stage = Caption(stop, at::Fill(10), DB::instance().dbMis.MissionInfoes[id].StrStage,
                           Sized(kTitle, size * 0.43f));
    Panel& badge = Plate(stop, at::BottomRight(isFinale ? -4 : -12, isFinale ? -4 : -12, 48, 48),
                         {.fill = kInk, .radius = Skin::kRound, .border = kWhite, .borderWidth = 3});
    Picture& sign = Symbol(badge, at::Fill(10), icons::Lock);

    // Looks the mission up on every run, so a stop changes as soon as the database does. The
    // lambda holds references to the stop and its children, and it lives on the stop's own object.
    stop.Object().Add<Follow>([&stop, &stage, &badge, &sign, id] {
        const DBMission& missions = DB::instance().dbMis;
        const bool isCleared = missions.IsCleared(id), isOpen = missions.IsOpen(id);
        // Cleared is tested before open, so a mission that is both gets the cleared skin and a
        // crown. An open one not yet cleared has no badge, and one that is neither has the locked
        // skin, muted lettering and a lock.
        stop.skin = isCleared ? kClearedStop : isOpen ? kOpenStop : kLockedStop;
        stage.style.color = isOpen ? kWhite : kMuted;
        badge.SetActive(isCleared || !isOpen);
        sign.icon = isCleared ? icons::Crown : icons::Lock;
        sign.tint = isCleared ? kGold : kMuted;
    });
    return stop;
}

/// It bobs over the button that its own middle lies on.
Widget& AddMarker(Widget& map) {
    // The group has no size, so its position is precisely the middle of a stop; it begins on stop
    // 0. Only the inner pin bobs, which leaves the group's position free to be set without
    // disturbing the motion.
    Widget& marker = Group(map, "rectRedMarker", AtStop(0, 0));
    Widget& pin = Group(marker, "", at::Sized(0, 0));
    // The larger pin lies behind the red one and shows as a rim around it.
    Symbol(pin, at::Sized(60, 58), icons::Pin);
    Symbol(pin, at::Sized(48, 48), icons::Pin, kMarkerRed);
    pin.Object().Add<Follow>([&pin, &marker] {
        const float rest = marker.scale > 1 ? 44 : 62;
        // Negative y is up. At normal scale the pin moves between 62 and 69 above the stop's
        // middle, and a marker scaled above 1 uses 44 to 51. Taking the absolute value of the sine
        // makes it bounce off the lower point, once in about 0.79 seconds.
        pin.position.y = -rest - 7 * std::abs(std::sin(4 * static_cast<float>(Time::Now())));
    });
    return marker;
}

void AddWorldNames(Widget& map) {
    // Listed in the order of the map's bands from the top. kWorlds must not exceed the number of
    // names, as the loop indexes them directly.
    const Words names[] = {
        {"タウン", "TOWN"}, {"シティ", "CITY"}, {"シーサイド", "SEASIDE"}, {"スカイ", "SKY"}};
    for (int world = 0; world < mission_map::kWorlds; ++world) {
        const float y = world * mission_map::kBandHeight + 12;
        // Even worlds have their name at the left, odd ones at the right and 130 further down.
        const Place place = world % 2 == 0 ? at::TopLeft(12, y, 150, 44) : at::TopRight(12, y + 130, 150, 44);
        Caption(Plate(map, place, Rounded(kGlassSkin)), at::Fill(14, 0, 14, 0), names[world],
                Sized(kTitle, 26));
    }
}

void AddProgress(Widget& sheet) {
    Label& cleared = Amount(sheet, "txCleared", at::TopRight(20, 22, 240, 64), icons::Crown);
    cleared.Object().Add<Follow>([&cleared] {
        int count = 0;
        // IsCleared adds 0 or 1, so the sum is the number of cleared missions.
        for (int id = 0; id < DBMission::kMissionCount; ++id) count += DB::instance().dbMis.IsCleared(id);
        cleared.SetText(std::to_string(count) + " / " + std::to_string(DBMission::kMissionCount));
    });
}

void AddMap(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIMissionPark");
    UIMissionPark& ui = screen.Object().Add<UIMissionPark>();
    ui.uiController = park.hub;
    park.hub->uiMissionPark = ui;

    const Vec2 size = mission_map::kSize;
    // TitledSheet returns the inner room, not the sheet itself. The extra 128 in height leaves 20
    // below the map and 108 above it for the title and the progress count.
    Widget& room = TitledSheet(screen, at::Right(kMargin, kHeaderHeight / 2, size.x + 40, size.y + 128),
                               {"ミッション", "MISSION"}, icons::Flag);
    // Gives the room exactly the size of the map, on which the offsets from AtStop depend.
    room.SetPlace(at::Bottom(0, 20, size.x, size.y));
    // Hides the whole sheet, which is the room's parent. This has to come before AddProgress,
    // which dereferences the handle.
    ui.goMission = Hidden(*room.Parent());
    AddProgress(*ui.goMission);

    Picture& map = Thumbnail(room, "", at::Fill());
    map.texture = Texture::Painted(mission_map::PaintMap, kFlatPicture);
    AddWorldNames(room);
    // Added in order of id, so btns[id] is the stop of that mission. The picture goes in before
    // the stops and the marker after them, to keep the marker on top.
    for (int id = 0; id < DBMission::kMissionCount; ++id) ui.btns.emplace_back(AddStop(room, id));
    ui.rectRedMarker = AddMarker(room);
}

/// By mission id: what the park is about.
const Words& Briefing(int id) {
    static const Words kBriefings[DBMission::kMissionCount] = {
        {"オーリーを押してしゃがみ、バンクの上で離してジャンプ。",
         "Hold OLLIE to crouch, and let go at the top of the bank."},
        {"ここでは押すたびに加速。低いパイプは乗るだけでグラインド。",
         "Every crouch speeds you up here. Roll on to the low pipe to grind it."},
        {"レールに飛び乗り、その上でもう一度オーリー。着地までがコンボ。",
         "Jump on to the rail and ollie off it again: it is all one combo until you land."},
        {"小さなパークを一周。平地よりセクションの上で跳ぶと高得点。",
         "A lap of the neighbourhood park. Tricks off ramps score more than on the flat."},
        {"高さは得点。タワーから跳び、バスを越え、ゲートで頂上へ。",
         "Height is points. Leap off the tower, clear the buses, and take the gate back up."},
        {"連続オーリーでスピードをつけて、バスを飛び越えよう。",
         "Ollie again and again to gather speed, then clear the buses."},
        {"壁の手前でしゃがみ、リップで離す。往復するほど高く飛べます。",
         "Crouch before the wall and let go at the lip. Each air is higher than the last."},
        {"レールで技をつなぎ、光るレールの先端で跳ぼう。",
         "Link tricks along the rail, then ollie off the very end of the glowing one."},
        {"屋上から地上まで、レールを降りずにひとつのコンボで。",
         "From the rooftops to the street in one combo, without leaving the rails."},
        {"摩天楼からダウンタウンへ。ボウルもバスジャンプも自由に。",
         "Down from the skyline to a bowl, a bus jump and a freight yard."},
        {"レールの上で跳び続けて島へ。海に落ちたら終了です。",
         "Keep hopping along the rail to the island. The water ends the run."},
        {"光るレールから沈没コンテナを越えて、沖の桟橋へ。",
         "Launch off the glowing rail, over the wreck and out to the far pier."},
        {"トランポリンではコンボが切れません。次のレールを狙おう。",
         "A trampoline does not end a combo. Bounce on to the next rail."},
        {"アーチのレールで往復するか、コンテナ船を渡るか。",
         "Round the harbour by its two arched rails, or straight across the freighter."},
        {"灯台から島へ一直線。ゲートをくぐれば、もう一度。",
         "Straight down from the lighthouse to the island, and through the gate for more."},
        {"一本の長い下りレール。落差が大きいほどコンボは伸びます。",
         "One long rail down. The farther a combo descends, the more it is worth."},
        {"虹の階段を、レールからレールへ。", "Down the rainbow stairs, from rail to rail."},
        {"リングをくぐって大ジャンプ。届かなければトランポリンへ。",
         "Through the rings and into the sky. The trampolines catch those who fall short."},
        {"回るバーを飛び越えて、コンボを切らずに発射台へ。",
         "Jump the sweeping bar, and carry one combo all the way to the launch."},
        {"風車をかわして空中パークへ。すべての技の見せどころ。",
         "Slip past the windmill to the park in the sky. Give it everything you have."},
    };
    return kBriefings[id];
}

// Makes one line of the card, with icon and caption at the left, and returns the value label at
// the right for the caller to store.
Label& AddFigure(Widget& column, std::string name, Icon icon, Color tint, const Words& words) {
    Panel& row = Plate(column, at::Row(104));
    Symbol(row, at::Left(22, 0, 56, 56), icon, tint);
    Caption(row, at::LeftBand(94, 190), words, Left(Sized(kSmall, 28)));
    return Text(row, std::move(name), at::Fill(290, 0, 26, 0), Right(kTitle));
}

void AddCardPicture(Widget& sheet, UIPopMissionPark& ui) {
    Widget& frame = Group(sheet, "", at::TopLeft(kMargin, 130, 844, 600));
    ui.imgThm = Thumbnail(frame, "imgThm", at::TopBand(0, 494), icons::Ramp);
    Label& briefing = Text(frame, "txBriefing", at::BottomBand(0, 92, 8), Left(Wrapped(Sized(kBody, 30))));
    // Needs ui.info to point at a mission whenever it runs. Since the words are fetched and
    // translated anew each time, a different mission or language shows up without rebuilding the
    // card.
    briefing.Object().Add<Follow>([&briefing, &ui] {
        const Words& words = Briefing(ui.info->ID);
        briefing.SetText(Tr(words.japanese, words.english));
    });

    Panel& crown = Plate(frame, at::TopLeft(16, 16, 250, 72), Rounded(kGlassSkin), "goCrown");
    crown.entrance = kPunch;
    Symbol(crown, at::Left(20, 0, 52, 52), icons::Crown, kGold);
    Caption(crown, at::Fill(80, 0, 20, 0), {"クリア", "CLEAR"}, Tinted(Sized(kTitle, 38), kGold));
    ui.goCrown = crown;
}

void AddCardButtons(Widget& column, UIPopMissionPark& ui) {
    // Three alternatives occupy this same place: a single start button, a free ride and start
    // pair, and a locked notice. None is hidden here; the choice belongs to whoever holds the
    // handles in ui.
    constexpr Place kFoot = at::BottomBand(0, 116);
    const Words start{"スタート", "START"};
    ui.btnGoMis = PrimaryButton(column, "btnGoMis", kFoot, start, icons::Flag);

    ui.goDoubleBtn = Group(column, "goDoubleBtn", kFoot);
    // Two buttons of 256 leave a gap of 16 in the column's width of 528.
    ui.btnDblFree =
        SecondaryButton(*ui.goDoubleBtn, "btnDblFree", at::LeftBand(0, 256), {"フリー", "FREE RIDE"});
    ui.btnDblMis = PrimaryButton(*ui.goDoubleBtn, "btnDblMis", at::RightBand(0, 256), start);

    ui.goNoPark = Plate(column, kFoot, Rounded(kWellSkin, 28), "goNoPark");
    Symbol(*ui.goNoPark, at::Left(26, 0, 56, 56), icons::Lock, kMuted);
    Caption(*ui.goNoPark, at::Fill(100, 8, 20, 8),
            {"前のミッションを\nクリアすると挑戦できます", "Clear the mission\nbefore this one first"},
            Left(Sized(kSmall, 30)));
}

void AddCard(ParkScene& park) {
    Widget& screen = Screen(park.scene, "UIPopMissionPark", kPopup);
    UIPopMissionPark& ui = screen.Object().Add<UIPopMissionPark>();
    ui.uiController = park.hub;
    park.hub->uiPopMisPark = ui;

    ui.goPop = Hidden(Backdrop(screen, "goPop"));
    Panel& sheet = Sheet(*ui.goPop, at::Centre(0, 40, 1480, 770));
    Widget& title = Row(sheet, at::TopBand(24, 88, kMargin));
    // Starts with no width and grows to fit its text, so the stage label follows right behind the
    // title in either language.
    Caption(title, at::Sized(0, 88), {"ミッション", "MISSION"}, Sized(kTitle, 64)).fitsWidth = true;
    ui.txStage = Text(title, "txStage", at::Sized(140, 88), Left(Tinted(Sized(kTitle, 76), kAccent)));
    AddCardPicture(sheet, ui);

    Widget& side = Group(sheet, "", at::RightBand(kMargin, 528, 130, kMargin));
    Widget& figures = Column(side, at::Fill(), 14);
    ui.txMisScore = AddFigure(figures, "txMisScore", icons::Flag, kAccent, {"目標スコア", "TARGET"});
    ui.txTime = AddFigure(figures, "txTime", icons::Clock, kWhite, {"制限時間(秒)", "SECONDS"});
    ui.txReward = AddFigure(figures, "txReward", icons::Ex, kWhite, {"クリア報酬", "REWARD"});
    ui.txRecord = AddFigure(figures, "txRecord", icons::Trophy, kGold, {"ベスト", "BEST"});
    AddCardButtons(side, ui);
}

}  // namespace

void AddMissionMap(ParkScene& park) {
    AddMap(park);
    AddCard(park);
}

}  // namespace tw
