/*
 * Shows a long list with row objects only for the rows that overlap the viewport. UpdateRows is
 * the centre: each LateUpdate, count change, refresh or jump ends there, and it recycles rows that
 * left, asks the factory for rows that came in, measures them and places them. The factory
 * normally gets its objects from NewListViewItem, which reuses pooled ones and remembers their
 * template name so that Recycle can file them again. Row positions are sums over `heights_`, a mix
 * of measured and estimated values, and the content's anchored y is the distance scrolled from the
 * top. Init has to come first, because without a factory UpdateRows returns at once.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace zn {

ZN_REGISTER(ListView)

namespace {
// One cloner shared by all lists. As a function-local static it is built on first use, so it
// exists even if SetCloner runs during static initialisation.
ListView::Cloner& GlobalCloner() {
  static ListView::Cloner c;
  return c;
}
}  // namespace

void ListView::SetCloner(Cloner c) { GlobalCloner() = std::move(c); }

void ListView::Fields(FieldVisitor& v) {
  v("itemTemplates", itemTemplates);
  v("spacing", spacing);
  v("paddingTop", paddingTop);
  v("paddingBottom", paddingBottom);
  v("defaultItemHeight", defaultItemHeight);
}

ScrollRect* ListView::Scroll() const { return GetComponent<ScrollRect>(); }

RectTransform* ListView::Content() const {
  ScrollRect* s = Scroll();
  return s ? s->content.get() : nullptr;
}

// The factory is stored before the count is set, because SetListItemCount ends in UpdateRows,
// which already calls it.
void ListView::Init(int rowCount, Factory factory) {
  factory_ = std::move(factory);
  for (auto& t : itemTemplates)
    if (GameObject* g = t.get()) g->SetActive(false);
  SetListItemCount(rowCount, true);
}

// Shown rows are recycled first, since their indices belong to the old count. All measured heights
// are forgotten and start again from `defaultItemHeight`; a negative count becomes 0.
void ListView::SetListItemCount(int rowCount, bool resetPosition) {
  RecycleAll();
  rowCount_ = std::max(0, rowCount);
  estimate_ = defaultItemHeight;
  heights_.assign(rowCount_, estimate_);
  measured_.assign(rowCount_, false);
  if (resetPosition)
    if (RectTransform* c = Content()) c->SetAnchoredPosition({c->anchoredPosition().x, 0});
  if (ScrollRect* s = Scroll()) s->StopMovement();
  UpdateRows();
}

void ListView::Reset() { SetListItemCount(rowCount_, true); }

// Measured heights and the scroll position survive; only the row objects pass through the pool and
// the factory again.
void ListView::RefreshShownItems() {
  RecycleAll();
  UpdateRows();
}

// Walks all rows before this one, so the cost grows with the index. With paddingTop 10, spacing 5
// and heights 100 and 60, row 2 starts at 10 + 105 + 65 = 180.
float ListView::RowTop(int row) const {
  float y = paddingTop;
  for (int i = 0; i < row && i < rowCount_; ++i) y += heights_[i] + spacing;
  return y;
}

// No spacing follows the last row. The empty list is handled apart because its last index would be
// -1.
float ListView::ContentHeight() const {
  if (rowCount_ == 0) return paddingTop + paddingBottom;
  return RowTop(rowCount_ - 1) + heights_[rowCount_ - 1] + paddingBottom;
}

void ListView::MoveToRow(int row, float offset) {
  RectTransform* c = Content();
  if (!c || rowCount_ == 0) return;
  row = std::clamp(row, 0, rowCount_ - 1);
  // Leftover velocity would carry the content away from the target on a later frame.
  if (ScrollRect* s = Scroll()) s->StopMovement();
  // Making the rows around the target reveals their true heights, which can move it: repeat until still.
  for (int pass = 0; pass < 4; ++pass) {
    float before = c->anchoredPosition().y;
    c->SetAnchoredPosition({c->anchoredPosition().x, RowTop(row) - offset});
    ClampContent();
    UpdateRows();
    // The first pass cannot end the loop: its `before` is the old scroll position, which says
    // nothing about whether the heights have settled.
    if (pass > 0 && std::abs(c->anchoredPosition().y - before) < 0.01f) break;
  }
}

void ListView::ClampContent() {
  RectTransform* c = Content();
  ScrollRect* s = Scroll();
  if (!c || !s) return;
  float view = s->viewBounds().height;
  // Uses the computed height, not the content's rectangle, which UpdateRows resizes later. A
  // height of 900 in a view of 400 allows y from 0 to 500; a list shorter than the view allows
  // only 0.
  float maxY = std::max(0.0f, ContentHeight() - view);
  Vec2 p = c->anchoredPosition();
  c->SetAnchoredPosition({p.x, std::clamp(p.y, 0.0f, maxY)});
}

// Tries the pool first, then `itemMaker`, then a clone of the named template. Returns null when
// there is no content or nothing could be made.
GameObject* ListView::NewListViewItem(const std::string& name) {
  RectTransform* content = Content();
  if (!content) return nullptr;
  auto& pool = pool_[name];
  while (!pool.empty()) {
    GameObject* g = pool.back().get();
    pool.pop_back();
    // Pooled objects may have been destroyed meanwhile; such entries are dropped and the next one
    // is tried.
    if (g && !g->destroyPending()) {
      g->SetActive(true);
      return g;
    }
  }
  GameObject* g = nullptr;
  if (itemMaker) {
    g = itemMaker(name, content->gameObject());
  } else {
    GameObject* templ = nullptr;
    for (auto& t : itemTemplates)
      if (t && t->name() == name) templ = t.get();
    if (!templ) {
      Debug::LogError("ListView ", gameObject()->Path(), ": no item template \"", name, "\"");
      return nullptr;
    }
    if (!GlobalCloner()) {
      Debug::LogError("ListView: no cloner to make \"", name, "\"");
      return nullptr;
    }
    g = GlobalCloner()(templ, content->gameObject());
  }
  if (!g) return nullptr;
  // Place works relative to the content, so a row made under another parent has to be moved there.
  if (g->parent() != content->gameObject()) g->SetParent(content->gameObject(), false);
  g->SetActive(true);
  // Written only on creation: a reused object keeps its instance id and thus its entry.
  templateOf_[g->instanceId()] = name;
  ++created_;
  return g;
}

int ListView::pooledCount() const {
  int n = 0;
  for (auto& [name, list] : pool_)
    for (auto& r : list)
      if (r) ++n;
  return n;
}

GameObject* ListView::ShownItem(int row) const {
  for (auto& s : shown_)
    if (s.row == row) return s.go.get();
  return nullptr;
}

// Hides and pools the object but leaves the entry in `shown_`; the caller has to remove it.
void ListView::Recycle(Shown& s) {
  GameObject* g = s.go.get();
  if (!g) return;
  g->SetActive(false);
  pool_[s.templateName].emplace_back(g);
}

void ListView::RecycleAll() {
  for (auto& s : shown_) Recycle(s);
  shown_.clear();
}

void ListView::Place(GameObject* go, int row) {
  RectTransform* r = go->rectTransform();
  if (!r) return;
  // Anchored to the content's top, horizontally centred, keeping the row's own width and height.
  Vec2 size = r->size();
  r->anchorMin = {0.5f, 1};
  r->anchorMax = {0.5f, 1};
  r->pivot = {0.5f, 1};
  r->sizeDelta = size;
  r->SetAnchoredPosition({0, -RowTop(row)});
}

// Also gives the new height to all rows not yet measured. The walk adds up the old heights,
// because `top` belongs to the old layout. With no padding or spacing, all rows unmeasured at 100
// and top 250, measuring row 2 as 120 adds 20 each for rows 0, 1 and 2, so it returns 60.
float ListView::Measure(int row, float h, float top) {
  float shift = 0, y = paddingTop;
  bool estimateChanged = std::abs(h - estimate_) > 0.01f;
  estimate_ = h;
  for (int i = 0; i < rowCount_; ++i) {
    float nh = i == row ? h : (!measured_[i] && estimateChanged ? h : heights_[i]);
    if (y + heights_[i] <= top + 0.01f && i != row) shift += nh - heights_[i];
    else if (i == row && y < top) shift += nh - heights_[i];
    y += heights_[i] + spacing;
    heights_[i] = nh;
  }
  measured_[row] = true;
  return shift;
}

void ListView::UpdateRows() {
  // The factory runs inside this function; if it calls something that ends here again, the inner
  // call does nothing.
  if (updating_) return;
  RectTransform* content = Content();
  ScrollRect* scroll = Scroll();
  if (!content || !scroll || !factory_) return;
  updating_ = true;
  // With anchors and pivot at the top, anchored y is 0 at the start of the list and grows while
  // scrolling down. The x values stay as they were.
  content->anchorMin = {content->anchorMin.x, 1};
  content->anchorMax = {content->anchorMax.x, 1};
  content->pivot = {content->pivot.x, 1};

  float viewH = scroll->viewBounds().height;
  // Each new height restarts the pass, since it moves rows and perhaps the scroll position. The
  // limit bounds the work of one call.
  for (int guard = 0; guard < 64; ++guard) {
    float top = content->anchoredPosition().y;  // distance scrolled down from the top
    float bottom = top + viewH;
    // Drop rows that left the view.
    for (auto it = shown_.begin(); it != shown_.end();) {
      float y0 = RowTop(it->row), y1 = y0 + heights_[it->row];
      // A row that was destroyed or deactivated from outside is dropped too, and the loop below
      // then makes it again.
      bool visible = it->row < rowCount_ && it->go && it->go->activeSelf() && y1 > top && y0 < bottom;
      if (!visible) {
        Recycle(*it);
        it = shown_.erase(it);
      } else {
        ++it;
      }
    }
    // Make rows that came into view.
    bool heightsChanged = false;
    float y = paddingTop;
    for (int row = 0; row < rowCount_ && y < bottom; ++row) {
      float y1 = y + heights_[row];
      if (y1 > top && !ShownItem(row)) {
        GameObject* g = factory_(*this, row);
        // A null from the factory leaves a gap; the row is asked for again on the next update.
        if (g) {
          auto t = templateOf_.find(g->instanceId());
          shown_.push_back({row, g, t != templateOf_.end() ? t->second : std::string()});
          RectTransform* r = g->rectTransform();
          float h = r ? r->size().y : defaultItemHeight;
          if (!measured_[row] || std::abs(h - heights_[row]) > 0.01f) {
            float shift = Measure(row, h, top);
            // Rows above the view growing would push the shown rows down: keep them still.
            if (shift != 0) content->SetAnchoredPosition(content->anchoredPosition() + Vec2{0, shift});
            heightsChanged = true;
            break;  // positions changed: start over
          }
        }
      }
      y += heights_[row] + spacing;
    }
    if (!heightsChanged) break;
  }
  // Done after the loop, when the heights have settled. All shown rows are placed again, as a
  // single changed height shifts those below it.
  content->SetSizeWithCurrentAnchors(1, ContentHeight());
  for (auto& s : shown_)
    if (GameObject* g = s.go.get()) Place(g, s.row);
  updating_ = false;
}

void ListView::LateUpdate() { UpdateRows(); }

}  // namespace zn
