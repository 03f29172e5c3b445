// The rows and tiles of both level selects: a row holds two tiles; a tile shows "Lv" and the level's
// number and looks unlocked or locked from the player's progress. Type 1 is the normal form, type 2
// the Christmas form (taller row, header picture shown).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace zn {
class Image;
class Sprite;
class Text;
}  // namespace zn

class LevelItem;

class LevelRowItem : public zn::Component {
  ZN_COMPONENT(LevelRowItem, zn::Component)
 public:
  static constexpr float kNormalHeight = 368;
  static constexpr float kChristmasHeight = 468;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  std::vector<zn::Ref<LevelItem>> mItemList;
  zn::Ref<zn::RectTransform> _rectTransform;
  int _type = 1;

  void Awake() override;
  void SetType(int type);
};

class LevelItem : public zn::Component {
  ZN_COMPONENT(LevelItem, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  int _index = 0;
  std::shared_ptr<zn::Sprite> soildSprite, whiteSprite;
  std::shared_ptr<zn::Sprite> suoSprite, starSprite;
  std::shared_ptr<zn::Sprite> header1Sprite, header2Sprite;
  zn::Ref<zn::Text> _name;
  zn::Ref<zn::Image> _star;
  zn::Ref<zn::Image> _header;
  std::function<void(int)> clickAction;
  int _type = 1;
  zn::Ref<zn::Image> _contentImage;

  void Awake() override;
  void SetType(int type);
  void SetSelect(bool able);
  void SetIndex(int index);
  void SetChristmasIndex(int index);
  // The tap on the tile's button: passed on when the tile is reached.
  void OnClick();
  // Whether a tap on this tile is taken (its index within the reached range of its mode).
  bool Reachable() const;
  // The unlocked look is showing.
  bool LooksUnlocked() const { return _unlocked; }

 private:
  bool _unlocked = false;
};
