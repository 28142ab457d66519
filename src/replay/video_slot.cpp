/*
 * Finds and loads the thumbnail of a video slot, and keeps copies of the slot's files so that a
 * failed save can be undone.
 */
#include "replay/video_slot.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/texture.hpp"
#include "state/db.hpp"

namespace tw {

std::string SlotPicturePath(int slot) {
    return Device::Current().DataPath("v" + std::to_string(slot) + ".jpg");
}

std::shared_ptr<Texture> SlotPicture(int slot) {
    try {
        const auto decode = [jpeg = files::Read(SlotPicturePath(slot))] {
            // Bytes that cannot be decoded give a single pixel; a file that cannot be read has
            // already ended in the catch below.
            return DecodeImage(AsBytes(jpeg)).value_or(Image(1, 1));
        };
        return Texture::Painted(decode, kFlatPicture);
    } catch (const files::Error& error) {
        log::Warning("A video has no thumbnail: {}", error.what());
        return nullptr;
    }
}

SlotBackup::SlotBackup(int slot)
    : files_{{DB::instance().GetReplayJsonPath(slot), {}}, {SlotPicturePath(slot), {}}} {
    // Empty contents mean that there was no file, and Restore then removes one that has appeared
    // since.
    for (File& file : files_) file.contents = files::ReadIfExists(file.path);
}

void SlotBackup::Restore() const {
    for (const auto& [path, contents] : files_) {
        // Errors are caught for each file, so that trouble with one does not keep the other from
        // being restored.
        try {
            if (files::ReadIfExists(path) == contents) continue;
            contents ? files::Replace(path, *contents) : files::Remove(path);
        } catch (const files::Error& error) {
            log::Warning("A video slot could not be put back: {}", error.what());
        }
    }
}

}  // namespace tw
