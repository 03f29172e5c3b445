/*
 * Wires three interactions around the bowl wan: mian snaps onto it, the kettle shuihu plays a
 * timed pouring sequence beside it, and a long press on wanEventCallBack shows reqi and completes
 * the level. The drop handlers share one distance test, and Refresh puts the pieces and the
 * kettle's sprite back.
 */
#include "game/levels/catalogue/Level093.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level093)

namespace {
constexpr float kNear = 200;
constexpr float kPressTime = 1;
}  // namespace

void Level093::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("wanEventCallBack", wanEventCallBack);
  v("wan", wan);
  v("mian", mian);
  v("shuihu", shuihu);
  v("shuihu1", shuihu1);
  v("shuihu2", shuihu2);
  v("shuihuCorrect", shuihuCorrect);
  v("reqi", reqi);
}

// The native size is applied after each swap, so the image takes the dimensions of the new sprite
// and not those of the old one.
void Level093::KettleLook(const std::shared_ptr<Sprite>& s) {
  Image* img = shuihu ? shuihu->GetComponent<Image>() : nullptr;
  if (!img) return;
  img->SetSprite(s);
  img->SetNativeSize();
}

void Level093::Start() {
  LevelBasePage::Start();
  if (reqi) reqi->SetActive(false);
  // Compares local positions, so the dragged piece and the bowl need to share a parent space.
  auto nearBowl = [this](Transform* t) {
    return wan && Vec3::Distance(t->localPosition(), wan->localPosition()) < kNear;
  };
  if (mian)
    mian->onDragEnd = CallbackSlot<>::CallbackType([this, nearBowl] {
      Transform* t = mian->transform();
      if (nearBowl(t)) Tweens::LocalMove(t, wan->localPosition(), 0.5f);
    });
  if (shuihu)
    shuihu->onDragEnd = CallbackSlot<>::CallbackType([this, nearBowl] {
      Transform* t = shuihu->transform();
      if (!nearBowl(t) || !shuihuCorrect) return;
      // The kettle takes 0.5 s to arrive and pours for another 0.5 s, so bowl and noodles vanish
      // about 1 s after the drop.
      Tweens::Move(t, shuihuCorrect->position(), 0.5f).OnComplete([this] {
        KettleLook(shuihu2);
        After(
            [this] {
              if (wan) wan->gameObject()->SetActive(false);
              if (mian) mian->gameObject()->SetActive(false);
              KettleLook(shuihu1);
            },
            0.5f);
      });
    });
  if (wanEventCallBack) {
    wanEventCallBack->SetNeedPressTime(kPressTime);
    // A plain click counts as a wrong answer; only a press held for kPressTime reaches the handler
    // below.
    wanEventCallBack->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    wanEventCallBack->onLongPress = CallbackSlot<>::CallbackType([this] {
      if (reqi) reqi->SetActive(true);
      After([this] { CompletionWithMousePosition(); }, 0.5f);
    });
  }
}

void Level093::Refresh() {
  LevelBasePage::Refresh();
  if (mian) {
    mian->Return2OriginPos();
    mian->gameObject()->SetActive(true);
  }
  if (shuihu) shuihu->Return2OriginPos();
  KettleLook(shuihu1);
  if (reqi) reqi->SetActive(false);
  if (wan) wan->gameObject()->SetActive(true);
}
