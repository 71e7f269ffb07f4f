// greedtour's limit and its answer for no points, as its model gives them and its tests take them.
#pragma once

#include <cstdint>

namespace model::greedtour {

constexpr std::int32_t most_points = 500;  // a larger n is refused
constexpr std::int64_t no_tour = 1000000000000000000;

}  // namespace model::greedtour
