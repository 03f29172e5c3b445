namespace game {
const char* ProductName() { return "ZEPHYR NOOK"; }
}  // namespace game
