/*
 * Reads the copy from the disk at first use and answers from memory after that, since each
 * accessor goes through Load. Write replaces the file first and the cached text and reading after
 * it.
 */
#include "engine/platform/last_good_copy.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/log.hpp"

namespace tw {

LastGoodCopy::LastGoodCopy(std::string savePath) : savePath_(std::move(savePath)) {}

void LastGoodCopy::Load() const {
    // The flag is set before the read, so a read that fails is not tried again.
    if (std::exchange(isLoaded_, true) || savePath_.empty()) return;
    try {
        text_ = files::ReadIfExists(Path()).value_or("");
        // When this throws, text_ is already set: text without a reading is what IsDamaged takes
        // for damage.
        if (!text_.empty()) reading_ = preference_file::Read(text_);
    } catch (const std::runtime_error& error) {
        log::Error("The copy of the last good start is unreadable too ({})", error.what());
    }
}

const preference_file::Reading* LastGoodCopy::Reading() const {
    Load();
    return reading_ ? &*reading_ : nullptr;
}

const std::string& LastGoodCopy::Text() const {
    Load();
    return text_;
}

bool LastGoodCopy::IsDamaged() const {
    Load();
    if (text_.empty()) return false;
    return !reading_ || !reading_->IsSound();
}

void LastGoodCopy::Write(const std::string& text) {
    if (savePath_.empty() || text == Text()) return;
    try {
        if (IsDamaged() && keptAs_.empty()) {
            keptAs_ = files::AsidePath(Path());
            files::Replace(keptAs_, text_, files::Readers::OwnerOnly);
            log::Error("The copy of the last good start was damaged. It is kept as {}", keptAs_);
        }
        files::Replace(Path(), text, files::Readers::OwnerOnly);
        // Reached only once the file is replaced. After a failure text_ stays old, so the same
        // text is not skipped next time.
        text_ = text;
        reading_ = preference_file::Read(text);
    } catch (const std::runtime_error& error) {
        log::Warning("{}", error.what());
    }
}

}  // namespace tw
