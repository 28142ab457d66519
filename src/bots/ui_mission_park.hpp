#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace tw {

class Button;
class UIController;
class Widget;

/// The mission map: a button for every mission, and a marker on the next one to clear.
class UIMissionPark final : public Component {
public:
    Handle<UIController> uiController;
    Handle<Widget> goMission;
    Handle<Widget> rectRedMarker;      ///< A sibling of the buttons, with their anchors.
    std::vector<Handle<Button>> btns;  ///< By mission id.

    void ShowMissionParks(bool isshow);
    bool IsActive() const;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tw
