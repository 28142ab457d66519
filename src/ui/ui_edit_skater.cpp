/*
 * Opens and closes the look editor and keeps its selector tables in step with the saved look. The
 * field sex names the body being dressed, and ChoiceOf uses it to find the table row, so it has to
 * be right before any choice is read. Opening notes the items worn, and closing with something
 * unpaid puts the saved look back.
 */
#include "ui/ui_edit_skater.hpp"

#include "engine/widgets/button.hpp"
#include "skater/skater.hpp"
#include "skater/skater_edit.hpp"
#include "state/db.hpp"
#include "ui/avater.hpp"
#include "ui/ui_controller.hpp"

namespace tw {
namespace {

constexpr float kWideCheckShift = 30;

void HookEach(UIEditSkater& editor, std::span<const Handle<Button>> buttons,
              void (UIEditSkater::*choose)(int)) {
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->onTap.Set(editor, [&editor, choose, i] { (editor.*choose)(i); });
}

}  // namespace

void UIEditSkater::OnCreate() {
    // The button's place is cast to Category, so the array has to follow that enum's order.
    for (int i = 0; i < kCategories; ++i)
        btnsWearSelect[i]->onTap.Set(*this, [this, i] { ShowList(static_cast<Category>(i), true); });
    HookEach(*this, btnsTex, &UIEditSkater::changeTex);
    HookEach(*this, btnsColor, &UIEditSkater::changeColor);
    HookEach(*this, btnsType, &UIEditSkater::changeType);
    // lockInnerId is read at the tap and not at hooking up, since Hold keeps changing it.
    btnInnerSelector->onTap.Set(*this, [this] { changeTex(lockInnerId); });
    BtnCheck->onTap.Set(*this, &UIEditSkater::check);

    if (!DB::instance().IsWide) return;
    goThms->Get<Widget>().position.x -= DB::instance().WideMargin;
    BtnCheck->position.x += kWideCheckShift;
}

void UIEditSkater::ShowRootMenu(bool isStart) {
    goWearRoot->SetActive(isStart);
    sex = personsSelector[kItem];
    if (isStart) {
        for (int category = 0; category < kCategories; ++category)
            defaultCordinate[category] = ChoiceOf(category)[kItem];
        if (lockInnerId >= 0) defaultInner = lockInnerId;
    } else if (BtnCheck->IsActive() || Look().avater->IsWearingUnlock()) {
        TakeBack();
    }
    ShowCategories();
}

void UIEditSkater::ShowCategories() {
    for (int category = 0; category < kCategories; ++category)
        btnsWearSelect[category]->SetActive(Offers(category));
}

void UIEditSkater::TakeBack() {
    const Wear& saved = DB::instance().Textures;
    Look().SetAllTex(saved);
    // Free changes are undone too, so the markers must follow all of the look.
    SetAllSelector(saved);
    // SetAllSelector leaves sex at 0 for a body without clothes, so the real body is set again.
    // This has to precede ClearBill, which clears the row of sex.
    sex = defaultCordinate[kPersons];
    innerSelector->position = btnsTex[defaultInner]->position;
    ClearBill();
}

void UIEditSkater::SetAllSelector(const Wear& texs) {
    // Decks have a row for each of the five bodies, clothes only for two. With Persons at 3, deck
    // row 3 is filled, sex becomes 0 and the clothes stay untouched.
    decksSelector.at(texs.Persons)[kItem] = texs.TexDecks;
    sex = texs.Persons > 1 ? 0 : texs.Persons;
    personsSelector = {texs.Persons, texs.ColorPerson};
    // A body without clothes is dressed in none of these, so the man keeps what he has on.
    if (texs.Persons > 1) return;
    // One colour column serves both hair and headwear: items below kFirstCap take the hair colour,
    // the rest ColorBousi.
    headsSelector[sex] = {texs.TexHeads, texs.TexHeads < Avater::kFirstCap ? texs.ColorHair : texs.ColorBousi,
                          texs.TexHeads == Avater::kKnit ? texs.TypeKnit : texs.TypeCap};
    topsSelector[sex] = texs.TexTops < Avater::kFirstOuter
                            ? Choice{texs.TexTops, texs.ColorInner, texs.TypeInner}
                            : Choice{texs.TexTops, texs.ColorOuter, texs.TypeOuter};
    pantsSelector[sex] = {texs.TexPants, texs.ColorPants};
    shoesSelector[sex][kItem] = texs.TexShoes;
}

void UIEditSkater::ResetSelector() {
    const int other = personsSelector[kItem] == SkaterEdit::kMan ? SkaterEdit::kWoman : SkaterEdit::kMan;
    // A fresh editor supplies the first look from the member initialisers, so a change to those is
    // followed here.
    const UIEditSkater first;
    headsSelector[other] = first.headsSelector[other];
    topsSelector[other] = first.topsSelector[other];
    pantsSelector[other] = first.pantsSelector[other];
    shoesSelector[other] = decksSelector[other] = {};
    // All bodies share this one entry, so only the colour is reset and the chosen body stays.
    personsSelector[kColor] = first.personsSelector[kColor];
}

bool UIEditSkater::IsActive() const {
    return goWearRoot->IsActive();
}

bool UIEditSkater::IsThmActive() const {
    return goWakuBtnsTex->IsActive();
}

SkaterEdit& UIEditSkater::Look() const {
    return *uiController->Own().skedi;
}

UIEditSkater::Choice& UIEditSkater::ChoiceOf(int category) {
    // Bodies 2 to 4 have no clothes rows and borrow row 0 to stay in range. For body 3, kTops
    // gives topsSelector[0] but kDecks gives decksSelector[3].
    const int human = HasClothes() ? sex : 0;
    switch (category) {
        case kHeads: return headsSelector[human];
        case kTops: return topsSelector[human];
        case kPants: return pantsSelector[human];
        case kShoes: return shoesSelector[human];
        case kDecks: return decksSelector[sex];
        default: return personsSelector;
    }
}

}  // namespace tw
