// palwindow's limit, as its model reads it and its tests take it.
#pragma once

namespace model::palwindow {

constexpr int longest_word = 5009;  // bytes; a longer word is refused

}  // namespace model::palwindow
