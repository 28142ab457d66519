#pragma once

#include "engine/scene/component.hpp"

namespace tw {

class Label;
class Picture;
struct JibStockInfo;

/// One thumbnail of the park editor's add board: an object's size, what is left of it, or its price.
class UIParkJibAddThm final : public Component {
public:
    Handle<Picture> imgThm;  ///< Its texture is named "thm" and the catalogue id, in three digits.
    Handle<SceneObject> goCoin;
    Handle<Label> txCoinNum, txHaveNum;

    int id = 0;
    int numCost = 0, numMax = 0, numLast = 0;
    float numSize = 0;

    void SetNum(const JibStockInfo& jsi);

private:
    void showNum();
};

}  // namespace tw
