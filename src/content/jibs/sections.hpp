#pragma once

#include <span>

#include "content/jibs/layout.hpp"

// Set-ups made of single objects. Most are ridden along z.
namespace tw::jibs {

struct Section {
    const char* title;
    void (*setOut)(Layout&);
};

/// In the order of their ids, the large ones first.
std::span<const Section> LargeSections();
/// Each is 12 m long.
std::span<const Section> SmallSections();

}  // namespace tw::jibs
