#include "state/wear.hpp"

#include <stdexcept>

#include "engine/platform/text.hpp"

namespace tw {
namespace {

struct Field {
    std::string_view name;
    int Wear::*member;
    int choices;
};

constexpr Field kFields[] = {
    {"Persons", &Wear::Persons, 5},        {"TexHeads", &Wear::TexHeads, 10},
    {"TexTops", &Wear::TexTops, 10},       {"TexTopsInner", &Wear::TexTopsInner, 7},
    {"TexPants", &Wear::TexPants, 4},      {"TexShoes", &Wear::TexShoes, 10},
    {"TexDecks", &Wear::TexDecks, 10},     {"ColorPerson", &Wear::ColorPerson, 10},
    {"ColorBousi", &Wear::ColorBousi, 10}, {"ColorHair", &Wear::ColorHair, 10},
    {"ColorOuter", &Wear::ColorOuter, 10}, {"ColorInner", &Wear::ColorInner, 10},
    {"ColorPants", &Wear::ColorPants, 10}, {"TypeOuter", &Wear::TypeOuter, 3},
    {"TypeInner", &Wear::TypeInner, 3},    {"TypeCap", &Wear::TypeCap, 5},
    {"TypeKnit", &Wear::TypeKnit, 3},
};

constexpr int kHumanBodies = 2;
constexpr int kColoursOfOtherBodies = 5;

}  // namespace

std::optional<Wear> Wear::Parse(std::string_view text) {
    const Wear wear = FromText(text);
    const auto values = text::ParseInts(text);
    if (!values || text::Join(*values, ",") != wear.ToText()) return std::nullopt;
    return wear;
}

Wear Wear::FromText(std::string_view text) {
    const std::vector<std::string> given = text::Split(text, ',');
    Wear wear;
    for (std::size_t i = 0; i < given.size() && i < std::size(kFields); ++i) {
        const int value = text::ParseInt(given[i]).value_or(-1);
        if (value >= 0 && value < kFields[i].choices) wear.*kFields[i].member = value;
    }
    if (wear.Persons >= kHumanBodies && wear.ColorPerson >= kColoursOfOtherBodies) wear.ColorPerson = 0;
    return wear;
}

Wear Wear::FromValues(const Values& values) {
    Wear wear;
    for (std::size_t i = 0; i < values.size(); ++i) wear.*kFields[i].member = values[i];
    return wear;
}

Wear::Values Wear::ToValues() const {
    Values values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = this->*kFields[i].member;
    return values;
}

std::string Wear::ToText() const {
    return text::Join(ToValues(), ",");
}

int Wear::operator[](std::string_view name) const {
    for (const Field& field : kFields) {
        if (field.name == name) return this->*field.member;
    }
    throw std::out_of_range("A look has no " + std::string(name));
}

}  // namespace tw
