/*
 * Copies `notice` to the label once, so it must be set before OnCreate runs; the button asks the
 * device to quit.
 */
#include "ui/ui_start_notice.hpp"

#include "engine/platform/device.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"

namespace tw {

void UIStartNotice::OnCreate() {
    txNotice->SetText(notice);
    btnQuit->onTap.Set(*this, [] { Device::Current().RequestQuit(); });
}

}  // namespace tw
