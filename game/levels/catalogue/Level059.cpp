/*
 * Completes the level a moment after onbtn is clicked, while a click on the draggable diannao
 * shows an error. The click swaps onbtn for offImage, and Refresh reverses the swap and returns
 * diannao to its origin.
 */
#include "game/levels/catalogue/Level059.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level059)

void Level059::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("diannao", diannao);
  v("onbtn", onbtn);
  v("offImage", offImage);
}

void Level059::Start() {
  LevelBasePage::Start();
  if (Button* b = onbtn ? onbtn->GetComponent<Button>() : nullptr)
    b->onClick.AddListener(Callback<>([this] {
      onbtn->SetActive(false);
      if (offImage) offImage->SetActive(true);
      // The 0.35 s wait leaves the switched-off picture on view before completion.
      After([this] { Completion({}); }, 0.35f);
    }));
  if (diannao) diannao->onClick = Callback<>([this] { ShowErrorWithMousePosition(false); });
}

void Level059::Refresh() {
  LevelBasePage::Refresh();
  if (diannao) diannao->Return2OriginPos();
  if (onbtn) onbtn->SetActive(true);
  if (offImage) offImage->SetActive(false);
}
