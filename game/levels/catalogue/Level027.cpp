/*
 * Records taps in clickBtn and puts a numbered marker by each tapped button. The third tap is
 * judged against the first three entries of list: a match completes the level, a mismatch shows an
 * error and resets the row through Refresh half a second later.
 */
#include "game/levels/catalogue/Level027.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"

using namespace zn;

ZN_REGISTER(Level027)

void Level027::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
  v("clickBtn", clickBtn);
}

void Level027::Start() {
  LevelBasePage::Start();
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k]) list[k]->onClick.AddListener(Callback<>([this, k] { OnTap(int(k)); }));
  _numFlagTemplate = Resources::LoadTemplate("Main/NumFlag");
  if (!_numFlagTemplate) Debug::LogError("marker template missing: Main/NumFlag");
}

void Level027::OnTap(int k) {
  Button* b = list[size_t(k)].get();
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
  // A list shorter than three can never match. Tapping entries 0, 2, 1 fails at the second
  // comparison, and the loop stops there.
  bool same = list.size() >= 3;
  for (size_t i = 0; i < 3 && same; ++i) same = clickBtn[i] == list[i];
  if (same) {
    Completion({});
    return;
  }
  ShowError({});
  // Clicking stays off until Refresh has emptied clickBtn, so that no further tap joins the
  // rejected row.
  SetEnableClick(false);
  After(
      [this] {
        Refresh();
        SetEnableClick(true);
      },
      0.5f);
}

void Level027::Refresh() {
  LevelBasePage::Refresh();
  clickBtn.clear();
  // The markers are created at run time, so they are destroyed here before their references are
  // dropped.
  for (auto& g : _nums)
    if (g) GameObject::Destroy(g.get());
  _nums.clear();
}
