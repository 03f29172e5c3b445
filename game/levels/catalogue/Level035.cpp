/*
 * Collects three taps, marks each with its number in the row, and adds up the numbers that the
 * buttons' object names spell. A sum equal to correntNum completes the level; anything else shows
 * an error and clears taps and markers through Refresh half a second later.
 */
#include "game/levels/catalogue/Level035.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"

using namespace zn;

ZN_REGISTER(Level035)

void Level035::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("numList", numList);
  v("clickBtn", clickBtn);
  v("correntNum", correntNum);
}

void Level035::Start() {
  LevelBasePage::Start();
  _numFlagTemplate = Resources::LoadTemplate("Main/NumFlag");
  if (!_numFlagTemplate) Debug::LogError("marker template missing: Main/NumFlag");
  for (size_t k = 0; k < numList.size(); ++k)
    if (numList[k]) numList[k]->onClick.AddListener(Callback<>([this, k] { OnTap(int(k)); }));
}

// The whole name must be consumed: "12" and "-2" pass, while "3a", "+3" and an empty name fail. On
// "3a", out already holds 3, so use it only when the result is true.
bool Level035::ParseName(const std::string& name, int& out) {
  const char* end = name.data() + name.size();
  auto [p, ec] = std::from_chars(name.data(), end, out);
  return ec == std::errc() && p == end && !name.empty();
}

void Level035::OnTap(int k) {
  Button* b = numList[size_t(k)].get();
  // Three taps stay recorded until Refresh, so further taps are ignored during the half-second
  // wait and after a win.
  if (!b || clickBtn.size() >= 3) return;
  clickBtn.push_back(b);
  int n = int(clickBtn.size());
  if (GameObject* marker = _numFlagTemplate ? Instantiate(_numFlagTemplate, gameObject()) : nullptr) {
    Vec3 p = b->transform()->localPosition();
    Vec2 size = b->rectTransform() ? b->rectTransform()->rect().size() : Vec2{};
    Vec2 d = NumFlagOffset(n, size.x, size.y);
    marker->transform()->SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
    if (auto* t = marker->GetComponentInChildren<Text>(true)) t->SetText(std::to_string(n));
    _nums.push_back(marker);
  }
  if (clickBtn.size() < 3) return;
  int sum = 0;
  bool numeric = true;
  for (auto& c : clickBtn) {
    int value = 0;
    // A button not named by a number cannot make the sum.
    numeric = numeric && c && ParseName(c->gameObject()->name(), value);
    sum += value;
  }
  // With correntNum at 10, names 2, 3 and 5 win, and so do 4, 4 and 2 with one button tapped
  // twice.
  if (numeric && sum == correntNum) {
    Completion({});
    return;
  }
  ShowError({});
  After([this] { Refresh(); }, 0.5f);
}

void Level035::Refresh() {
  LevelBasePage::Refresh();
  clickBtn.clear();
  // Markers are destroyed before the list lets go of them.
  for (auto& g : _nums)
    if (g) GameObject::Destroy(g.get());
  _nums.clear();
}
