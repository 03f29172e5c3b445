/*
 * Finds its widgets by object name, wires them in Awake and keeps the count in _num, which Show
 * writes to the label after each change. Ok judges both the count and where the minus button
 * stands, so the same number can be right or wrong depending on the layout.
 */
#include "game/levels/catalogue/Level154.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level154)

namespace {
// The first object of that name anywhere under g (depth first).
GameObject* FindByName(GameObject* g, const std::string& name) {
  Transform* t = g ? g->transform() : nullptr;
  for (int i = 0; t && i < t->childCount(); ++i) {
    GameObject* c = t->GetChild(i)->gameObject();
    if (c->name() == name) return c;
    if (GameObject* deeper = FindByName(c, name)) return deeper;
  }
  return nullptr;
}
// Gives null when the name isn't found; if the first match lacks a T, later objects of that name
// aren't tried.
template <class T>
T* Named(GameObject* root, const char* name) {
  GameObject* g = FindByName(root, name);
  return g ? g->GetComponent<T>() : nullptr;
}
}  // namespace

void Level154::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("answer", answer);
  v("_num", _num);
}

void Level154::Awake() {
  LevelBasePage::Awake();
  plus_ = Named<Button>(gameObject(), "plus");
  reduce_ = Named<Button>(gameObject(), "reduce");
  ok_ = Named<Button>(gameObject(), "ok");
  text_ = Named<Text>(gameObject(), "Text");
  if (plus_) plus_->onClick.AddListener(Callback<>::Bind(this, &Level154::Plus));
  if (reduce_) reduce_->onClick.AddListener(Callback<>::Bind(this, &Level154::Reduce));
  if (ok_) ok_->onClick.AddListener(Callback<>::Bind(this, &Level154::Ok));
  Refresh();
}

void Level154::Plus() {
  ++_num;
  Show();
}

void Level154::Reduce() {
  // The count stops at 0; a minus sign can come from the button's position instead.
  if (_num > 0) --_num;
  Show();
}

void Level154::Ok() {
  // With the button at x -100 and the label at 0 this holds; with the button at 100 it fails, as
  // it does if either is absent.
  bool minusInFront = reduce_ && text_ && reduce_->transform()->localPosition().x < text_->transform()->localPosition().x;
  if (_num == answer && minusInFront) Completion({});
  else ShowError({});
}

void Level154::Show() {
  if (text_) text_->SetText(std::to_string(_num));
}

void Level154::Refresh() {
  LevelBasePage::Refresh();
  _num = 0;
  Show();
}
