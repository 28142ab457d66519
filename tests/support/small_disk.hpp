#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/temp_dir.hpp"

namespace tw {

/// A tiny filesystem of its own, mounted on a fresh folder and unmounted with this object whatever
/// happened meanwhile. It can be filled to its last byte or made read-only, and both hold for root too.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = 256 * 1024) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tarnwick-test", mount_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
            0) {
            refusal_ = "This machine does not let the tests mount a filesystem: ";
            refusal_ += std::strerror(errno);
            if (errno != EPERM) throw std::runtime_error(refusal_);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    ~SmallDisk() {
        // Lazily, so that a file that a failed test still holds open cannot keep it mounted.
        if (IsMounted()) ::umount2(mount_.Path().c_str(), MNT_DETACH);
    }

    /// Empty when it is mounted; otherwise why not, for the test to skip with.
    const std::string& Refusal() const { return refusal_; }
    bool IsMounted() const { return refusal_.empty(); }

    std::string Path(const std::string& name) const { return mount_.Path(name); }

    /// Writes one file until the disk says it is full. Returns the error that stopped it.
    int Fill() {
        const int file = ::open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (file < 0) throw std::runtime_error("Cannot make " + FillerPath());
        const std::string block(4096, 'x');
        int stopped = 0;
        while (stopped == 0) {
            if (::write(file, block.data(), block.size()) < 0) stopped = errno;
        }
        ::close(file);
        return stopped;
    }

    void MakeRoom() { std::filesystem::remove(FillerPath()); }

    void SetReadOnly(bool isReadOnly) {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (isReadOnly ? MS_RDONLY : 0);
        if (::mount(nullptr, mount_.Path().c_str(), nullptr, flags, nullptr) != 0)
            throw std::runtime_error("Cannot remount " + mount_.Path() + ": " + std::strerror(errno));
    }

private:
    std::string FillerPath() const { return mount_.Path("filler"); }

    const TempDir mount_;
    std::string refusal_;
};

}  // namespace tw
