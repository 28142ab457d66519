#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tw {

class Texture;

std::string SlotPicturePath(int slot);

/// Null when the slot has no thumbnail. It is decoded when it is first drawn.
std::shared_ptr<Texture> SlotPicture(int slot);

/// What a slot's two files held before a save began. Each is replaced whole, but a save also fails when
/// only its second write does.
class SlotBackup {
public:
    /// Throws files::Error.
    explicit SlotBackup(int slot);

    /// Puts back whichever has changed, as far as the disk allows.
    void Restore() const;

private:
    struct File {
        std::string path;
        std::optional<std::string> contents;
    };

    File files_[2];
};

}  // namespace tw
