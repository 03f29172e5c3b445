/*
 * Runs a three-step puzzle on images in a fixed order: lamp, bulb, socket. Dragging the bulb feeds
 * PullTest, which frees it from the lamp once and sets theKeyIsShow; until then OnSocket stays
 * false. Each drop runs SocketTest, which seats the bulb, and LightOnButtonEvent wins only while
 * OnSocket still holds. Refresh puts the bulb back under the parent that Start saved.
 */
#include "game/levels/catalogue/Level090.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/ScaledOverlap.h"

using namespace zn;

ZN_REGISTER(Level090)

namespace {
constexpr size_t kLamp = 0, kBulb = 1, kSocket = 2;

// Turning the layer off leaves sortingLayerName as it was; a null component or one without a
// Canvas is skipped.
void OwnLayer(Component* c, bool on) {
  if (Canvas* cv = c ? c->GetComponent<Canvas>() : nullptr) {
    cv->overrideSorting = on;
    if (on) cv->sortingLayerName = "Default";
  }
}
}  // namespace

void Level090::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("positons", positons);
  v("theKeyIsShow", theKeyIsShow);
  v("lightOn", lightOn);
  v("lightOff", lightOff);
  v("lightfront", lightfront);
}

void Level090::Methods(MethodRegistrar<Level090>& r) { r.Add("LightOnButtonEvent", &Level090::LightOnButtonEvent); }

void Level090::Start() {
  LevelBasePage::Start();
  if (images.size() <= kSocket) return;
  if (bulb()) {
    OwnLayer(bulb(), true);
    lampHome_ = bulb()->transform()->parent();
  }
  // A null image still adds a zero entry, so positons stays index for index with images.
  positons.clear();
  for (size_t i = 0; i < images.size(); ++i) {
    Image* img = images[i].get();
    positons.push_back(img ? img->transform()->localPosition() : Vec3{});
    DragMove* d = img ? img->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    d->onDragEnd = CallbackSlot<>::CallbackType([this] { SocketTest(); });
    d->enabelDrag = i == kBulb;
    if (i == kBulb) d->onDrag = CallbackSlot<>::CallbackType([this] { PullTest(); });
  }
  if (lightfront) lightfront->SetEnabled(false);
}

void Level090::PullTest() {
  Image* b = bulb();
  if (theKeyIsShow || !b || !images[kLamp]) return;
  Transform* t = b->transform();
  // The bulb comes loose once it hangs lower than its own height: at height 100, y = -100 still
  // holds and y = -101 frees it.
  if (t->localPosition().y >= -b->rectTransform()->rect().height) return;
  t->SetParent(images[kLamp]->transform()->parent(), true);
  t->SetAsFirstSibling();
  theKeyIsShow = true;
  b->SetSprite(lightOff);
  Tweens::Scale(t, 6.f, 0.5f);
}

bool Level090::OnSocket() const {
  Image* b = bulb();
  return theKeyIsShow && b && images[kSocket] && ScaledOverlap(b->rectTransform(), images[kSocket]->rectTransform());
}

void Level090::SocketTest() {
  if (!OnSocket() || isLevelComplete) return;
  bulb()->transform()->SetLocalPosition(images[kSocket]->transform()->localPosition() + kOnSocket);
  if (lightfront) lightfront->SetEnabled(true);
}

void Level090::LightOnButtonEvent() {
  if (!OnSocket() || isLevelComplete) return;
  Image* b = bulb();
  // Dropping the separate sorting lets sibling order decide what is drawn on top: the bulb goes
  // last, then lightfront after it.
  OwnLayer(b, false);
  OwnLayer(lightfront.get(), false);
  b->SetSprite(lightOn);
  Transform* t = b->transform();
  t->SetParent(transform(), true);
  t->SetAsLastSibling();
  t->SetLocalPosition(images[kSocket]->transform()->localPosition() + kOnSocket);
  if (lightfront) lightfront->transform()->SetAsLastSibling();
  Completion({});
}

void Level090::Refresh() {
  LevelBasePage::Refresh();
  theKeyIsShow = false;
  if (Image* b = bulb()) {
    Transform* t = b->transform();
    // A scale tween still running would carry on towards 6 after the reset to 1.
    Tweens::Kill(t);
    if (lampHome_) t->SetParent(lampHome_.get(), true);
    t->SetLocalScale({1, 1, 1});
    b->SetSprite(lightOn);
    OwnLayer(b, true);
  }
  // The saved positions are local to the first parents, so the bulb must be back under lampHome_
  // before this.
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
  if (lightfront) lightfront->SetEnabled(false);
}
