#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/environment.hpp"
#include "engine/scene/component.hpp"
#include "park/jib.hpp"

namespace tw {

class CameraController;
class JibList;
class LineRenderer;
class ParkGenerator;
class Texture;
class UIDialog;
struct JibListForJson;
struct JJ;
struct Material;

/// Owns the placed objects of a park scene, which are the children of its object. It deploys and
/// switches parks, and in design mode edits the own one. Objects that leave the park are hidden and
/// used again, never destroyed. Each group of operations lives in the source file that its heading names.
class ParkEditor final : public Component {
public:
    // Set by the scene. A scene without a camera or a dialog, such as a tool's, still deploys parks.
    Handle<CameraController> cameraController;
    Handle<UIDialog> dialog;
    Handle<ParkGenerator> generator;
    Handle<JibList> jibList;
    Handle<LineRenderer> warpLine;  ///< From a selected gate's twin, point 0, to the gate.
    Handle<SceneObject> goGround, goGroundBF, goFallguard, goFloor;
    Handle<SceneObject> goCity, goSea, goWhite, goWhiteGimA, goWhiteGimB;
    std::shared_ptr<Material> adMat;  ///< The billboards'.
    std::vector<std::shared_ptr<Texture>> adTexs;
    Sky skySunny, skyWhite;

    int NumJibMax = 200;  ///< The most objects in the own park.
    bool OnDesign = false;
    /// The selected object; during a deployment, the one just placed.
    Handle<SceneObject> SelectTransform;
    int SelectIdp = 0;
    Vec3 TempCenter = kZero;  ///< The mean position of what the park's text placed.

    // --- Whole parks (park_editor.cpp). A text that cannot be read changes nothing: the player is
    // told, and the answer is false.

    /// Once in a scene: the own park, made at random if there is none, or the battle's.
    void Init();
    /// For asking before the game's mode is changed along with the park.
    bool CanShowPark(const std::string& json);
    /// Adds the park to whatever stands.
    bool deployPark(const std::string& json);
    /// To the park of DB::ParkID, with the surroundings of the game's mode.
    bool ChangePark();
    void ChangeParkForReplay(const JibListForJson& jibListForJson);
    void HidePark();
    bool AppearPark();
    /// Saves what stands as the own park. Telling the player of a failure is up to the caller.
    [[nodiscard]] bool ReservePark();

    void InitDesign();
    void End();
    /// How far the objects reach from the origin along x or z. It turns their touch colliders on.
    float GetDistancePark();

    // --- Single objects (park_editor_objects.cpp)

    /// Places an object and makes it `SelectTransform`; in design mode, in front of the camera.
    void AppearJib(int idp, bool zoom);
    /// Hides it, with an undo step.
    void removeJib(SceneObject& t);
    /// Fits the selected object's grind triggers to its scale.
    void setColScale(int jaid);
    void setWarpTwin();
    /// Where the gates without a twin stand, by deploy id.
    std::vector<Vec3> GetAllWarps() const;
    void ActivateRunPlate(bool isa);
    void activateTouch(bool ist);
    static void activateTouchSingle(SceneObject& go, bool ist);
    static bool IsGlowPrefab(int idp);
    static std::string getJibName(int idd, int idp) { return jib::Name(idd, idp); }

    // --- Materials and surroundings (park_editor_looks.cpp)

    /// On one object or one part of a section; -1 keeps a material.
    void setMatToTra(int idp, SceneObject& tra, const MatIds& matIds);
    void toChangeTexEach(int idp, SceneObject& tra, const MatIds& ids);
    /// Tab 0 is the ground. Tabs 1 to 4 are a palette slot of the selection or, with none, of every object.
    void ToChangeTex(int tab, int id);
    void changeGround(int id);
    void changeGroundTilling(float s);
    /// The world of that mission; for any other number, the ordinary one.
    void ShowSurroundings(int missionId);

    // --- Selection (park_editor_selection.cpp)

    void SelectEnd();

private:
    // park_editor.cpp
    void LoadOwnPark();
    void GenerateOwnPark(bool mayReplaceFile);
    void SaveOrTell();
    std::optional<JibListForJson> ReadOrTell(const std::string& json);
    void ClearForNextPark();
    void Tell(const std::string& message);

    // park_editor_deploy.cpp
    void Deploy(const JibListForJson& park);
    /// True if objects had to be left out for want of stock or room.
    bool PlaceRecords(const JibListForJson& park, bool isIntegerForm, bool isLimited);
    bool IsWithinLimits(int idp) const;
    void PlaceRecord(const JJ& jj, bool isIntegerForm);
    void FinishDeployment(const JibListForJson& park);

    // park_editor_objects.cpp
    /// A hidden object of that kind or else a new one: active and recorded, at the position if given.
    SceneObject& TakeJib(int idp, std::optional<Vec3> position);
    void TakePlates();

    // park_editor_looks.cpp
    void LoadTextures(SceneObject& object);

    bool onUiPush = false;  ///< The pointer went down on a screen's control.
    /// The twin made for the last gate, which the text's next gate record takes.
    Handle<SceneObject> pendingWarp;
    std::optional<std::vector<Handle<SceneObject>>> plates;
};

}  // namespace tw
