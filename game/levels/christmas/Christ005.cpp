/*
 * Keeps score in a find-the-differences puzzle whose buttons and marks lie in pairs. buttonEvent
 * takes the number of a difference, not of a button, and closes both of its spots together. total
 * counts what is left and drives both the mark numbers and the win, and Refresh puts it back to
 * the full count.
 */
#include "game/levels/christmas/Christ005.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Christ005)

namespace {

void SetLabelUnder(GameObject* g, const std::string& s) {
  if (!g) return;
  if (Text* t = g->GetComponentInChildren<Text>(true)) t->SetText(s);
}

}  // namespace

void Christ005::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("deffrients", deffrients);
  v("diffrientsLable", diffrientsLable);
  v("total", total);
}

void Christ005::Methods(MethodRegistrar<Christ005>& r) { r.Add("buttonEvent", &Christ005::buttonEvent); }

// An index outside the list gives null, which the callers check, so a short list is tolerated.
Button* Christ005::ButtonAt(int i) const {
  return i >= 0 && i < int(deffrients.size()) ? deffrients[size_t(i)].get() : nullptr;
}

GameObject* Christ005::MarkAt(int i) const {
  return i >= 0 && i < int(diffrientsLable.size()) ? diffrientsLable[size_t(i)].get() : nullptr;
}

void Christ005::SetCounter() {
  if (Button* first = ButtonAt(0)) SetLabelUnder(first->gameObject(), std::to_string(total));
}

void Christ005::buttonEvent(int idx) {
  Button* a = ButtonAt(2 * idx);
  // The interactable flag doubles as the "not found yet" mark. Testing the first button is enough
  // because the pair is switched off together.
  if (a && a->interactable) {
    --total;
    for (int k : {2 * idx, 2 * idx + 1}) {
      if (Button* b = ButtonAt(k)) b->SetInteractable(false);
      if (GameObject* m = MarkAt(k)) {
        m->SetActive(true);
        // total has already dropped, so the first find shows 5 - 4 = 1.
        SetLabelUnder(m, std::to_string(kDifferences - total));
      }
    }
  }
  if (total <= 0) Completion({0, 0, 0});
  SetCounter();
}

void Christ005::Refresh() {
  LevelBasePage::Refresh();
  for (auto& b : deffrients)
    if (b) b->SetInteractable(true);
  for (auto& m : diffrientsLable)
    if (m) m->SetActive(false);
  total = kDifferences;
  SetCounter();
}
