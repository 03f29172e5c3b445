/*
 * Plays a dark scene in which images[1] is pulled out from images[0]. PullOut watches the drag and
 * sets theKeyIsShow; when the drag ends, LightCheck reads that flag, turns the light on and shows
 * successBtn. Tapping the button completes the level. Refresh undoes the change of parent and
 * restores the positions recorded in Start.
 */
#include "game/levels/catalogue/Level168.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/LevelText.h"

using namespace zn;

ZN_REGISTER(Level168)

void Level168::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("successBtn", successBtn);
  v("images", images);
  v("positons", positons);
  v("theKeyIsShow", theKeyIsShow);
}

void Level168::Methods(MethodRegistrar<Level168>& r) { r.Add("tapToShowSuccess", &Level168::tapToShowSuccess); }

void Level168::Start() {
  LevelBasePage::Start();
  if (levelQuestionText) ResizeQuestionKeepingTop(*levelQuestionText, {430, 570});
  positons.clear();
  // A missing image still gets an entry, so both lists keep the same indices for Refresh.
  for (auto& img : images) positons.push_back(img ? img->transform()->localPosition() : Vec3{});
  for (size_t i = 0; i < images.size(); ++i) {
    DragMove* d = images[i] ? images[i]->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    d->onDragEnd = CallbackSlot<>::CallbackType([this] { LightCheck(); });
    // Only the second image can be dragged; the others just answer a click with an error.
    d->SetEnabelDrag(i == 1);
    if (i == 1) d->onDrag = CallbackSlot<>::CallbackType([this] { PullOut(); });
  }
  Dark(true);
  if (successBtn) successBtn->gameObject()->SetActive(false);
}

void Level168::PullOut() {
  if (theKeyIsShow || images.size() < 2 || !images[0] || !images[1]) return;
  Transform* key = images[1]->transform();
  // The key is out once its local y is below minus its own height: with a height of 100, y = -120
  // counts, while -100 and -80 do not.
  if (key->localPosition().y >= -images[1]->rectTransform()->sizeDelta.y) return;
  // Moves the key up to be a sibling of images[0]. The flag set next keeps this from running again
  // until Refresh.
  key->SetParent(images[0]->transform()->parent(), true);
  theKeyIsShow = true;
}

void Level168::LightCheck() {
  // Runs at the end of a drag, so the light stays off while the key is still being pulled.
  if (!theKeyIsShow) return;
  Dark(false);
  if (successBtn) successBtn->gameObject()->SetActive(true);
}

void Level168::Dark(bool dark) {
  if (contentBGImg) contentBGImg->SetColor(dark ? Color::Black() : Color::White());
  // The question must stay readable in the dark: light ink there, the frame's own ink in the light.
  if (!levelQuestionText) return;
  // The ink is read once, before the first change of color; reading it later could store the light
  // ink as the original.
  if (!inkTaken_) {
    questionInk_ = levelQuestionText->color();
    inkTaken_ = true;
  }
  levelQuestionText->SetColor(dark ? Color{0.93f, 0.91f, 0.86f, 1} : questionInk_);
}

void Level168::tapToShowSuccess() {
  Completion({});
  // After the win the key's canvas gives up its sorting override.
  if (images.size() > 1 && images[1])
    if (Canvas* c = images[1]->GetComponent<Canvas>()) {
      c->overrideSorting = false;
      c->sortingOrder = 2;
    }
}

void Level168::LanguageSwitch() {
  LevelBasePage::LanguageSwitch();
  if (levelQuestionText) levelQuestionText->SetText(WithLineBreaks(levelQuestionText->text()));
}

void Level168::Refresh() {
  LevelBasePage::Refresh();
  Dark(true);
  theKeyIsShow = false;
  // Change the parent first: the saved positions are local, so they have to be applied under
  // images[0] again.
  if (images.size() > 1 && images[0] && images[1]) images[1]->transform()->SetParent(images[0]->transform(), false);
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
  if (successBtn) successBtn->gameObject()->SetActive(false);
}
