/*
 * Lets the player open panels and judges the choice when OK is pressed. Open records in three
 * flags whether each right panel, or a wrong one, was opened, and swaps the panel's picture. Ok
 * reads the flags and either completes the level or shows an error and resets everything through
 * Refresh.
 */
#include "game/levels/catalogue/Level171.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/app/Global.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level171)

void Level171::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("tipImage", tipImage);
  v("image1", image1);
  v("image2", image2);
  v("okBtn", okBtn);
  v("allSwipe", allSwipe);
  v("_swipe1Open", _swipe1Open);
  v("_swipe2Open", _swipe2Open);
  v("_error", _error);
  v("allSwipeImage", allSwipeImage);
}

void Level171::Start() {
  LevelBasePage::Start();
  Global::tipSprite = tipImage;
  allSwipeImage.clear();
  for (size_t k = 0; k < allSwipe.size(); ++k) {
    EventCallBack* panel = allSwipe[k].get();
    GameObject* child = panel ? panel->gameObject()->Find("Image") : nullptr;
    // A null is stored for a missing child, so index k means the same panel in both lists.
    allSwipeImage.push_back(child ? child->GetComponent<Image>() : nullptr);
    if (!panel) continue;
    panel->onClick = CallbackSlot<>::CallbackType([this, k] { Open(k); });
    // The swipe direction is ignored; a swipe in any direction opens the panel just as a click
    // does.
    panel->onSwipe = CallbackSlot<SwipeDirection>::CallbackType([this, k](SwipeDirection) { Open(k); });
  }
  if (okBtn) okBtn->onClick.AddListener(Callback<>::Bind(this, &Level171::Ok));
}

void Level171::Open(size_t k) {
  if (k >= allSwipe.size() || !allSwipe[k]) return;
  const std::string& name = allSwipe[k]->gameObject()->name();
  // The panel is told by its object name. Flags are set and not toggled, so one wrong panel spoils
  // the attempt until Refresh.
  if (name == "success1") _swipe1Open = true;
  else if (name == "success2") _swipe2Open = true;
  else _error = true;
  if (k < allSwipeImage.size() && allSwipeImage[k]) allSwipeImage[k]->SetSprite(image2);
}

void Level171::Ok() {
  if (_swipe1Open && _swipe2Open && !_error) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level171::Refresh() {
  LevelBasePage::Refresh();
  _swipe1Open = _swipe2Open = _error = false;
  for (auto& img : allSwipeImage)
    if (img) img->SetSprite(image1);
}
