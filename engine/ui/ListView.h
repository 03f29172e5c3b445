// A vertical list that only keeps the rows it shows: rows come from a factory by index, rows that
// scroll out are recycled into a pool per item template and handed out again by NewListViewItem.
// Rows may differ in height; a row's height is read from its rectangle after the factory returns,
// and rows not yet made count as the height last measured (`defaultItemHeight` before any). Needs a ScrollRect on the same object (its
// content holds the rows, anchored to the top).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace zn {

class ScrollRect;

class ListView : public Component {
  ZN_COMPONENT(ListView, Component)
 public:
  using Factory = std::function<GameObject*(ListView&, int row)>;
  // Makes a new row object from an item template under `parent` (the template loader supplies it).
  using Cloner = std::function<GameObject*(GameObject* itemTemplate, GameObject* parent)>;
  static void SetCloner(Cloner c);

  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kLateUpdate; }

  std::vector<Ref<GameObject>> itemTemplates;  // found by name; kept inactive
  float spacing = 0;
  float paddingTop = 0, paddingBottom = 0;
  float defaultItemHeight = 100;
  // Overrides the templates: makes a fresh row for a template name (tests, code-built lists).
  std::function<GameObject*(const std::string& templateName, GameObject* parent)> itemMaker;

  void Init(int rowCount, Factory factory);
  void SetListItemCount(int rowCount, bool resetPosition = false);
  int rowCount() const { return rowCount_; }
  // A row object for the factory to fill: recycled from the pool of that template, or new.
  GameObject* NewListViewItem(const std::string& templateName);
  // Back to the top, every row made again.
  void Reset();
  // Makes every shown row again through the factory (the data behind them changed).
  void RefreshShownItems();
  // Scrolls so that row's top sits `offset` layout units below the viewport's top.
  void MoveToRow(int row, float offset = 0);
  // The shown row object, or null when the row is not shown.
  GameObject* ShownItem(int row) const;
  int shownCount() const { return int(shown_.size()); }
  // Total pooled (hidden) rows: made once, waiting for reuse.
  int pooledCount() const;
  int createdCount() const { return created_; }

  void LateUpdate() override;
  // Lays out and recycles now (normally once a frame).
  void UpdateRows();

 private:
  struct Shown {
    int row;
    Ref<GameObject> go;
    std::string templateName;
  };
  ScrollRect* Scroll() const;
  RectTransform* Content() const;
  float RowTop(int row) const;
  float ContentHeight() const;
  void Recycle(Shown& s);
  void RecycleAll();
  void Place(GameObject* go, int row);
  void ClampContent();
  // Records a row's true height; returns how far the rows above `top` grew (to keep the view still).
  float Measure(int row, float h, float top);

  Factory factory_;
  int rowCount_ = 0;
  std::vector<float> heights_;
  std::vector<bool> measured_;
  float estimate_ = 100;
  std::vector<Shown> shown_;
  std::map<std::string, std::vector<Ref<GameObject>>> pool_;
  std::map<uint64_t, std::string> templateOf_;  // row object -> template name
  std::string pendingTemplate_;
  int created_ = 0;
  bool updating_ = false;
};

}  // namespace zn
