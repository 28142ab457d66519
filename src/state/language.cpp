#include "state/language.hpp"

#include "state/db.hpp"
#include "state/save_failure.hpp"

namespace tw {

bool IsJapanese() {
    return DB::instance().Lang == "ja";
}

std::string Tr(std::string_view japanese, std::string_view english) {
    return std::string(IsJapanese() ? japanese : english);
}

std::string TrDateTime(DateTime moment) {
    return moment.Format(Tr("yyyy/MM/dd H:mm:ss", "M/d/yyyy H:mm:ss"));
}

std::string ConnectionFailedText() {
    // Most failures that end here are of a save; when one is failing, that is what the player hears.
    if (std::string text = saved::WriteFailureText(); !text.empty()) {
        DB::instance().IsWriteFailureTold = true;
        return text;
    }
    return Tr("通信に失敗しました", "Failed to data connection.");
}

}  // namespace tw
