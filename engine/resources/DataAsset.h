// Data assets: small typed records stored as JSON, {"type": "ScreenSetting", "defaultMatch": 0.5}.
// A class derives from DataAsset, declares Fields(FieldVisitor&) and registers with ZN_DATA_ASSET.
// Fields may be numbers, strings, vectors, colours, enums, lists, records and asset references
// (text, template, sprite, audio); object references need a tree and are rejected.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace zn {

class DataAsset {
 public:
  virtual ~DataAsset() = default;
  virtual void Fields(FieldVisitor&) {}
  const std::string& path() const { return path_; }
  const std::string& typeName() const { return typeName_; }

 private:
  friend class Resources;
  std::string path_;
  std::string typeName_;
};

class DataAssetTypes {
 public:
  using Factory = std::function<std::unique_ptr<DataAsset>()>;
  static void Register(std::string name, Factory make);
  // Null when no type of that name is registered.
  static std::unique_ptr<DataAsset> Create(std::string_view name);
  static bool Has(std::string_view name);
};

struct DataAssetRegistration {
  DataAssetRegistration(const char* name, DataAssetTypes::Factory make) { DataAssetTypes::Register(name, std::move(make)); }
};

}  // namespace zn

// In the asset's source file: ZN_DATA_ASSET(ScreenSetting)
#define ZN_DATA_ASSET(Class)                                            \
  static const ::zn::DataAssetRegistration zn_data_asset_##Class(#Class, \
      [] { return std::unique_ptr<::zn::DataAsset>(new Class()); });
