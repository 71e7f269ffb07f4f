// fiverow's answers, as its model gives them and its tests take them.
#pragma once

namespace model::fiverow {

constexpr const char* five_in_a_line = "Yes\n";
constexpr const char* none = "No\n";

}  // namespace model::fiverow
