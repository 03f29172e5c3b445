/*
 * Remembers the first button tapped and compares the next tap with it: the same button wins, while
 * another shows an error and starts the pair over. The label and _lastClickBtn belong to one
 * pending tap and are cleared together in Refresh.
 */
#include "game/levels/catalogue/Level268.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level268)

void Level268::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
  v("_numFlag", _numFlag);
  v("_lastClickBtn", _lastClickBtn);
}

void Level268::Start() {
  LevelBasePage::Start();
  _numFlagTemplate = Resources::LoadTemplate("Main/NumFlag");
  for (size_t j = 0; j < btns.size(); ++j)
    if (btns[j]) btns[j]->onClick.AddListener(Callback<>([this, j] { OnTap(int(j)); }));
}

void Level268::OnTap(int j) {
  if (isLevelComplete) return;
  if (_lastClickBtn < 0) {
    // Stored before the label is made, so the tap still counts if the template or the parent is
    // absent.
    _lastClickBtn = j;
    Button* b = btns[j].get();
    if (!_numFlagTemplate || !b->transform()->parent()) return;
    GameObject* flag = Instantiate(_numFlagTemplate, b->transform()->parent()->gameObject());
    if (!flag) return;
    Vec2 size{};
    if (auto* r = dynamic_cast<RectTransform*>(b->transform())) size = r->sizeDelta;
    Vec3 p = b->transform()->localPosition();
    // For a 200 by 100 button at (100, 50) the label lands at (120, 20). Without a RectTransform
    // the size stays zero and the label sits on the button's own position.
    flag->transform()->SetLocalPosition({p.x + 0.1f * size.x, p.y - 0.3f * size.y, p.z});
    if (Text* t = flag->GetComponent<Text>()) t->SetText("1");
    _numFlag = flag;
    return;
  }
  if (j == _lastClickBtn) {
    Completion({});
  } else {
    ShowError({});
    // The wrong tap is dropped too; it does not become the first tap of a new pair.
    Refresh();
  }
}

// Clears the won flag itself: the base restart is not called.
void Level268::Refresh() {
  isLevelComplete = false;
  if (_numFlag) GameObject::Destroy(_numFlag.get());
  _numFlag = nullptr;
  _lastClickBtn = -1;
}
