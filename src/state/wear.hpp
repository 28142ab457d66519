#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// A skater's whole look. As a text it is these 17 numbers in this order, joined by commas.
struct Wear {
    using Values = std::array<int, 17>;

    static constexpr std::string_view kDefaultText = "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";

    int Persons = 0;       ///< Man, woman, robot, skeleton, bear.
    int TexHeads = 2;      ///< 0-5 hair, 6-7 caps, 8 the knit hat, 9 the hat.
    int TexTops = 1;       ///< 0-6 T-shirts, 7-9 outer wear.
    int TexTopsInner = 1;  ///< The T-shirt, also under outer wear.
    int TexPants = 2;
    int TexShoes = 0;
    int TexDecks = 0;
    int ColorPerson = 2;
    int ColorBousi = 2;  ///< The colour of the headwear.
    int ColorHair = 1;
    int ColorOuter = 0;
    int ColorInner = 0;
    int ColorPants = 4;
    int TypeOuter = 0;
    int TypeInner = 0;
    int TypeCap = 0;
    int TypeKnit = 0;

    /// Empty unless the text is 17 numbers that all name something there is.
    static std::optional<Wear> Parse(std::string_view text);

    /// For texts from strangers: always a look that can be put on. Whatever is missing, is no number
    /// or names nothing keeps its default.
    static Wear FromText(std::string_view text);

    static Wear FromValues(const Values& values);

    Values ToValues() const;
    std::string ToText() const;

    /// The value of the field of that name. Throws std::out_of_range for any other name.
    int operator[](std::string_view name) const;

    bool operator==(const Wear&) const = default;
};

}  // namespace tw
