/*
 * Deals shuffled cards and plays a memory game driven by tween callbacks. A click spends a turn at
 * once, but the card is compared only when its flip has ended. The first finished card waits in
 * _showedCard; the second is matched with it and both are collected or turned back. Each card's
 * state guards its moves, and FinishCheck decides win or loss after those animations.
 */
#include "game/levels/christmas/Christ006.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/CollectionExtension.h"

using namespace zn;

ZN_REGISTER(Christ006Card)
ZN_REGISTER(Christ006)

void Christ006Card::Fields(FieldVisitor& v) {
  v("id", id);
  v("_duration", _duration);
}

void Christ006Card::Awake() {
  _image = GetComponent<Image>();
  _button = GetComponent<Button>();
  if (_button)
    _button->onClick.AddListener(Callback<>([this] {
      if (onClick) onClick(this);
    }));
}

void Christ006Card::Init(int newId, std::shared_ptr<Sprite> back, std::shared_ptr<Sprite> face) {
  id = newId;
  _closeSprite = std::move(back);
  _openSprite = std::move(face);
  if (_image) _image->SetSprite(_closeSprite);
  Tweens::Kill(gameObject());
  // The card ignores clicks until it has grown in, when the tween's end sets Hide.
  state = State::DoTweening;
  transform()->SetLocalEulerAngles({0, 0, 0});
  transform()->SetLocalScale({0, 0, 0});
  Tweens::Scale(transform(), 1.0f, _duration).OnComplete([this] { state = State::Hide; });
}

void Christ006Card::Turn(std::shared_ptr<Sprite> face, State end, std::function<void()> onComplete) {
  state = State::DoTweening;
  // Edge-on at 90 degrees the picture changes unseen; the second half starts when the first ends.
  Tweens::LocalRotate(transform(), {0, 90, 0}, _duration).OnComplete([this, face] {
    if (_image) _image->SetSprite(face);
  });
  // Both halves are started together and the delay puts them in sequence: at 0.3 seconds each, the
  // picture changes at 0.3 and the card is flat again at 0.6.
  Tweens::LocalRotate(transform(), {0, 0, 0}, _duration)
      .SetDelay(_duration)
      .OnComplete([this, end, onComplete = std::move(onComplete)] {
        // The state must be set before the callback, because the level may call Hide or Collect
        // from it and both refuse a card that is not in Show.
        state = end;
        if (onComplete) onComplete();
      });
}

void Christ006Card::Show(std::function<void()> onComplete) {
  // A refused call returns without running onComplete; Hide and Collect do the same.
  if (state != State::Hide) return;
  Turn(_openSprite, State::Show, std::move(onComplete));
}

void Christ006Card::Hide(std::function<void()> onComplete) {
  if (state != State::Show) return;
  Turn(_closeSprite, State::Hide, std::move(onComplete));
}

void Christ006Card::Collect(std::function<void()> onComplete) {
  if (state != State::Show) return;
  state = State::DoTweening;
  Tweens::Scale(transform(), 0.0f, _duration).OnComplete([this, onComplete = std::move(onComplete)] {
    state = State::Collect;
    if (onComplete) onComplete();
  });
}

void Christ006::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("closeSprite", closeSprite);
  v("openSprites", openSprites);
  v("stepNumText", stepNumText);
  v("_cardIndexs", _cardIndexs);
  v("_step", _step);
  v("_collectCardCount", _collectCardCount);
}

void Christ006::Start() {
  Base::Start();
  _cards.clear();
  for (Christ006Card* c : gameObject()->GetComponentsInChildren<Christ006Card>()) _cards.emplace_back(c);
  Deal();
  for (auto& c : _cards) c->onClick = [this](Christ006Card* card) { OnCardClick(card); };
  ShowStep();
}

void Christ006::Deal() {
  ListExtension::Shuffle(_cardIndexs);
  // Stops at the shorter list, and an id without a picture gets a null face.
  for (size_t i = 0; i < _cards.size() && i < _cardIndexs.size(); ++i) {
    const int id = _cardIndexs[i];
    std::shared_ptr<Sprite> face = id >= 0 && id < int(openSprites.size()) ? openSprites[size_t(id)] : nullptr;
    _cards[i]->Init(id, closeSprite, face);
  }
  _collectCardCount = 0;
}

void Christ006::ShowStep() {
  if (stepNumText) stepNumText->SetText(std::to_string(_step));
}

void Christ006::OnCardClick(Christ006Card* card) {
  if (!card || card->state != Christ006Card::State::Hide || _step <= 0) return;
  --_step;
  ShowStep();
  Ref<Christ006Card> turned(card);
  card->Show([this, turned] {
    if (!turned) return;
    // Cards pair up in the order their flips finish, and a further card can be clicked meanwhile.
    // After quick clicks on three, the first two are compared and the third waits for a partner.
    if (!_showedCard) {
      _showedCard = turned;
      FinishCheck();
      return;
    }
    Christ006Card* first = _showedCard.get();
    // Cleared before the comparison so that the next card opens a new pair.
    _showedCard.reset();
    if (first->id == turned->id) {
      _collectCardCount += 2;
      first->Collect(nullptr);
      // Only the second card carries the check, so a pair is judged once.
      turned->Collect([this] { FinishCheck(); });
    } else {
      first->Hide(nullptr);
      turned->Hide([this] { FinishCheck(); });
    }
  });
}

void Christ006::FinishCheck() {
  if (isLevelComplete) return;
  // The win is tested first, so a last turn that completes the deal still wins.
  if (_collectCardCount >= int(_cards.size())) {
    Completion({0, 0, 0});
  } else if (_step <= 0) {
    ShowError({0, 0, 0});
    After([this] { Refresh(); }, 0.4f);
  }
}

void Christ006::OnTipsDialogCloseWithTipsUsed() {
  // Five is odd, so 35 turns make 17 pairs and one single card.
  _step += kTipSteps;
  ShowStep();
}

void Christ006::Refresh() {
  Base::Refresh();
  Deal();
  _step = kSteps;
  _showedCard.reset();
  ShowStep();
}
