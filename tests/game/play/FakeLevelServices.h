// Level services for tests that watch a level in isolation: records what the level reported and
// shows nothing. Install() puts it in place of the game's for its lifetime.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/play/LevelServices.h"

namespace zn::test {

// Counts calls or appends their arguments, so a test can play a level and then compare what it
// reported. Order is kept inside one list but not between lists, and the page argument is dropped.
// The constructor and destructor switch the installed services, so the object has to live as long
// as the level that reports to it.
class FakeLevelServices : public LevelServices {
 public:
  // Records by level index; none when unset.
  std::function<const QuestionModel*(int index)> records;

  std::vector<Vec3> successMarks, errorMarks, tapMarks;
  std::vector<int> finishedLevels, savedLevels;
  std::vector<std::string> events;
  int successSounds = 0, errorSounds = 0, oneShotStops = 0;
  int winInterstitials = 0, errorInterstitials = 0;
  std::vector<bool> banners;
  int christButtonRefreshes = 0, notificationRegistrations = 0, christmasInvitations = 0;
  int started = 0, ended = 0;

  // Install takes this object's own address, which is why copying is deleted. The destructor
  // installs null and not what was there before, so a fake made inside another's lifetime leaves
  // neither installed when it goes.
  FakeLevelServices() { LevelServices::Install(this); }
  ~FakeLevelServices() override { LevelServices::Install(nullptr); }
  FakeLevelServices(const FakeLevelServices&) = delete;
  FakeLevelServices& operator=(const FakeLevelServices&) = delete;

  // Calling an empty std::function would throw, so that is tested first; null tells the caller
  // there is no record.
  const QuestionModel* Record(int index) override { return records ? records(index) : nullptr; }
  void ShowSuccessMark(LevelBasePage&, Vec3 p) override { successMarks.push_back(p); }
  void ShowErrorMark(LevelBasePage&, Vec3 p) override { errorMarks.push_back(p); }
  void ShowTapMark(LevelBasePage&, Vec3 p) override { tapMarks.push_back(p); }
  void PlaySuccessSound() override { ++successSounds; }
  void PlayErrorSound() override { ++errorSounds; }
  void StopOneShotSound() override { ++oneShotStops; }
  void ShowWinInterstitial() override { ++winInterstitials; }
  void ShowErrorInterstitial() override { ++errorInterstitials; }
  // Keeps the sequence, so show then hide reads as {true, false}.
  void SetBanner(bool show) override { banners.push_back(show); }
  void RefreshChristButton() override { ++christButtonRefreshes; }
  void RegisterNotifications() override { ++notificationRegistrations; }
  void ChristmasInvitation(LevelBasePage&) override { ++christmasInvitations; }
  void ShowFinish(int levelIndex, bool) override { finishedLevels.push_back(levelIndex); }
  void SaveLevel(int level) override { savedLevels.push_back(level); }
  void LogLevelEvent(LevelBasePage&, const std::string& event) override { events.push_back(event); }
  void LevelStarted(LevelBasePage&) override { ++started; }
  void LevelEnded(LevelBasePage&) override { ++ended; }

  // Leaves records set and the fake installed, so one test can check a level in stages.
  void Clear() {
    successMarks.clear();
    errorMarks.clear();
    tapMarks.clear();
    finishedLevels.clear();
    savedLevels.clear();
    events.clear();
    banners.clear();
    successSounds = errorSounds = oneShotStops = winInterstitials = errorInterstitials = 0;
    christButtonRefreshes = notificationRegistrations = christmasInvitations = started = ended = 0;
  }
};

}  // namespace zn::test
