#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/environment.hpp"
#include "engine/scene/component.hpp"
#include "park/jib.hpp"

namespace tw {

class AsBuilt;
class CameraController;
class DragCylinder;
class JibList;
class LineRenderer;
class ParkGenerator;
class Texture;
class UIDialog;
class UIEditPark;
class WorldText;
struct Finger;
struct JibListForJson;
struct JJ;
struct Material;
struct RayHit;

/// Owns the placed objects of a park scene, which are the children of its object. It deploys and
/// switches parks, and in design mode edits the own one. Objects that leave the park are hidden and
/// used again, never destroyed. Each group of operations lives in the source file that its heading names.
class ParkEditor final : public Component {
public:
    /// What a drag does. The turns are named after their handles: ROT_X is about the vertical, ROT_Y
    /// rolls and ROT_Z pitches.
    enum class ModeCursor {
        NONE,
        DIRECT,
        MOVE_X,
        MOVE_Y,
        MOVE_Z,
        ROT_X,
        ROT_Y,
        ROT_Z,
        SCALE_X,
        SCALE_Y,
        SCALE_Z
    };

    /// The tag of the gizmos' handles. An arm points along its own y axis, and a ring turns about it.
    static constexpr const char* kHandleTag = "Cursor";
    static constexpr float maxScale = 10;

    // Set by the scene. A scene without a camera or a dialog, such as a tool's, still deploys parks.
    Handle<CameraController> cameraController;
    Handle<UIDialog> dialog;
    Handle<UIEditPark> uiEditPark;
    Handle<ParkGenerator> generator;
    Handle<JibList> jibList;
    Handle<LineRenderer> warpLine;  ///< From a selected gate's twin, point 0, to the gate.
    Handle<SceneObject> cursorMove, cursorRot, cursorRotHoriz, cursorScale, cursorScaleAll;
    Handle<WorldText> txAngle, txAngleHoriz, txScale, txScaleAll;
    Handle<SceneObject> goCys;
    Handle<DragCylinder> goCyXinc, goCyYinc, goCyZinc;
    Handle<SceneObject> goGround, goGroundBF, goFallguard, goFloor;
    Handle<SceneObject> goCity, goSea, goWhite, goWhiteGimA, goWhiteGimB;
    std::shared_ptr<Material> adMat;  ///< The billboards'.
    std::vector<std::shared_ptr<Texture>> adTexs;
    Sky skySunny, skyWhite;

    int NumJibMax = 200;  ///< The most objects in the own park.
    bool OnDesign = false;
    ModeCursor modeCursor = ModeCursor::NONE;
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
    /// Says that a park could not be read.
    void TellUnreadable();
    /// Adds the park to whatever stands.
    bool deployPark(const std::string& json);
    /// To the park of DB::ParkID, with the surroundings of the game's mode.
    bool ChangePark();
    void ChangeParkForReplay(const JibListForJson& jibListForJson);
    void HidePark();
    bool AppearPark();
    /// Sets a park up only to be looked at, in a scene of its own: nothing is recorded or taken from stock.
    void Exhibit(const JibListForJson& park);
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

    // --- The selection and its gizmos (park_editor_selection.cpp)

    /// Highlights `SelectTransform`, and offers to move it.
    void marking();
    void SelectEnd();
    void ToMove();
    void ToRot();
    void ToScale();
    void setCursor(ModeCursor m);
    /// Keeps the shown gizmo, or all of them, the same size on the screen.
    void CursorScaling(float dis, bool all);
    /// Whether it turns about the vertical only, and whether it grows on all axes at once only.
    static bool isRestrictRotate(int idp);
    static bool isRestrictScale(int idp);

    // --- Edits (park_editor_edits.cpp)

    void ToRemove();
    /// False, and nothing is selected any more, if objects of that kind are not to be copied.
    bool Duplicate();
    void ToUnRedo(bool isUndo);
    /// Undo takes a pair's gates one at a time. This brings back the twin of any that was left alone.
    void CompleteWarpPairs();

    /// The pointer (park_editor_pointer.cpp), and the billboards (park_editor_billboard.cpp).
    void OnFrame() override;
    void OnStep() override;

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
    /// The hidden object or, given -1, a new one: active and recorded, at the position if given.
    SceneObject& TakeJib(int idp, std::optional<Vec3> position, int hiddenId);
    void TakePlates();
    /// The deploy id of the hidden object that is next to be used again, or -1.
    int SpareOf(int idp) const;
    /// Null unless it is a warp gate that has one.
    static SceneObject* TwinOf(SceneObject& object);

    // park_editor_looks.cpp
    void LoadTextures(SceneObject& object);

    // park_editor_selection.cpp
    void Select(SceneObject& object);
    std::array<SceneObject*, 5> Gizmos() const;
    void AlignGizmos();
    void UpdateWarpLine();

    // park_editor_edits.cpp
    void Withdraw(SceneObject& object);
    void ReturnToPark(SceneObject& object, int step);
    void CountStock(SceneObject& object, bool isEntering);

    // park_editor_pointer.cpp
    std::vector<RayHit> HitsAlong(const Ray& ray) const;
    void Press(const Finger& finger);
    void Hold(const Finger& finger);
    void Release(const Finger& finger);
    void EmphasiseHandles();

    // park_editor_drag.cpp
    void cursorScalingCys();
    void BeginDrag(const RayHit& handle, const Ray& ray);
    void Drag(const Ray& ray);
    /// Records what the drag did, if one is under way, and forgets the press.
    void EndDrag();
    void MoveBy(Vec3 drag);
    void RotateBy(Vec3 drag);
    void ScaleBy(Vec3 drag);

    /// What a finger came down on in the world: a handle, a placed object or the ground.
    struct StartHit {
        Handle<SceneObject> object;
        int finger = 0;
        Vec3 defPointGround = kZero;
        Handle<DragCylinder> cylinder;         ///< While it drags a handle.
        std::optional<float> localStartPoint;  ///< The first mark read on that.
    };

    StartHit startHit;
    Vec3 defPos = kZero, defRot = kZero, defScale = kOne;  ///< The selection's, before the drag.
    bool onUiPush = false;                                 ///< The pointer went down on a screen's control.
    /// By the step that hid it, how an object looked: meanwhile it may serve as another.
    std::map<int, std::shared_ptr<const AsBuilt>> looksOnLeaving;
    int tick = 0, cntChangeAd = 0, indexAd = 0;
    /// The twin made for the last gate, which the text's next gate record takes.
    Handle<SceneObject> pendingWarp;
    std::optional<std::vector<Handle<SceneObject>>> plates;
};

}  // namespace tw
