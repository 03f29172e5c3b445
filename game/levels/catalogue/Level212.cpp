#include "game/levels/catalogue/Level212.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level212)

void Level212::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("imageOpen", imageOpen);
  v("imageClose", imageClose);
  v("myDiceBone", myDiceBone);
  v("otherDiceBone", otherDiceBone);
  v("myDice", myDice);
  v("otherDice", otherDice);
  v("diceMove", diceMove);
  v("_open", _open);
  v("_myDiceNum", _myDiceNum);
  v("_otherDiceNum", _otherDiceNum);
}

void Level212::Start() {
  LevelBasePage::Start();
  _myDiceNum = 1;
  _otherDiceNum = 5;
  if (diceMove) {
    diceMove->SetEnabelDrag(false);
    // Swipes are measured from where the last one ended (the screen's corner at first); each press on
    // the die starts afresh so a swipe reads as the way the finger went.
    DragMove* d = diceMove.get();
    d->OnPointDown = CallbackSlot<PointerEventData&>::CallbackType([d](PointerEventData& e) { d->lastDragPos = e.position; });
    diceMove->onSwipe = CallbackSlot<SwipeDirection>::CallbackType([this](SwipeDirection d) {
      if (d != SwipeDirection::Up || isLevelComplete || _open) return;
      _otherDiceNum = 2;
      ShowFace(otherDice.get(), _otherDiceNum);
    });
  }
  if (myDiceBone)
    if (auto* b = myDiceBone->gameObject()->GetComponent<Button>())
      b->onClick.AddListener(Callback<>([this] { OpenCup(); }));
}

void Level212::ShowFace(Image* die, int n) {
  if (die && n >= 1 && n <= int(images.size())) die->SetSprite(images[size_t(n - 1)]);
}

void Level212::OpenCup() {
  // Once per round: the cup stays up until the round is decided and restarted.
  if (_open || isLevelComplete) return;
  _open = true;
  if (myDiceBone) myDiceBone->SetSprite(imageOpen);
  _myDiceNum = Random::Range(1, 5);
  ShowFace(myDice.get(), _myDiceNum);
  if (myDice) myDice->gameObject()->SetActive(true);
  _decision = After(
      [this] {
        _decision = {};
        if (_otherDiceNum < _myDiceNum) {
          Completion({});
        } else {
          ShowError({});
          Refresh();
        }
      },
      0.5f);
}

void Level212::Refresh() {
  LevelBasePage::Refresh();
  // A restart during the 0.5 s wait drops that round's verdict.
  if (_decision != RoutineHandle{}) StopRoutine(_decision);
  _decision = {};
  _open = false;
  _myDiceNum = 1;
  _otherDiceNum = 5;
  ShowFace(otherDice.get(), 5);
  if (myDiceBone) myDiceBone->SetSprite(imageClose);
  ShowFace(myDice.get(), 1);
  if (myDice) myDice->gameObject()->SetActive(false);
}
