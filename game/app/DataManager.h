// An empty, lazily created process-wide holder.
#pragma once

class DataManager {
 public:
  static DataManager& Instance() {
    static DataManager instance;
    return instance;
  }

 private:
  DataManager() = default;
};
