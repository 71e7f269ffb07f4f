// troopprod's limit and modulus, as its model reads and reduces and its tests take them.
#pragma once

#include <cstdint>

namespace model::troopprod {

constexpr std::int32_t most_values = 131072;  // a larger n is refused
constexpr std::int32_t mod = 1000003;

}  // namespace model::troopprod
