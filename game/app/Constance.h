// Names of preference-store keys shared across the game.
#pragma once

struct Constance {
  static constexpr const char* storage_clickGetTip = "storage_clickGetTip";
  static constexpr const char* storage_enterChrist = "storage_enterChrist";
  static constexpr const char* storage_adUnitid = "storage_adUnitid";
  static constexpr const char* storage_first_open_timestamp = "storage_first_open_timestamp";
};
