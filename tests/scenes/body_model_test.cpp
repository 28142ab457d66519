/*
 * Looks up the motion of every catalogue trick and, except for grinds and the coffin, requires
 * exactly one event, "PauseTrick", in its clip.
 */
#include <gtest/gtest.h>

#include "content/motion/skater_clips.hpp"
#include "state/trick_info.hpp"

namespace tw {
namespace {

TEST(BodyModel, HasAClipForEveryTrickOfTheCatalogue) {
    for (const TrickInfo& trick : TrickCatalogue()) {
        const auto clip = FindSkaterClip(trick.MotionName);
        ASSERT_TRUE(clip) << trick.MotionName;
        if (trick.MotionName.starts_with("Grind") || trick.MotionName == "coffin") continue;
        ASSERT_EQ(clip->events.size(), 1u) << trick.MotionName;
        EXPECT_EQ(clip->events[0].name, "PauseTrick");
    }
}

}  // namespace
}  // namespace tw
