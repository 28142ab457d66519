/*
 * Adds what the run screen shows of other players, and the means to chat with them. AddPlayerList
 * makes one bar for each slot of UISkate's uiPlayerBars, then a waiting notice, the chat button
 * and the sheet for typing. These start hidden, and UISkate receives the handles to show them.
 * AddActions must have run before, since the chat button goes into the group it stores in
 * rectSkateBtns.
 */
#include "online/peer_limits.hpp"
#include "online/ui_player_bar.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/screens/run_screen.hpp"
#include "ui/ui_skate.hpp"

namespace tw {
namespace {

using namespace kit;

constexpr float kEdge = 32, kBarWidth = 330, kBarHeight = 84, kBarPitch = 94;
constexpr Skin kBubbleSkin{
    .fill = kWhite, .radius = 26, .shadow = kInk.WithAlpha(0.3f), .shadowBlur = 10, .shadowDrop = 4};

void AddBubble(Widget& plate, UIPlayerBar& bar, size_t index) {
    // The plate starts with no width. The bar gets it both as an object and as rectChatBg, so it
    // can be resized as well as shown.
    Panel& bubble = Hidden(Plate(plate, at::Left(kBarWidth + 22, 0, 0, 64), kBubbleSkin));
    bubble.entrance = SlideFrom(-40, 0);
    // A small square turned by 45 degrees makes the tail that points back to the bar.
    Plate(bubble, at::Left(-7, 0, 22, 22), {.fill = kWhite, .radius = 4}).rotation = 45;
    bar.goBarChat = bubble.Object();
    bar.rectChatBg = bubble;
    bar.txChat = Text(bubble, Indexed("txChat", index), at::Fill(), Tinted(Sized(kBody, 30), kInk));
}

UIPlayerBar& AddPlayerBar(Widget& list, size_t index) {
    // Bar 2 starts at 188; the pitch of 94 leaves 10 between bars of 84.
    const float y = static_cast<float>(index) * kBarPitch;
    Panel& plate = Hidden(Plate(list, at::TopLeft(0, y, kBarWidth, kBarHeight), Rounded(kGlassSkin, 22)));
    plate.entrance = SlideFrom(-120, 0);
    auto& bar = plate.Object().Add<UIPlayerBar>();
    bar.imgFace = Thumbnail(plate, "", at::Left(8, 0, 68, 68), icons::Person);
    bar.txName =
        Text(plate, Indexed("txPlayerName", index), at::Fill(92, 0, 16, 0), Left(Sized(kHeading, 30)));
    bar.goVcon = Hidden(Symbol(plate, at::TopRight(6, 6, 26, 26), icons::Sound, kGood)).Object();
    AddBubble(plate, bar, index);
    return bar;
}

void AddInput(Widget& screen, UISkate& ui) {
    Panel& sheet = Hidden(Sheet(screen, at::Top(0, 520, 1060, kTouch + 2 * kGap), "GoInputChat"));
    ui.GoInputChat = sheet.Object();
    ui.btnInputClose = IconButton(sheet, "btnInputClose", at::Left(kGap, 0, kTouch, kTouch), icons::Close);
    ui.inputTextChat = Field(sheet, "inputTextChat", at::Left(kTouch + 2 * kGap, 0, 644, kTouch));
    // Bound to the limit for peers, so that a line typed here can't exceed it.
    ui.inputTextChat->maxLength = peer::kLongestChatLine;
    ui.btnSend =
        PrimaryButton(sheet, "btnSend", at::Right(kGap, 0, 240, kTouch), {"送信", "SEND"}, icons::Send);
}

}  // namespace

void AddPlayerList(Widget& screen, UISkate& ui) {
    Widget& list = Group(screen, "", at::TopLeft(kEdge, kEdge, 0, 0));
    ui.rectPlayerList = list;
    for (size_t i = 0; i < ui.uiPlayerBars.size(); ++i) ui.uiPlayerBars[i] = AddPlayerBar(list, i);

    // Lies in the place of bar 0, so the two would overlap if shown together.
    Panel& alone = Hidden(Plate(list, at::TopLeft(0, 0, 440, 64), Rounded(kGlassSkin), "ccon"));
    ui.ccon = alone.Object();
    Symbol(alone, at::Left(16, 0, 40, 40), icons::Globe, kGood);
    Caption(alone, at::Fill(68, 0, 24, 0), {"他のスケーターを待っています", "Waiting for other skaters"},
            Left(Sized(kBody, 26)));

    // Fourth in the top row as AddAction counts: column 3 gives 3 * 124 + 32 = 404. A change of
    // pitch there has to be repeated here.
    ui.btnChat = Hidden(Bind(IconButton(*ui.rectSkateBtns, "btnChat", at::TopRight(404, kEdge, 108, 108),
                                        icons::Chat, {"チャット", "CHAT"}),
                             Key::T));
    AddInput(screen, ui);
}

}  // namespace tw
