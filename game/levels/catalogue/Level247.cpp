/*
 * Takes the expected answer from the localised texts when the level starts.
 */
#include "game/levels/catalogue/Level247.h"

#include "game/data/Localization.h"

ZN_REGISTER(Level247)

void Level247::Start() {
  InputNumLevel::Start();
  answer = Localization::GetText(kAnswerKey);
}
