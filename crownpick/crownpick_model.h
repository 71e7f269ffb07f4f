// crownpick's claimants, in table order, as its model names them and its tests take them.
#pragma once

namespace model::crownpick {

constexpr const char* claimants[3] = {"Joffrey", "Robb", "Stannis"};

}  // namespace model::crownpick
