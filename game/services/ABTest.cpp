// AppSetting::GetABTestID: the player's stable group number for an A/B test.
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "game/app/AppSetting.h"

int AppSetting::GetABTestID(const std::string& ABName) {
  const std::string key = "ABTEST:" + ABName;
  int id = zn::Prefs::GetInt(key, 0);
  if (id != 0) return id;
  // 0 marks "not drawn yet", so a drawn 0 would change the group on the next call: draw again.
  while (id == 0) id = zn::Random::Range(0, 1000000);
  zn::Prefs::SetInt(key, id);
  return id;
}
