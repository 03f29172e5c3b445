/*
 * Sends both buttons to Answer, which wins while headEye is pressed or the space key is held and
 * otherwise adds a clone of bodyTemplate under the same parent. The clones are kept in _bodys so
 * that Refresh can destroy them and leave the template in place.
 */
#include "game/levels/catalogue/Level302.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/interaction/CustomEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level302)

void Level302::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("yesBtn", yesBtn);
  v("noBtn", noBtn);
  v("bodyTemplate", bodyTemplate);
  v("headEye", headEye);
  v("_bodys", _bodys);
}

void Level302::Start() {
  LevelBasePage::Start();
  for (Button* b : {yesBtn.get(), noBtn.get()})
    if (b) b->onClick.AddListener(Callback<>([this] { Answer(); }));
}

void Level302::Answer() {
  if ((headEye && headEye->isPress()) || Input::GetKey(KeyCode::Space)) {
    Completion({});
    return;
  }
  if (!bodyTemplate) return;
  Transform* parent = bodyTemplate->transform()->parent();
  GameObject* copy = Instantiate(bodyTemplate.get(), parent ? parent->gameObject() : nullptr);
  if (!copy) return;
  // The first sibling is drawn first, so each new copy lies behind the earlier ones.
  copy->transform()->SetAsFirstSibling();
  copy->transform()->SetLocalScale({1, 1, 1});
  _bodys.push_back(copy);
}

void Level302::Refresh() {
  LevelBasePage::Refresh();
  for (auto& b : _bodys)
    if (b) GameObject::Destroy(b.get());
  _bodys.clear();
}
