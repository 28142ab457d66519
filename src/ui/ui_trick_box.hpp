#pragma once

#include "ui/trick_display.hpp"

namespace tw {

/// One of the eight slots of the trick set. scenes/kit/trick_parts.hpp builds one.
class UITrickBox final : public TrickDisplay {
public:
    using TrickDisplay::TrickDisplay;

    Handle<Label> txLv;

    void SetInfo(const TrickInfo& ti, float lv) { Show(ti, lv, *txLv); }
};

}  // namespace tw
