/*
 * Lets the third button win only after the cloud has been dragged off the sun. The drop handler
 * sets _moveYun from the distance and calls Show to change the pictures; the button listeners read
 * that flag. Refresh covers the sun again.
 */
#include "game/levels/catalogue/Level208.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level208)

void Level208::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("yun", yun);
  v("sun", sun);
  v("list", list);
  v("sprite1", sprite1);
  v("sprite2", sprite2);
  v("_moveYun", _moveYun);
}

void Level208::Start() {
  LevelBasePage::Start();
  if (yun && sun)
    yun->onDragEnd = CallbackSlot<>::CallbackType([this] {
      // Worked out afresh on each drop, so putting the cloud back within 30 units makes the third
      // button wrong again.
      _moveYun = Vec3::Distance(yun->transform()->localPosition(), sun->localPosition()) > 30;
      if (_moveYun) Show(true);
    });
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k])
      list[k]->onClick.AddListener(Callback<>([this, k] {
        if (_moveYun && k == 2)
          CompletionWithMousePosition();
        else
          ShowErrorWithMousePosition(false);
      }));
  Show(false);
}

void Level208::Show(bool sunny) {
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k])
      if (auto* img = list[k]->GetComponent<Image>()) img->SetSprite(sunny && k != 2 ? sprite2 : sprite1);
}

void Level208::Refresh() {
  LevelBasePage::Refresh();
  _moveYun = false;
  Show(false);
  if (yun) yun->Return2OriginPos();
}
