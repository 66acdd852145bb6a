// LimitText: a bound of a course field as its error line prints it, so that the line says the
// limit the reader applies (2.5 is "2.5", never "2").
#pragma once

#include <string>

namespace content {

// The shortest decimal text that names the float, without trailing zeros.
std::string LimitText(float limit);

} // namespace content
