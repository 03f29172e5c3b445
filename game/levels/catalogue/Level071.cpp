/*
 * Keeps a hidden key at the bucket's position until the accelerometer reads upside down, then
 * shows the key and slides it up. Dropping the key where it overlaps the target completes the
 * level.
 */
#include "game/levels/catalogue/Level071.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level071)

void Level071::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("keyObj", keyObj);
  v("shuiTong", shuiTong);
  v("shitou", shitou);
  v("chuizi", chuizi);
  v("correntRectTransform", correntRectTransform);
  v("_rotated", _rotated);
}

void Level071::Start() {
  LevelBasePage::Start();
  if (keyObj)
    keyObj->onDragEnd = CallbackSlot<>::CallbackType([this] {
      RectTransform* target = correntRectTransform.get();
      if (target && RectTransformExtensions::IsRectTransformOverlap(target, keyObj->rectTransform())) Completion({});
    });
  if (shuiTong)
    shuiTong->onDrag = CallbackSlot<>::CallbackType([this] {
      // The key follows the bucket only while hidden; once out, it stays where the player leaves
      // it.
      if (keyObj && !keyObj->gameObject()->activeSelf()) KeyToBucket();
    });
  if (keyObj) keyObj->gameObject()->SetActive(false);
  KeyToBucket();
}

void Level071::KeyToBucket() {
  if (keyObj && shuiTong) keyObj->transform()->SetLocalPosition(shuiTong->transform()->localPosition());
}

void Level071::Update() {
  // _rotated lets the key come out once per attempt, until Refresh clears it.
  if (_rotated || !keyObj || Input::acceleration().y <= kUpsideDownY) return;
  _rotated = true;
  keyObj->gameObject()->SetActive(true);
  Transform* k = keyObj->transform();
  _tweener = Tweens::LocalMoveY(k, k->localPosition().y + 150, 0.5f);
}

void Level071::Refresh() {
  LevelBasePage::Refresh();
  _rotated = false;
  // Killed before the key is put back, or a running slide would move it off the bucket.
  _tweener.Kill();
  for (DragMove* d : {shuiTong.get(), shitou.get(), chuizi.get()})
    if (d) d->Return2OriginPos();
  if (keyObj) keyObj->gameObject()->SetActive(false);
  // Must follow the bucket's return above, because the key copies the bucket's position at this
  // moment.
  KeyToBucket();
}
