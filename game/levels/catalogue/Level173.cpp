/*
 * Chains three steps: meat over the sheep, then a drag of the sheep, then a tap on the wolf. The
 * meat's drag handler changes the sheep's sprite and unlocks mOpSheepDrag, and starting that drag
 * shows mWolf. ClickWolf completes the level, and Refresh locks the sheep and hides the wolf
 * again.
 */
#include "game/levels/catalogue/Level173.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level173)

void Level173::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mOpSheep", mOpSheep);
  v("mOpSheepDrag", mOpSheepDrag);
  v("mWolf", mWolf);
  v("mNormalSheepSprite", mNormalSheepSprite);
  v("mSheepTriggerSprite", mSheepTriggerSprite);
  v("dragList", dragList);
  v("mSheep", mSheep);
  v("meat", meat);
}

void Level173::Methods(MethodRegistrar<Level173>& r) { r.Add("ClickWolf", &Level173::ClickWolf); }

void Level173::Start() {
  LevelBasePage::Start();
  mSheep = mOpSheep ? mOpSheep->gameObject()->GetComponent<Image>() : nullptr;
  // The sprite is taken from the scene, so Refresh can put it back after the change.
  if (mSheep) mNormalSheepSprite = mSheep->sprite;
  // The meat is found by its place: the third entry of dragList. Reordering the list breaks the
  // puzzle.
  if (dragList.size() > 2 && dragList[2]) meat = dragList[2]->rectTransform();
  for (auto& r : dragList)
    if (DragMove* d = r.get()) d->onDragEnd = CallbackSlot<>::CallbackType([d] { d->Return2OriginPos(); });
  if (dragList.size() > 2 && dragList[2])
    dragList[2]->onDrag = CallbackSlot<>::CallbackType([this] {
      // Tested during the drag, because releasing the meat sends it home.
      if (!meat || !mOpSheep || !RectTransformExtensions::IsRectTransformOverlap(meat.get(), mOpSheep.get())) return;
      if (mSheep) mSheep->SetSprite(mSheepTriggerSprite);
      if (mOpSheepDrag) mOpSheepDrag->SetEnabelDrag(true);
    });
  if (mOpSheepDrag) {
    mOpSheepDrag->SetEnabelDrag(false);
    mOpSheepDrag->onDragBegin = CallbackSlot<>::CallbackType([this] {
      // The drag may begin while still locked; the wolf must not appear then.
      if (mOpSheepDrag->enabelDrag && mWolf) mWolf->SetActive(true);
    });
  }
}

void Level173::ClickWolf() { Completion({}); }

void Level173::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragList)
    if (d) d->Return2OriginPos();
  if (mOpSheepDrag) {
    mOpSheepDrag->Return2OriginPos();
    mOpSheepDrag->SetEnabelDrag(false);
  }
  if (mSheep) mSheep->SetSprite(mNormalSheepSprite);
  if (mWolf) mWolf->SetActive(false);
}
