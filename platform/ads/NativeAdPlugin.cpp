/*
 * Holds one replaceable plug-in and, for the desktop one, builds a house panel on Show and
 * destroys it on Hide.
 */
#include "platform/ads/NativeAdPlugin.h"

#include "engine/core/GameObject.h"
#include "platform/ads/HouseAdLook.h"

namespace zn {

namespace {
std::unique_ptr<NativeAdPlugin>& Slot() {
  // The desktop plug-in is made on first access only, so after a null is installed GetInstance
  // keeps returning null.
  static std::unique_ptr<NativeAdPlugin> plugin = std::make_unique<DesktopNativeAdPlugin>();
  return plugin;
}
}  // namespace

NativeAdPlugin* NativeAdPlugin::GetInstance() { return Slot().get(); }

std::unique_ptr<NativeAdPlugin> NativeAdPlugin::Install(std::unique_ptr<NativeAdPlugin> plugin) {
  std::swap(Slot(), plugin);
  return plugin;
}

struct DesktopNativeAdPlugin::View {
  Ref<GameObject> panel;
};

DesktopNativeAdPlugin::DesktopNativeAdPlugin(bool valid) : valid(valid) {}
DesktopNativeAdPlugin::~DesktopNativeAdPlugin() = default;

void DesktopNativeAdPlugin::Show() {
  if (!valid) return;
  if (!view_) view_ = std::make_unique<View>();
  // A panel destroyed elsewhere leaves the reference empty, and a new one is built.
  if (!view_->panel) view_->panel = house::BuildNativePanel();
}

void DesktopNativeAdPlugin::Hide() {
  if (view_ && view_->panel) GameObject::Destroy(view_->panel.get());
  if (view_) view_->panel.reset();
}

bool DesktopNativeAdPlugin::Showing() const { return view_ && view_->panel; }

}  // namespace zn
