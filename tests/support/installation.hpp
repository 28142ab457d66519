#pragma once

#include <string>

#include "support/built_program.hpp"
#include "support/child_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {

/// What `cmake --install` makes of this build, in a temporary folder.
class Installation {
public:
    Installation() {
        // Naming the component leaves alone the manifest of a real installation, which may be root's.
        ChildProcess cmake({"cmake", "--install", BuiltProgram(""), "--prefix", prefix_.Path(), "--component",
                            "Unspecified"});
        if (!cmake.Finish()) throw std::runtime_error("Cannot install into " + prefix_.Path());
    }

    std::string Path(const std::string& name) const { return prefix_.Path(name); }

private:
    TempDir prefix_;
};

}  // namespace tw
