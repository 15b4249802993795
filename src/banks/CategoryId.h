#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace banks {

// The ten categories in display order: the order of the chooser entries
// (right-hand column from the top, then the left-hand column) and of the
// statistics rows.
enum class CategoryId {
    Quran,
    Hadith,
    FiqhAndCreed,
    Sira,
    WhoIsHe,
    OurBeautifulLanguage,
    Miscellany,
    AroundTheWorld,
    History,
    Science,
};

inline constexpr int kCategoryCount = 10;

inline constexpr std::array<CategoryId, kCategoryCount> kAllCategories{
    CategoryId::Quran,          CategoryId::Hadith,     CategoryId::FiqhAndCreed,
    CategoryId::Sira,           CategoryId::WhoIsHe,    CategoryId::OurBeautifulLanguage,
    CategoryId::Miscellany,     CategoryId::AroundTheWorld, CategoryId::History,
    CategoryId::Science,
};

constexpr int index(CategoryId id) { return static_cast<int>(id); }

// Whether a table of one row a category holds its rows in category order,
// so that the row of a category stands at the category's index.
template <typename Table>
constexpr bool inCategoryOrder(const Table& rows)
{
    if (rows.size() != kAllCategories.size())
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].category != kAllCategories[i])
            return false;
    return true;
}

// The row of a category in a table that holds its rows in category order.
template <typename Table>
constexpr const auto& rowOf(const Table& rows, CategoryId id)
{
    return rows[static_cast<std::size_t>(index(id))];
}

// The enumerator's own name, as reviewers read it in the bank dumps.
constexpr std::string_view categoryName(CategoryId id)
{
    constexpr std::array<std::string_view, kCategoryCount> names{
        "Quran",      "Hadith",         "FiqhAndCreed", "Sira",    "WhoIsHe",
        "OurBeautifulLanguage", "Miscellany", "AroundTheWorld", "History", "Science",
    };
    return names[static_cast<std::size_t>(index(id))];
}

} // namespace banks
