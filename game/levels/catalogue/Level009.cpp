/*
 * Runs a question with one button per score. Start labels the buttons from points and gathers
 * their mark images, OnTap moves the mark to the tapped button, and the last score leads on to the
 * rating popup and then the finish popup. _index holds the marked button and ShowMarks redraws all
 * marks from it.
 */
#include "game/levels/catalogue/Level009.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/data/TextFormat.h"
#include "game/ui/PopUpManager.h"

using namespace zn;

ZN_REGISTER(Level009)

void Level009::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("listBtn", listBtn);
  v("sprite1", sprite1);
  v("sprite2", sprite2);
  v("imageList", imageList);
  v("_index", _index);
}

void Level009::Start() {
  LevelBasePage::Start();
  imageList.clear();
  for (size_t i = 0; i < listBtn.size(); ++i) {
    Button* b = listBtn[i].get();
    GameObject* mark = b ? b->gameObject()->Find("Image") : nullptr;
    // A null entry is stored for a button without a mark, so that imageList and listBtn share
    // their indices.
    imageList.push_back(mark ? mark->GetComponent<Image>() : nullptr);
    if (!b) continue;
    if (auto* label = b->GetComponentInChildren<Text>(true); label && i < std::size(points))
      label->SetText(TextFormat::Count("level_009_point", points[i]));
    b->onClick.AddListener(Callback<>([this, i] { OnTap(int(i)); }));
  }
  // This has to follow the loop, since ShowMarks can only draw the images gathered there.
  Refresh();
}

void Level009::ShowMarks() {
  for (size_t i = 0; i < imageList.size(); ++i)
    if (imageList[i]) imageList[i]->SetSprite(int(i) == _index ? sprite2 : sprite1);
}

void Level009::OnTap(int k) {
  _index = k;
  ShowMarks();
  // Index 4 is the entry of 100 in points; the other four scores are wrong.
  if (k != 4) {
    ShowErrorWithMousePosition(false);
    return;
  }
  ShowSuccessWithMousePosition();
  // Clicks are off while the success animation plays, so no second tap can start another popup
  // chain.
  SetEnableClick(false);
  After(
      [this] {
        int level = levelIndex;
        PopUpManager* popups = PopUpManager::Instance.get();
        if (!popups) return;
        // The finish popup is not tied to this level's life: the rating popup outlives it.
        popups->ShowScore(false, [level] {
          if (PopUpManager* pm = PopUpManager::Instance.get()) pm->ShowFinish(level);
        });
      },
      animTime);
}

void Level009::Refresh() {
  LevelBasePage::Refresh();
  // No index equals -1, so every mark gets sprite1.
  _index = -1;
  ShowMarks();
}
