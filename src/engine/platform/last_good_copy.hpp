#pragma once

#include <string>

#include "engine/platform/preference_file.hpp"

namespace tw {

/// The copy of the save that a start kept when it had read the whole profile, for a later start whose
/// file makes no sense: read once a start, as far as the disk left it whole, and written only here.
class LastGoodCopy {
public:
    /// Of the save at `savePath`; with no path there is none.
    explicit LastGoodCopy(std::string savePath);

    /// What it holds, or nothing when there is no copy or nothing of it can be read.
    const preference_file::Reading* Reading() const;
    /// Its text as this start found it, or since written: empty when there is none.
    const std::string& Text() const;

    /// Replaces it with `text`. A copy that the disk had damaged is kept beside itself first, for it may
    /// hold what no other file does. A failure is logged.
    void Write(const std::string& text);

    /// Where this start kept the copy that the disk had damaged: empty unless it did.
    const std::string& KeptAs() const { return keptAs_; }

    std::string Path() const { return savePath_ + ".last-good"; }

private:
    void Load() const;
    bool IsDamaged() const;

    std::string savePath_;
    mutable bool isLoaded_ = false;
    mutable std::string text_;
    mutable std::optional<preference_file::Reading> reading_;
    std::string keptAs_;
};

}  // namespace tw
