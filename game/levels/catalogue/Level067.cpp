/*
 * Collects up to four digits from the buttons into nums, mirrors them on the text slots, and on OK
 * compares them with the device's current hour and minute. A match completes the level; anything
 * else shows an error and clears the entry through Refresh.
 */
#include "game/levels/catalogue/Level067.h"

#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/framework/time/DateTime.h"
#include "game/levels/common/DigitKeys.h"

using namespace zn;

ZN_REGISTER(Level067)

namespace {
constexpr size_t kDigits = 4;
}  // namespace

void Level067::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("timeList", timeList);
  v("numList", numList);
  v("nums", nums);
  v("okBtn", okBtn);
}

void Level067::Start() {
  LevelBasePage::Start();
  if (okBtn) okBtn->onClick.AddListener(Callback<>::Bind(this, &Level067::Test));
  for (auto& b : numList) {
    if (!b) continue;
    int d = DigitOfKeyName(b->gameObject()->name());
    // A key whose name is no digit is a wrong key, not a crash.
    if (d < 0) b->onClick.AddListener(Callback<>([this] { ShowError({}); }));
    else b->onClick.AddListener(Callback<>([this, d] { AddDigit(d); }));
  }
  Refresh();
}

void Level067::AddDigit(int d) {
  if (nums.size() >= kDigits) return;  // the clock has four places; later digits are ignored
  nums.push_back(d);
  ShowDigits();
}

void Level067::ShowDigits() {
  // Slots past the entered digits get an empty string, so clearing nums and calling this blanks
  // the clock.
  for (size_t i = 0; i < timeList.size(); ++i)
    if (timeList[i]) timeList[i]->SetText(i < nums.size() ? std::to_string(nums[i]) : std::string());
}

bool Level067::TimeMatches(const std::vector<int>& nums, int hour, int minute) {
  if (nums.size() < kDigits) return false;
  // At 14:30 the digits 1, 4, 2, 9 give hour 14 and a gap of one minute, which matches; 1, 4, 2, 8
  // give a gap of two and fail.
  return nums[0] * 10 + nums[1] == hour && std::abs(minute - (nums[2] * 10 + nums[3])) < 2;
}

void Level067::Test() {
  CivilTime now = DateTime::Now().Fields();
  if (TimeMatches(nums, now.hour, now.minute)) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level067::Refresh() {
  LevelBasePage::Refresh();
  nums.clear();
  ShowDigits();
}
