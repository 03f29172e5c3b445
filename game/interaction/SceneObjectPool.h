// A process-wide, tag-keyed pool of reusable scene objects (the HUD marks draw from it), so that a
// mark on every tap creates no new objects after the first few.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace zn {
class Template;
}

// The pool of one template.
class SceneObjectPoolSingle {
 public:
  explicit SceneObjectPoolSingle(std::shared_ptr<zn::Template> templ, zn::GameObject* owner = nullptr);

  const std::string& Tag() const;
  const std::vector<zn::Ref<zn::GameObject>>& cachelist() const { return _cachelist; }
  const std::vector<zn::Ref<zn::GameObject>>& showlist() const { return _showlist; }

  // A cached object or a new copy of the template, active and counted as handed out.
  zn::GameObject* Get();
  // Back into the cache (deactivated); an object of another tag is refused with an error.
  void Remove(zn::GameObject* obj);

 private:
  void DropDestroyed();
  std::shared_ptr<zn::Template> _template;
  std::vector<zn::Ref<zn::GameObject>> _cachelist;
  std::vector<zn::Ref<zn::GameObject>> _showlist;
  zn::Ref<zn::GameObject> owner_;  // where new copies are made
};

class SceneObjectPool : public zn::Component {
  ZN_COMPONENT(SceneObjectPool, zn::Component)
 public:
  std::vector<std::shared_ptr<zn::Template>> templates;
  static inline zn::Ref<SceneObjectPool> Instance;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;

  // Runs action after delay seconds on the pool's object; an exception is logged, never thrown on.
  static zn::RoutineHandle After(std::function<void()> action, float delay);
  static SceneObjectPoolSingle* GetPool(const std::string& tag);
  // Returns the object to its pool and puts it back under the pool's object.
  static void RemoveObject(zn::GameObject* obj);

  SceneObjectPoolSingle* Get(const std::string& tag);
  void Remove(zn::GameObject* obj);

  // Adds (or replaces) the pool of a template at run time, as if it had been in `templates`.
  void AddTemplate(std::shared_ptr<zn::Template> templ);

 private:
  std::map<std::string, std::unique_ptr<SceneObjectPoolSingle>> _dict;
};
