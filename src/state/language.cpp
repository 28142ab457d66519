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
    return Tr("通信に失敗しました", "Failed to data connection.");
}

std::string SaveFailedText(std::string_view undone) {
    // A save that fails for the disk's sake says so; any other failure keeps the text players know.
    const std::string nothingBought =
        Tr("何も購入されず\n何も支払われていません", "Nothing was bought,\nand nothing was paid.");
    if (std::string text = saved::PutBackText(undone.empty() ? nothingBought : undone); !text.empty()) {
        DB::instance().IsWriteFailureTold = true;
        return text;
    }
    return ConnectionFailedText();
}

}  // namespace tw
