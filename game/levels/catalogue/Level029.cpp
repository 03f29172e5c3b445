/*
 * Binds each button to its index in List: index 1 completes the level, others show an error. Null
 * entries still take up an index.
 */
#include "game/levels/catalogue/Level029.h"

#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level029)

void Level029::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("List", List);
}

void Level029::Start() {
  LevelBasePage::Start();
  for (size_t k = 0; k < List.size(); ++k)
    if (List[k])
      List[k]->onClick.AddListener(Callback<>([this, k] {
        if (k == 1) CompletionWithMousePosition();
        else ShowErrorWithMousePosition(false);
      }));
}
