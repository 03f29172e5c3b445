/*
 * Dresses the level tiles from the configuration and the player's progress, and filters their
 * taps. Awake finds a tile's parts; SetType then fixes the mode, and SetIndex relies on it to
 * choose the label and the locked or unlocked look through SetSelect. The look and the tap follow
 * separate rules: OnClick asks Reachable, not the look, before it calls clickAction.
 */
#include "game/play/LevelSelectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/TextFormat.h"
#include "game/data/UserModel.h"

ZN_REGISTER(LevelRowItem)
ZN_REGISTER(LevelItem)

namespace {

// Null without a configuration. The pointer leads into the current configuration, so callers fetch
// it again for each use instead of keeping it.
const QuestionModelList* NormalList() {
  const ConfigModel* m = ConfigManager::Current();
  return m ? &m->Questions() : nullptr;
}
const QuestionModelList* ChristmasList() {
  const ConfigModel* m = ConfigManager::Current();
  return m ? &m->Activities().christ : nullptr;
}
std::string LvText(int id) { return TextFormat::Format("main_lv", {std::to_string(id)}); }

}  // namespace

void LevelRowItem::Fields(zn::FieldVisitor& v) {
  v("mItemList", mItemList);
  v("_type", _type);
}

void LevelRowItem::Awake() { _rectTransform = gameObject()->rectTransform(); }

void LevelRowItem::SetType(int type) {
  _type = type;
  if (zn::RectTransform* r = _rectTransform.get())
    r->sizeDelta = {r->sizeDelta.x, type == 2 ? kChristmasHeight : kNormalHeight};
}

void LevelItem::Fields(zn::FieldVisitor& v) {
  v("_index", _index);
  v("soildSprite", soildSprite);
  v("whiteSprite", whiteSprite);
  v("suoSprite", suoSprite);
  v("starSprite", starSprite);
  v("header1Sprite", header1Sprite);
  v("header2Sprite", header2Sprite);
  v("_type", _type);
}

void LevelItem::Awake() {
  if (zn::GameObject* g = gameObject()->Find("Name")) _name = g->GetComponent<zn::Text>();
  if (zn::GameObject* g = gameObject()->Find("Star")) _star = g->GetComponent<zn::Image>();
  if (zn::GameObject* g = gameObject()->Find("Header")) _header = g->GetComponent<zn::Image>();
  // The tile's picture is its child "Face" when it has one (the plate behind it stays), else its own.
  if (zn::GameObject* g = gameObject()->Find("Face")) _contentImage = g->GetComponent<zn::Image>();
  if (!_contentImage) _contentImage = GetComponent<zn::Image>();
  // Wired at creation rather than on the first frame: a tile given the locked look (the component
  // disabled) before its first frame must still take the tap its reach rule allows.
  if (auto* b = GetComponent<zn::Button>()) b->onClick.AddListener(zn::Callback<>::Bind(this, &LevelItem::OnClick));
}

// The limit is inclusive. In the normal mode with levelMaxId 5, tile 5 takes a tap although
// SetIndex gives it the locked look, since that look needs an index below 5.
bool LevelItem::Reachable() const {
  const UserModel* u = UserModel::Get();
  int max = _type == 2 ? u->christmasMaxId : u->levelMaxId;
  return _index <= max;
}

void LevelItem::OnClick() {
  if (!Reachable()) return;
  if (clickAction) clickAction(_index);
}

void LevelItem::SetType(int type) {
  _type = type;
  if (zn::Image* h = _header.get()) h->gameObject()->SetActive(type == 2);
}

// Also switches this component on or off. The button is a separate component, which is why a tile
// that looks locked can still pass a tap to OnClick.
void LevelItem::SetSelect(bool able) {
  _unlocked = able;
  SetEnabled(able);
  if (zn::Image* s = _star.get()) s->SetSprite(able ? starSprite : suoSprite);
  if (zn::Image* c = _contentImage.get()) c->SetSprite(able ? soildSprite : whiteSprite);
  if (zn::Image* h = _header.get()) h->SetSprite(able ? header1Sprite : header2Sprite);
  // Comes after SetSprite because the native size is that of the sprite now set, and the star and
  // lock pictures may differ in size.
  if (zn::Image* s = _star.get()) s->SetNativeSize();
}

void LevelItem::SetIndex(int index) {
  if (_type == 2) {
    SetChristmasIndex(index);
    return;
  }
  _index = index;
  if (zn::Image* s = _star.get()) s->gameObject()->SetActive(true);
  const QuestionModelList* list = NormalList();
  int count = list ? list->Count() : 0;
  int levelMaxId = UserModel::Get()->levelMaxId;
  if (index < count) {
    if (zn::Text* t = _name.get()) t->SetText(LvText(list->GetModel(index).id));
    SetSelect(index < levelMaxId);
  } else {
    // The tile past the last level is labelled with the last id plus one. If the last id is 10, it
    // reads 11 and the component stays enabled from levelMaxId 8 upwards; the pictures still
    // follow SetSelect.
    int lastId = count > 0 ? list->GetModel(count - 1).id : 0;
    SetSelect(levelMaxId >= index);
    SetEnabled(true);
    if (levelMaxId < lastId - 2) SetEnabled(false);
    if (zn::Text* t = _name.get()) t->SetText(LvText(lastId + 1));
  }
}

// An index outside the Christmas list leaves the label as it was. Unlike the normal form, the
// unlocked look includes the tile at the limit itself, matching Reachable.
void LevelItem::SetChristmasIndex(int index) {
  _index = index;
  const QuestionModelList* list = ChristmasList();
  if (zn::Text* t = _name.get()) {
    if (list && index >= 0 && index < list->Count()) t->SetText(LvText(list->GetModel(index).id));
  }
  SetSelect(UserModel::Get()->christmasMaxId >= index);
}
