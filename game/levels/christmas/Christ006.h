// Christmas level 6: memory. Twenty face-down cards, five pictures four times each; two cards are
// turned at a time and a matching pair is collected. Every turned card costs one of thirty turns.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/levels/christmas/ChristBaseLevel.h"

namespace zn {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace zn

class Christ006Card : public zn::Component {
  ZN_COMPONENT(Christ006Card, zn::Component)
 public:
  enum class State { Hide = 0, Show = 1, Collect = 2, DoTweening = 3 };

  int id = 0;
  State state = State::Hide;
  std::function<void(Christ006Card*)> onClick;
  zn::Ref<zn::Image> _image;
  std::shared_ptr<zn::Sprite> _closeSprite, _openSprite;
  float _duration = 0.3f;
  zn::Ref<zn::Button> _button;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;

  // A new deal: face down, growing in from nothing.
  void Init(int id, std::shared_ptr<zn::Sprite> closeSprite, std::shared_ptr<zn::Sprite> openSprite);
  void Show(std::function<void()> onComplete);
  void Hide(std::function<void()> onComplete);
  void Collect(std::function<void()> onComplete);

 private:
  void Turn(std::shared_ptr<zn::Sprite> face, State end, std::function<void()> onComplete);
};

class Christ006 : public ChristBaseLevel {
  ZN_COMPONENT(Christ006, ChristBaseLevel)
 public:
  static constexpr int kSteps = 30;
  static constexpr int kTipSteps = 5;

  std::shared_ptr<zn::Sprite> closeSprite;
  std::vector<std::shared_ptr<zn::Sprite>> openSprites;
  zn::Ref<zn::Text> stepNumText;
  std::vector<zn::Ref<Christ006Card>> _cards;
  std::vector<int> _cardIndexs{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
  zn::Ref<Christ006Card> _showedCard;
  int _step = kSteps;
  int _collectCardCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnTipsDialogCloseWithTipsUsed() override;

 private:
  void Deal();
  void OnCardClick(Christ006Card* card);
  void FinishCheck();
  void ShowStep();
};
