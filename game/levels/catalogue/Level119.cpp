/*
 * Tracks whether a shake has happened and lets one of two draggable drinks win only after it. The
 * shake callback changes both drinks' sprites and sets _shaked, which the drop handler of
 * meinianda then checks. A restart takes back both the sprites and the flag, so the shake has to
 * be done again.
 */
#include "game/levels/catalogue/Level119.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level119)

namespace {
constexpr float kNear = 200;
void Look(DragMove* d, const std::shared_ptr<Sprite>& s) {
  if (Image* img = d ? d->GetComponent<Image>() : nullptr) img->SetSprite(s);
}
}  // namespace

void Level119::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shake", shake);
  v("_shaked", _shaked);
  v("meinianda", meinianda);
  v("kele", kele);
  v("ren", ren);
  v("meiniandaBeforShake", meiniandaBeforShake);
  v("meiniandaAfterShake", meiniandaAfterShake);
  v("keleBeforShake", keleBeforShake);
  v("keleAfterShake", keleAfterShake);
}

void Level119::Looks(bool shaken) {
  Look(meinianda.get(), shaken ? meiniandaAfterShake : meiniandaBeforShake);
  Look(kele.get(), shaken ? keleAfterShake : keleBeforShake);
}

void Level119::Start() {
  LevelBasePage::Start();
  if (!shake) shake = GetComponent<Shake>();
  if (shake)
    shake->shakeAction = CallbackSlot<>::CallbackType([this] {
      Looks(true);
      _shaked = true;
    });
  if (meinianda)
    meinianda->onDragEnd = CallbackSlot<>::CallbackType([this] {
      Transform* t = meinianda->transform();
      // Both positions are local, so they compare properly only if the two parents share the same
      // space. A distance of 199 is accepted, one of 200 is not.
      if (_shaked && ren && Vec3::Distance(t->localPosition(), ren->localPosition()) < kNear) Completion({});
      else meinianda->Return2OriginPos(0.5f);
    });
  // This one glides back wherever it is dropped, shaken or not.
  if (kele) kele->onDragEnd = CallbackSlot<>::CallbackType([this] { kele->Return2OriginPos(0.5f); });
}

void Level119::Refresh() {
  LevelBasePage::Refresh();
  _shaked = false;
  Looks(false);
}
