/*
 * Splits the level title into a fixed prefix and a draggable number. Start clones the title label,
 * hides opposite halves of the text in the two labels and gives the clone a DragMove; each drop
 * then compares its world position with images[0]. Refresh returns the number to the anchored
 * position saved from the title.
 */
#include "game/levels/catalogue/Level100.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "game/data/QuestionModel.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelServices.h"

using namespace zn;

ZN_REGISTER(Level100)

namespace {
// World units (the canvas is a hundredth of a layout unit).
constexpr float kRightOf = 1.2f;
constexpr float kSameRow = 2;
}  // namespace

void Level100::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("positons", positons);
  v("level", level);
}

void Level100::Start() {
  LevelBasePage::Start();
  positons.clear();
  for (auto& img : images) {
    positons.push_back(img ? img->transform()->localPosition() : Vec3{});
    DragMove* d = img ? img->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->enabelDrag = false;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
  }
  if (!levelTitleText) return;
  // Records are looked up from zero, so level 100 asks for 99; without a record the level index
  // itself is shown.
  const QuestionModel* q = LevelServices::Get().Record(levelIndex - 1);
  const std::string id = std::to_string(q ? q->id : levelIndex);
  RectTransform* title = levelTitleText->rectTransform();
  titleAnchored_ = title->anchoredPosition();
  GameObject* copy = Instantiate(levelTitleText->gameObject(), gameObject());
  level = copy ? copy->GetComponent<Text>() : nullptr;
  if (!level) return;
  copy->SetName("LevelNumber");
  // The clone was just added as a child, so preventClickGo is moved last again to stay above it.
  if (preventClickGo) preventClickGo->transform()->SetAsLastSibling();
  copy->rectTransform()->SetAnchoredPosition(titleAnchored_);
  level->raycastTarget = true;
  // Both labels keep the whole title so the number stays exactly where it was drawn.
  level->SetText("<color=#00000000>Lv.</color>" + id);
  // With id 100 the title draws "Lv." and leaves "100" transparent, while the clone does the
  // reverse.
  levelTitleText->SetText("Lv.<color=#00000000>" + id + "</color>");
  DragMove* d = copy->AddComponent<DragMove>();
  d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
  d->onDragEnd = CallbackSlot<>::CallbackType([this] { NumberDropped(); });
}

void Level100::NumberDropped() {
  if (!level || images.empty() || !images[0]) return;
  Vec3 n = level->transform()->position();
  Vec3 p = images[0]->transform()->position();
  // The number must lie to the right of images[0] and roughly level with it: an offset of (1.5, 1)
  // wins, (1, 0) is too close and (1.5, 2) too high.
  if (n.x - p.x > kRightOf && std::fabs(n.y - p.y) < kSameRow) Completion({});
}

void Level100::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
  if (level) level->rectTransform()->SetAnchoredPosition(titleAnchored_);
}
