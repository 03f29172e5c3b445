/*
 * Shows nain1 and hides nain2 at the start and on each Refresh, and a click on nain1 flips nain2.
 * nain1 itself stays active; the rest is left to InputNumLevel.
 */
#include "game/levels/catalogue/Level135.h"

#include "engine/core/GameObject.h"

using namespace zn;

ZN_REGISTER(Level135)

void Level135::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("nain1", nain1);
  v("nain2", nain2);
}

void Level135::ShowFront() {
  if (nain1) nain1->gameObject()->SetActive(true);
  if (nain2) nain2->gameObject()->SetActive(false);
}

void Level135::Start() {
  InputNumLevel::Start();
  ShowFront();
  if (nain1 && nain2)
    nain1->onClick += Callback<>([this] { nain2->gameObject()->SetActive(!nain2->gameObject()->activeSelf()); });
}

void Level135::Refresh() {
  InputNumLevel::Refresh();
  ShowFront();
}
