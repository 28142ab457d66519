#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "park/jib.hpp"
#include "park/park_record.hpp"

namespace tw {

struct Material;

/// The bookkeeping of the park that stands in the scene: a record of each placed object, the edit
/// history, the palette and the templates. It moves nothing; that is the ParkEditor's work, whose
/// scene object it shares and whose children the placed objects are.
class JibList final : public Component {
public:
    static constexpr int kFirstRailMat = 15;
    static constexpr int kFirstContainerMat = 28;

    // Set by the scene.
    std::vector<std::shared_ptr<Material>> JibMats;  ///< By palette id.
    std::vector<Template> JibObjectPrefabs;          ///< By catalogue id; an unused id has no `build`.
    std::vector<Template> JibSectionPrefabs;         ///< From id 500 on.

    std::vector<Jib> Jibs;  ///< Hidden ones included; the last changed comes last.
    std::vector<JJ> jjList;
    int idDepInc = 0;  ///< The next free deploy id.
    std::vector<UnReAct> actions;
    int cntUndo = 0;  ///< How many of the newest steps are undone.
    int groundId = 0;

    // --- Records and history (jib_list.cpp)

    /// Records the object as placed, under `idd` or, given -1, the next free id, which it returns.
    int AddJib(SceneObject& jibtra, int idp, int idd);
    /// Makes the step that added the object end in its present state: for a copy, once it is posed.
    void AmendAdded(SceneObject& jibtra);
    /// Records the object's state with an undo step, unless nothing has changed.
    void SetInfo(SceneObject& jibtra);
    /// Rebuilds `Jibs` from the objects that stand in the park. Hidden ones stay on offer for reuse.
    void ReserveAllJib(int uid = 0);

    /// The state that the caller is to give the object; its record takes that pose at once.
    std::optional<Jib> Undo();
    std::optional<Jib> Redo();
    bool IsUndo() const { return cntUndo < GetActionCount(); }
    bool IsRedo() const { return cntUndo > 0; }
    void ResetAction();
    int GetActionCount() const { return static_cast<int>(actions.size()); }
    void stackAction(const Jib& frm, const Jib& to);

    int GetJibsCount() const;
    /// The lowest deploy id among the hidden objects of that kind, or -1.
    int IsExistJibUnder(int idp) const;
    /// The objects that stand in the park, oldest first.
    std::vector<SceneObject*> Standing() const;
    /// Null for an id that is not in the catalogue.
    const Template* GetPrefab(int id) const;

    // --- The palette (jib_list_palette.cpp)

    /// By the material's name; -1 if it is not in the palette.
    int GetMatId(const Material& mat) const;
    MatIds GetMatIdsByTra(const SceneObject& tra) const;
    /// With its texture loaded. Null for an id that is not in the palette.
    std::shared_ptr<Material> GetMaterial(int id);
    void ClearAllMatTex();

    // --- The park file (jib_list_file.cpp). A type is "p" position, "r" rotation or "s" scale.

    JibListForJson GetDataForJson();
    /// Replaces the own park's file and DBJib::JsonParkMy. False, with both as they were, if it fails.
    [[nodiscard]] bool FileJson();

    static int fToIntMul(float ff, std::string_view iType);
    static Vec3 IntDivToVec(int ix, int iy, int iz, std::string_view vecType);
    /// In players' parks it also repairs what old versions of the game wrote wrongly.
    static Vec3 strToVec(std::string_view str, std::string_view vecType);
    static float roundDouble(float fnum);

private:
    Jib StateOf(SceneObject& object, int idp, int idd) const;
    void ReadPalette(SceneObject& object, Jib& state) const;
    /// Makes this the newest record, in place of any with its deploy id.
    void Keep(const Jib& state);
    const Jib& TakePose(const Jib& state);

    /// The hidden objects that ReserveAllJib took off the list. Forgetting them would grow the
    /// scene with every save.
    std::vector<Jib> spares_;
};

}  // namespace tw
