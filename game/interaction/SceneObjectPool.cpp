/*
 * Reuses scene objects through one SceneObjectPoolSingle per template tag. Get moves an idle
 * object from _cachelist to _showlist, or instantiates one when none is idle; Remove moves it
 * back, switches it off and parents it under the pool. A returned object finds its pool by its
 * tag, so users must not change that tag. Awake publishes the pool as Instance, and without one
 * GetPool, After and RemoveObject do nothing.
 */
#include "game/interaction/SceneObjectPool.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/framework/log/UtilsLog.h"

using namespace zn;

ZN_REGISTER(SceneObjectPool)

namespace {
const std::string& TemplateTag(const std::shared_ptr<Template>& t) {
  // Static, so that the returned reference stays valid after the call.
  static const std::string none;
  return t && t->prototype() ? t->prototype()->tag() : none;
}
}  // namespace

SceneObjectPoolSingle::SceneObjectPoolSingle(std::shared_ptr<Template> templ, GameObject* owner)
    : _template(std::move(templ)), owner_(owner) {}

const std::string& SceneObjectPoolSingle::Tag() const { return TemplateTag(_template); }

void SceneObjectPoolSingle::DropDestroyed() {
  // Objects handed out may die with whatever they were put under (a level); forget them.
  auto dead = [](const Ref<GameObject>& r) { return !r || r->destroyPending(); };
  std::erase_if(_cachelist, dead);
  std::erase_if(_showlist, dead);
}

GameObject* SceneObjectPoolSingle::Get() {
  // Must come before the test for an idle object, or a destroyed one could be handed out.
  DropDestroyed();
  GameObject* obj = nullptr;
  if (_cachelist.empty()) {
    // Counted before the new object is listed, so numbering starts at 0: with two objects out, the
    // next name ends in _2.
    size_t owned = _cachelist.size() + _showlist.size();
    obj = Instantiate(_template, owner_.get());
    if (!obj) return nullptr;
    obj->SetName("Pool_" + Tag() + "_" + std::to_string(owned));
  } else {
    // The object that has been idle longest goes out first.
    obj = _cachelist.front().get();
    _cachelist.erase(_cachelist.begin());
  }
  _showlist.push_back(obj);
  obj->SetActive(true);
  return obj;
}

void SceneObjectPoolSingle::Remove(GameObject* obj) {
  if (!obj) return;
  if (obj->tag() != Tag()) {
    UtilsLog::LogError("不能将不同类型对象放入缓存池 传入：" + obj->tag() + "  需要：" + Tag());
    return;
  }
  auto same = [obj](const Ref<GameObject>& r) { return r.get() == obj; };
  // A second return of the same object is ignored; listed twice, it could be given to two users at
  // once.
  if (std::any_of(_cachelist.begin(), _cachelist.end(), same)) return;
  _cachelist.push_back(obj);
  std::erase_if(_showlist, same);
  obj->SetActive(false);
  // Back under the pool, which outlives levels: a mark a level used is not destroyed with it, so the
  // next level's marks are taken from the pool rather than made anew.
  if (owner_ && obj->transform()->parent() != owner_->transform()) obj->SetParent(owner_.get(), false);
}

void SceneObjectPool::Fields(FieldVisitor& v) { v("templates", templates); }

void SceneObjectPool::Awake() {
  Instance = this;
  gameObject()->DontDestroyOnLoad();
  for (auto& t : templates) AddTemplate(t);
}

void SceneObjectPool::OnDestroy() {
  // A later pool may have taken over Instance in its own Awake, and that entry must survive this
  // one's end.
  if (Instance.get() == this) Instance.reset();
}

void SceneObjectPool::AddTemplate(std::shared_ptr<Template> templ) {
  if (!templ) return;
  // Read before templ is moved from below. Adding a template whose tag is already known replaces
  // the earlier pool and its lists.
  std::string tag = TemplateTag(templ);
  _dict[tag] = std::make_unique<SceneObjectPoolSingle>(std::move(templ), gameObject());
}

RoutineHandle SceneObjectPool::After(std::function<void()> action, float delay) {
  SceneObjectPool* pool = Instance.get();
  if (!pool) return {};
  // Qualified to reach the component's own timer instead of calling this function again.
  // Exceptions are logged inside the wrapper, so a failing action does not throw into the code
  // that runs the timer.
  return pool->Component::After(
      [action = std::move(action)] {
        if (!action) return;
        try {
          action();
        } catch (const std::exception& e) {
          UtilsLog::LogError(e.what());
        } catch (...) {
          UtilsLog::LogError("unknown error");
        }
      },
      delay);
}

SceneObjectPoolSingle* SceneObjectPool::GetPool(const std::string& tag) {
  return Instance ? Instance->Get(tag) : nullptr;
}

void SceneObjectPool::RemoveObject(GameObject* obj) {
  SceneObjectPool* pool = Instance.get();
  if (!pool || !obj) return;
  pool->Remove(obj);
  // Done even when Remove has refused the object for an unknown tag.
  obj->SetParent(pool->gameObject(), false);
}

// An unknown tag is logged and gives null, so callers must check the result before using it.
SceneObjectPoolSingle* SceneObjectPool::Get(const std::string& tag) {
  auto it = _dict.find(tag);
  if (it == _dict.end()) {
    UtilsLog::LogError("不存在的key:" + tag);
    return nullptr;
  }
  return it->second.get();
}

void SceneObjectPool::Remove(GameObject* obj) {
  if (!obj) return;
  auto it = _dict.find(obj->tag());
  if (it == _dict.end()) {
    // Through Get, as the lookup logs the missing key too.
    Get(obj->tag());
    UtilsLog::LogError("not found pool_name:{obj.tag}");
    return;
  }
  it->second->Remove(obj);
}
