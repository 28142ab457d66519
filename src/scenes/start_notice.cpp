/*
 * Registers the scene "StartNotice", which shows one text and a button to quit. The text is moved
 * into the scene's builder, so it outlives the caller's string and is there whenever the scene is
 * built.
 */
#include "engine/scene/runtime.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/scenes.hpp"
#include "ui/ui_start_notice.hpp"

namespace tw {
namespace {

using namespace kit;

void BuildStartNotice(Scene& scene, const std::string& notice) {
    Widget& screen = Screen(scene, "UIStartNotice", kDialog);
    Panel& backdrop = Backdrop(screen);
    Panel& sheet = Sheet(backdrop, at::Sized(1080, 0));
    sheet.skin.border = kWhite.WithAlpha(0.3f);
    sheet.flow = Flow::Column(48, 0, {64, 64});
    // The sheet is given a height of 0 and grows with its column, so a long notice makes it
    // taller.
    sheet.fitsHeight = true;

    UIStartNotice& ui = screen.Object().Add<UIStartNotice>();
    // The text goes to the component; the label made next has only a name.
    ui.notice = notice;
    ui.txNotice = Text(sheet, "txNotice", at::Row(0), Wrapped(Sized(kBody, 42)));
    ui.txNotice->fitsHeight = true;
    Widget& answers = Row(sheet, at::Row(0), 32, 0.5f);
    answers.fitsHeight = true;
    ui.btnQuit = Bind(PrimaryButton(answers, "btnQuit", at::Sized(360, 108), {"終了", "QUIT"}), Key::Enter);
}

}  // namespace

void RegisterStartNotice(Runtime& runtime, std::string notice) {
    runtime.RegisterScene("StartNotice",
                          [notice = std::move(notice)](Scene& scene) { BuildStartNotice(scene, notice); });
}

}  // namespace tw
