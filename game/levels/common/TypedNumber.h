// Reading a typed answer as a whole number: anything that is not one plain integer in range is
// simply not a number (a wrong answer), never an exception.
#pragma once

#include <string>

namespace levels {

// Optional spaces around an optional sign and decimal digits that fit in an int.
bool ParseTypedInt(const std::string& text, int& out);

}  // namespace levels
