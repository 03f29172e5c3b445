// The resource checker behind `zephyr-nook --check-resources`.
#pragma once

#include <iosfwd>
#include <string>

namespace zn {

// Loads every template, data asset and text file under resourcesRoot with full validation, writes one
// line per problem ("file: object/path: Type.field: message") and a summary line. Returns the number
// of problems (0 when everything is clean). Restores the previous resource root afterwards.
int RunResourceCheck(const std::string& resourcesRoot, std::ostream& out);

}  // namespace zn
