// gapflip's answers, as its model gives them and its tests take them.
#pragma once

namespace model::gapflip {

constexpr const char* odd_total = "First\n";
constexpr const char* even_total = "Second\n";

}  // namespace model::gapflip
