/*
 * Adds two cover buttons to SumClickLevel, hiding the first two entries of btnList. Clicking a
 * cover calls Uncover, which activates the matching button and half and removes the cover. Refresh
 * puts all of this back, and resetBtn runs that same Refresh.
 */
#include "game/levels/catalogue/Level138.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level138)

void Level138::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("candyMaskBtn1", candyMaskBtn1);
  v("candyMaskBtn2", candyMaskBtn2);
  v("resetBtn", resetBtn);
  v("commitDM", commitDM);
  v("left", left);
  v("right", right);
}

void Level138::Uncover(int k) {
  // k is 0 for the first cover and 1 for the second and indexes btnList directly, so the two
  // hidden buttons have to be its first entries.
  if (k < int(btnList.size()) && btnList[k]) btnList[k]->gameObject()->SetActive(true);
  Button* cover = (k == 0 ? candyMaskBtn1 : candyMaskBtn2).get();
  if (cover) cover->gameObject()->SetActive(false);
  GameObject* half = (k == 0 ? left : right).get();
  if (half) half->SetActive(true);
}

void Level138::Start() {
  SumClickLevel::Start();
  if (candyMaskBtn1) candyMaskBtn1->onClick.AddListener(Callback<>([this] { Uncover(0); }));
  if (candyMaskBtn2) candyMaskBtn2->onClick.AddListener(Callback<>([this] { Uncover(1); }));
  if (left) left->SetActive(false);
  if (right) right->SetActive(false);
  if (resetBtn) resetBtn->onClick.AddListener(Callback<>([this] { Refresh(); }));
}

void Level138::Refresh() {
  SumClickLevel::Refresh();
  for (size_t k = 0; k < 2 && k < btnList.size(); ++k)
    if (btnList[k]) btnList[k]->gameObject()->SetActive(false);
  if (candyMaskBtn1) candyMaskBtn1->gameObject()->SetActive(true);
  if (candyMaskBtn2) candyMaskBtn2->gameObject()->SetActive(true);
  if (left) left->SetActive(false);
  if (right) right->SetActive(false);
  if (commitDM) commitDM->Return2OriginPos();
}
