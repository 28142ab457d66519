#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.hpp"
#include "online/cloud_records.hpp"
#include "online/thumbnail_slots.hpp"

namespace tw {

class Button;
class Label;
class UIController;
class Widget;

/// One cell of the park browser's grids.
class UIParkCell final : public Component {
public:
    static constexpr const char* kTemplate = "Prefab/ui/thmPark";

    Handle<Button> btnThis;
    Handle<Picture> imgPark;
    Handle<Label> txOwner;  ///< Empty while the cell has no park.
};

/// The park browser: new parks, featured parks, and the way to the amusement park.
class UIOtherPark final : public Component {
public:
    static constexpr int kNewCells = 48, kPickCells = 24;

    Handle<UIController> uiController;
    Handle<SceneObject> goOther;
    Handle<Widget> rectOther;
    Handle<Button> btnTabNew, btnTabPick, btnTabToll;
    Handle<Label> txTabNew, txTabPick, txTabToll;
    Handle<SceneObject> goNew, goPick, goToll;
    Handle<SceneObject> goContentNew, goContentPick;
    Handle<SceneObject> goNoNewParks;  ///< Says so when nobody has published one lately.
    Handle<Button> btnAmusementPark;
    Handle<SceneObject> goTxAmuseOpen;

    /// In cell order; empty until that grid is built.
    ThumbnailSlots imgThms, imgThmsPick;

    /// It opens on the featured parks.
    void ShowOtherParks(bool isshow);
    bool IsActive() const;
    /// 2 for the featured parks, 1 for the new ones, 0 for the amusement park.
    int IsTab() const;
    bool IsLoadedPickList() const { return !imgThmsPick.empty(); }
    bool IsLoadedNewList() const { return !imgThms.empty(); }

    void toTabNew();
    void toTabPick();
    void toTabToll();
    void pushBtnAmuse();

    /// Fills `goList` with `num` empty cells, and `listImg` with their pictures.
    void MakeList(SceneObject& goList, ThumbnailSlots& listImg, int num);

    void OnCreate() override;

private:
    void ShowPage(const SceneObject& shown);
    void TapCell(std::size_t index);
    /// The parks that have players come first, and the rooms may have changed since the grid was made.
    bool IsPickOrderOutdated() const;

    /// As the grid shows them. Publishing a park lists them again, perhaps in another order.
    std::vector<CloudParkPick> picks_;
    bool isNewListed_ = false;  ///< DB's new parks are those of the grid, not of an earlier reading.
};

}  // namespace tw
