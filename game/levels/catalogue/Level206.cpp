/*
 * Wins on the button whose object is named "Green" and reports an error for the others. Refresh
 * returns the tree to the place saved in Start.
 */
#include "game/levels/catalogue/Level206.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level206)

void Level206::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btnlist", btnlist);
  v("tree", tree);
  v("treePos", treePos);
}

void Level206::Start() {
  LevelBasePage::Start();
  if (tree) treePos = tree->transform()->localPosition();
  for (auto& ref : btnlist) {
    Button* b = ref.get();
    if (!b) continue;
    b->onClick.AddListener(Callback<>([this, b] {
      // The answer depends on the object's name, so renaming that button makes the level
      // unwinnable.
      if (b->name() == "Green")
        Completion({});
      else
        ShowErrorWithMousePosition(false);
    }));
  }
}

void Level206::Refresh() {
  LevelBasePage::Refresh();
  if (tree) {
    // Stops any running tween from moving the tree after the reset.
    Tweens::Kill(tree->transform());
    tree->transform()->SetLocalPosition(treePos);
  }
}
